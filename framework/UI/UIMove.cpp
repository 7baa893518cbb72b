#include "framework/UI/UIMove.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

void UIMove::Awake() {
    if (!_rectTransform) _rectTransform.Reset(dynamic_cast<engine::RectTransform*>(transform()));
}

void UIMove::Play(engine::Vector3 from, engine::Vector3 to) {
    engine::RectTransform* rt = _rectTransform.get();
    if (!rt) return;
    // Always from the far end, wherever the element stands now.
    rt->set_anchoredPosition3D(from);
    m_tweener = engine::Tweens::AnchorPos3D(rt, to, m_duration);
    m_tweener->SetEase(_ease);
}

void UIMove::Show() {
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    Play(_hidePos, _showPos);
    _isShow = true;
}

void UIMove::Hide() {
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    Play(_showPos, _hidePos);
    _isShow = false;
}
