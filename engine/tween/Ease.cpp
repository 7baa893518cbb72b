/*
 * Maps linear progress to eased progress with closed-form curves. The public function first clamps
 * its input, then picks a formula by enumerator; the bounce eases share one file-local helper,
 * which the In and InOut forms mirror or squeeze into half the range. No state is kept, so a
 * result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Joined parabolas whose low points rise to 0.75, 0.9375 and 0.984375, so each rebound is a
// quarter as deep as the one before. 7.5625 is 2.75 squared, which makes neighbouring arcs meet at
// 1. Example: t = 0.5 takes the second arc, the shift leaves about -0.045, and the result is
// 0.7656.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float EvaluateEase(Ease e, float t, float s, float period) {
    if (t <= 0.0f) return e == Ease::Flash ? 0.0f : 0.0f;
    // Past this line t lies strictly between 0 and 1. That keeps the end points exact for curves
    // that only come near them (the InExpo formula gives about 0.001 at t = 0) and keeps negative
    // values out of the Circ roots.
    if (t >= 1.0f) return 1.0f;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            // u runs from -1 to 0. An odd power keeps the sign and is added to 1, while the even
            // power in OutQuart is subtracted.
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1;
            return 1 + u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = t - 1;
            return 1 + 16 * u * u * u * u * u;
        }
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4 * t * t))
                            : 0.5f * (std::sqrt(1.0f - (2 * t - 2) * (2 * t - 2)) + 1.0f);
        case Ease::InElastic: {
            // A period of 0 or less selects the default. The p / 4 shift puts the sine at -1 when
            // u is 0, so the curve arrives at 1.
            float p = period > 0 ? period : 0.3f;
            float u = t - 1;
            return -std::pow(2.0f, 10.0f * u) * std::sin((u - p / 4.0f) * (2 * kPi) / p);
        }
        case Ease::OutElastic: {
            float p = period > 0 ? period : 0.3f;
            return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * (2 * kPi) / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            float u = 2 * t - 1;
            if (u < 0) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - p / 4.0f) * (2 * kPi) / p);
            return std::pow(2.0f, -10.0f * u) * std::sin((u - p / 4.0f) * (2 * kPi) / p) * 0.5f + 1.0f;
        }
        // Dips below 0 before rising: s = 1.70158 gives about -0.088 at t = 0.5.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
        case Ease::Flash: return t;
    }
    return t;
}

}  // namespace engine
