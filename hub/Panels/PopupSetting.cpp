/*
 * Shows ads around the settings popup and removes the larger one when it closes.
 */
#include "hub/Panels/PopupSetting.h"

#include "engine/render/Screen.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Services/HubServices.h"

void PopupSetting::Show() {
    PopupBase::Show();
    auto& s = HubServices::Get();
    engine::Rect safe = engine::Screen::safeArea();
    engine::Vector2 mrec = s.MrecPixelSize();
    // Centred across and 85% down the free height: a 600 by 500 ad in a 1000 by 2000 area goes to
    // (200, 1275).
    s.ShowMRec({(safe.width - mrec.x) * 0.5f, (safe.height - mrec.y) * 0.85f});
    s.ShowSmallBanner();
}

void PopupSetting::Hide() {
    PopupBase::Hide();
    HubServices::Get().HideMRec();
}

void PopupSetting::Close_OnClick() {
    HubFeedback::Tap();
    Hide();
}
