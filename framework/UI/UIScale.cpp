#include "framework/UI/UIScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void UIScale::Awake() {
    if (!_rectTransform) _rectTransform.Reset(dynamic_cast<engine::RectTransform*>(transform()));
}

void UIScale::Play(engine::Vector3 from, engine::Vector3 to) {
    engine::RectTransform* rt = _rectTransform.get();
    if (!rt) return;
    rt->set_localScale(from);
    m_tweener = engine::Tweens::Scale(rt, to, m_duration);
    m_tweener->SetEase(_ease);
}

void UIScale::Show() {
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    Play(_hidePos, _showPos);
}

void UIScale::Hide() {
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    Play(_showPos, _hidePos);
}
