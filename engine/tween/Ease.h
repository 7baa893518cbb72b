#pragma once

namespace engine {

// The standard easing functions.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash,
};

// Eased progress for t in 0..1 (overshoot for the Back eases, amplitude/period for Elastic).
float EvaluateEase(Ease ease, float t, float overshoot = 1.70158f, float period = 0.0f);

}  // namespace engine
