#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/events/WiredEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Varnel {

// A pop-in each time the object is enabled: the scale from startValue to
// endValue; disabling kills the tween without completing it.
class UIPopScaleIn : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.UIPopScaleIn")
    float duration = 0.15f;
    float delay = 0.0f;
    engine::Ease ease = engine::Ease::OutBack;
    engine::Vector3 startValue{0.0f};
    engine::Vector3 endValue{1.0f};
    engine::WiredEvent<> onStart;
    engine::WiredEvent<> onComplete;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenPtr _tween;
};

}  // namespace Varnel
