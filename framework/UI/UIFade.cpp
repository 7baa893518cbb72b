/*
 * Jumps the image to its hidden colour and fades it to the shown one; an inactive object or one
 * without an image is left alone.
 */
#include "framework/UI/UIFade.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

void UIFade::Show() {
    if (!gameObject()->activeInHierarchy()) return;
    _image.Reset(GetComponent<engine::Image>());
    engine::Image* img = _image.get();
    if (!img) return;
    img->set_color(_hideValue);
    m_tweener = engine::Tweens::ColorTo(img, _showValue, m_duration);
    m_tweener->SetEase(_ease);
}

void UIFade::OnDestroyed() {
    UIElementAnim::OnDestroyed();
    // The fade targets the image, so the base class's kill by transform is not aimed at it.
    if (engine::Engine::TryCurrent() && _image) engine::Tweens::Kill(_image.get());
}
