#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIElementAnim.h"

// An element animation that tweens one 3-D value of the element's rectangle
// (its anchored position, its scale) between a hidden and a shown value. Each
// tween starts from the far end, wherever the element stands now, and only
// while the element's object is active.
class UIRectAnim : public UIElementAnim {
public:
    engine::Vector3 _hidePos{0, 0, 0};
    engine::Vector3 _showPos{0, 0, 0};
    engine::Ease _ease = engine::Ease::Linear;
    engine::Ref<engine::RectTransform> _rectTransform;  // its own when not set

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
    engine::Transform* ElementTransform() const override { return _rectTransform.get(); }
    // Sets the value to `from` at once and starts the tween to `to`.
    virtual engine::TweenPtr StartTween(engine::RectTransform* rt, engine::Vector3 from, engine::Vector3 to) = 0;
    // A show (true) or hide (false) has started.
    virtual void Played(bool) {}

private:
    void Play(engine::Vector3 from, engine::Vector3 to);
};
