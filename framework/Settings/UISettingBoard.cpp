/*
 * Opens and closes the strip by tweening only the bottom padding of its mask: padding equal to the
 * full height covers it, zero uncovers it. Awake reads the height and the mask that each tap then
 * uses.
 */
#include "framework/Settings/UISettingBoard.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/Manager/HapticManager.h"

void UISettingBoard::Awake() {
    // On a plain transform the height stays 0, and a tap then leaves nothing to slide.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) _height = rt->rect().height;
    _rectMask2D.Reset(GetComponent<engine::RectMask2D>());
}

void UISettingBoard::Setting_OnClick() {
    if (engine::RectMask2D* mask = _rectMask2D.get()) {
        engine::Vector4 kept = mask->padding;  // left, right and top as they are now
        // With a height of 300, opening runs the padding from 300 to 0 and closing from 0 to 300.
        float from = _isShow ? 0.0f : _height;
        float to = _isShow ? _height : 0.0f;
        engine::Ref<engine::RectMask2D> ref = mask;
        engine::Tweens::Virtual(from, to, 0.1f,
                                [ref, kept](float bottom) {
                                    if (!ref) return;
                                    engine::Vector4 p = kept;
                                    p.y = bottom;
                                    ref->padding = p;
                                })
            ->SetTarget(mask)
            ->SetLink(this);
    }
    // Flips even without a mask, so IsShow() follows the taps.
    _isShow = !_isShow;
    if (auto* hm = HapticManager::I()) hm->PlayHaptic(HapticPreset::LightImpact);
}
