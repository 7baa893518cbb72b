/*
 * Builds a badge once in Awake and leaves it hidden, then polls the bridge in each LateUpdate and
 * shows or hides the badge to match the torch. Awake has to fill _badge first, because LateUpdate
 * dereferences it without a check.
 */
#include "services/sdk/TorchIndicator.h"

#include "engine/render/SpriteFactory.h"
#include "services/UI/ServicesUi.h"
#include "services/sdk/LocalAndroidBridge.h"
#include "services/sdk/SdkHost.h"

using engine::Color;

namespace sdk {

void TorchIndicator::Awake() {
    auto* canvas = ServicesUi::ScreenCanvas("TorchCanvas", transform(), SortingOrder);
    auto* badge = ServicesUi::Rect("Torch", canvas->transform(), {0, -40}, {420, 180}, {0.5f, 1.0f});
    badge->gameObject()->AddComponent<engine::Image>([](engine::Image& i) {
        i.sprite = engine::SpriteFactory::RoundedRectangle(420, 180, 90, Color::white());
        i.set_color(Color(1.0f, 0.92f, 0.55f, 0.95f));
        i.raycastTarget = false;
    });
    auto* icon = ServicesUi::Rect("Icon", badge, {30, 0}, {130, 130}, {0.0f, 0.5f});
    icon->gameObject()->AddComponent<engine::Image>([](engine::Image& i) {
        i.sprite = engine::SpriteFactory::Emoji("\xF0\x9F\x94\xA6", 128);  // flashlight
        i.raycastTarget = false;
        i.preserveAspect = true;
    });
    ServicesUi::Label(ServicesUi::Rect("Label", badge, {-30, 0}, {240, 100}, {1.0f, 0.5f}), "TORCH ON", 44, true,
                      ServicesUi::TextDark());
    _badge.Reset(badge->gameObject());
    _badge->SetActive(false);
}

void TorchIndicator::LateUpdate() {
    bool on = false;
    // A bridge of any other type makes the cast yield null, so on stays false and the badge is
    // hidden.
    if (auto* local = dynamic_cast<LocalAndroidBridge*>(&SdkHost::Get().Bridge())) on = local->torchOn();
    // SetActive is called only on a change, so a steady torch costs one comparison per frame.
    if (_badge->activeSelf() != on) _badge->SetActive(on);
}

}  // namespace sdk
