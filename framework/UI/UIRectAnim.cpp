/*
 * Show and Hide run the same Play with the two end values swapped, then report the direction
 * through Played; subclasses supply the tween itself.
 */
#include "framework/UI/UIRectAnim.h"

#include "engine/core/GameObject.h"

void UIRectAnim::Awake() {
    // A rectangle set beforehand is kept. A transform that is no RectTransform gives null, and
    // Play then starts nothing.
    if (!_rectTransform) _rectTransform.Reset(dynamic_cast<engine::RectTransform*>(transform()));
}

void UIRectAnim::Play(engine::Vector3 from, engine::Vector3 to) {
    engine::RectTransform* rt = _rectTransform.get();
    if (!rt) return;
    m_tweener = StartTween(rt, from, to);
    m_tweener->SetEase(_ease);
}

void UIRectAnim::Show() {
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    Play(_hidePos, _showPos);
    Played(true);
}

void UIRectAnim::Hide() {
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    Play(_showPos, _hidePos);
    Played(false);
}
