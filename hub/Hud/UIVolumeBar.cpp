/*
 * Passes a volume level and milestone marks on to UI images. Show and Hide switch the whole bar's
 * object, the micro pair only the icon's object, and ShowMilestone just the image component of
 * each mark.
 */
#include "hub/Hud/UIVolumeBar.h"

#include "engine/core/GameObject.h"

void UIVolumeBar::UpdateVisual(float volume) {
    if (_progressImage) _progressImage->set_fillAmount(volume);
}

void UIVolumeBar::UpdateMilestoneColor(engine::Color color) {
    for (auto& img : _milestoneImages)
        if (img) img->set_color(color);
}

void UIVolumeBar::ShowMilestone(int index) {
    // Index 1 of three marks leaves the middle one showing; -1 hides them all.
    for (size_t i = 0; i < _milestoneImages.size(); ++i)
        if (auto* img = _milestoneImages[i].get()) img->set_enabled(static_cast<int>(i) == index);
}

void UIVolumeBar::Show() { gameObject()->SetActive(true); }
void UIVolumeBar::Hide() { gameObject()->SetActive(false); }

void UIVolumeBar::ShowIconMicro() {
    if (_microImage) _microImage->gameObject()->SetActive(true);
}

void UIVolumeBar::HideIconMicro() {
    if (_microImage) _microImage->gameObject()->SetActive(false);
}
