#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

// The show and hide animation of one UI element. Its tweens run in game time.
class UIElementAnim : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UIElementAnim")
    float m_duration = 0.25f;

    float Duration() const { return m_duration; }
    const engine::TweenPtr& Tweener() const { return m_tweener; }

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    void OnDestroy() override { OnDestroyed(); }
    // Stops the element's tweens without completing them.
    virtual void OnDestroyed();
    // The transform whose tweens die with this animation.
    virtual engine::Transform* ElementTransform() const { return transform(); }

    engine::TweenPtr m_tweener;
};
