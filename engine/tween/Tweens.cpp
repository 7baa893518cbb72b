/*
 * Creates ready-made tweens and forwards control calls to the tween manager of the current engine.
 * The plain shortcuts read their start value through a getter when the tween first runs. Jump,
 * punch and shake instead capture their base at the call and drive a progress value from 0 to 1
 * through a setter that computes the pose. Transform tweens take the transform as target, so they
 * can be found by it and end when it is destroyed.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tweens {

void Register(const TweenPtr& t) { Engine::Current().tweens().Add(t); }

// The constant getter fixes the start value, and the linear ease hands the setter plain progress
// unless the caller sets another ease.
std::shared_ptr<Tweener<float>> Virtual(float from, float to, float duration, std::function<void(float)> setter) {
    auto t = To<float>([from] { return from; }, std::move(setter), to, duration);
    t->SetEase(Ease::Linear);
    return t;
}

std::shared_ptr<Sequence> NewSequence() {
    auto s = std::make_shared<Sequence>();
    Register(s);
    return s;
}

TweenPtr DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    // The wait is the tween's length, not its delay, and the call hangs on OnComplete: Kill(false)
    // cancels it, while Complete runs it at once.
    auto t = Virtual(0, 1, delay, [](float) {});
    t->OnComplete(std::move(fn));
    t->SetUpdate(ignoreTimeScale);
    return t;
}

int Kill(const void* target, bool complete) { return Engine::Current().tweens().Kill(target, complete); }
int Kill(const std::string& id, bool complete) { return Engine::Current().tweens().KillById(id, complete); }
int KillAll(bool complete) { return Engine::Current().tweens().KillAll(complete); }
int Complete(const void* target) { return Engine::Current().tweens().Complete(target); }
int Pause(const void* target) { return Engine::Current().tweens().Pause(target); }
int Play(const void* target) { return Engine::Current().tweens().Play(target); }
bool IsTweening(const void* target) { return Engine::Current().tweens().IsTweening(target); }
size_t ActiveCount() { return Engine::Current().tweens().Count(); }

namespace {
template <class T>
TweenPtr On(Transform* tr, std::function<T()> g, std::function<void(T)> s, T to, float d) {
    auto t = To<T>(std::move(g), std::move(s), to, d);
    // The getter and setter hold a raw Transform pointer; the target's life record is what stops
    // the tween once the transform is destroyed.
    t->SetTarget(tr);
    return t;
}

// One component (0 x, 1 y, 2 z) of a transform vector, read and written through its accessors.
TweenPtr AxisTween(Transform* t, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), int axis,
                   float to, float d) {
    return On<float>(t, [t, get, axis] { return (t->*get)()[axis]; },
                     [t, get, set, axis](float v) {
                         // The vector is read anew for each write, so the other two components
                         // keep changes made elsewhere: MoveX and MoveY can run on one transform
                         // together.
                         Vector3 p = (t->*get)();
                         p[axis] = v;
                         (t->*set)(p);
                     },
                     to, d);
}
}  // namespace

TweenPtr Move(Transform* t, Vector3 to, float d) {
    return On<Vector3>(t, [t] { return t->position(); }, [t](Vector3 v) { t->set_position(v); }, to, d);
}
TweenPtr MoveX(Transform* t, float to, float d) { return AxisTween(t, &Transform::position, &Transform::set_position, 0, to, d); }
TweenPtr MoveY(Transform* t, float to, float d) { return AxisTween(t, &Transform::position, &Transform::set_position, 1, to, d); }
TweenPtr MoveZ(Transform* t, float to, float d) { return AxisTween(t, &Transform::position, &Transform::set_position, 2, to, d); }
TweenPtr LocalMove(Transform* t, Vector3 to, float d) {
    return On<Vector3>(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); }, to, d);
}
TweenPtr LocalMoveX(Transform* t, float to, float d) {
    return AxisTween(t, &Transform::localPosition, &Transform::set_localPosition, 0, to, d);
}
TweenPtr LocalMoveY(Transform* t, float to, float d) {
    return AxisTween(t, &Transform::localPosition, &Transform::set_localPosition, 1, to, d);
}
TweenPtr Scale(Transform* t, Vector3 to, float d) {
    return On<Vector3>(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->set_localScale(v); }, to, d);
}
TweenPtr Scale(Transform* t, float to, float d) { return Scale(t, Vector3(to), d); }
TweenPtr ScaleX(Transform* t, float to, float d) {
    return AxisTween(t, &Transform::localScale, &Transform::set_localScale, 0, to, d);
}
TweenPtr ScaleY(Transform* t, float to, float d) {
    return AxisTween(t, &Transform::localScale, &Transform::set_localScale, 1, to, d);
}
// Euler tweens interpolate the angles themselves, so 0 -> 360 turns a full circle.
TweenPtr Rotate(Transform* t, Vector3 euler, float d) {
    return On<Vector3>(t, [t] { return t->eulerAngles(); }, [t](Vector3 v) { t->set_eulerAngles(v); }, euler, d);
}
TweenPtr LocalRotate(Transform* t, Vector3 euler, float d) {
    return On<Vector3>(t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->set_localEulerAngles(v); },
                       euler, d);
}
TweenPtr RotateQuaternion(Transform* t, Quaternion to, float d) {
    return On<Quaternion>(t, [t] { return t->rotation(); }, [t](Quaternion q) { t->set_rotation(q); }, to, d);
}

TweenPtr Jump(Transform* t, Vector3 to, float power, int jumps, float d) {
    // Read at the call, not when the tween first runs, so a delayed jump still starts from this
    // position.
    Vector3 start = t->position();
    jumps = std::max(1, jumps);
    auto tw = Virtual(0, 1, d, [t, start, to, power, jumps](float k) {
        Vector3 p = start + (to - start) * k;
        // The whole part counts finished hops and the fraction is the place within the current
        // one. With 2 jumps, k = 0.25 gives phase 0.5 and a height of 4 * 0.5 * 0.5 = 1 times
        // power.
        float phase = k * static_cast<float>(jumps);
        float frac = phase - std::floor(phase);
        // An ease that overshoots can pass k above 1, where another hop would begin.
        if (k >= 1.0f) frac = 0;
        p.y += power * 4.0f * frac * (1.0f - frac);
        t->set_position(p);
    });
    tw->SetTarget(t);
    return tw;
}

namespace {
// Damped oscillation around a base value: amplitude falls to 0 at the end.
TweenPtr Punch(Transform* t, Vector3 punch, float d, int vibrato, float elasticity, bool scale) {
    // Taken at the call and restored at the end, so the transform should be at its rest value when
    // this is called.
    Vector3 base = scale ? t->localScale() : t->localPosition();
    float freq = static_cast<float>(std::max(1, vibrato));
    auto tw = Virtual(0, 1, d, [t, base, punch, freq, elasticity, scale](float k) {
        float decay = 1.0f - k;
        // freq counts half swings. With 10 of them and elasticity 0.5, k = 0.05 gives 1 * 0.95 of
        // the punch, and k = 0.15 gives -1 * 0.5 * 0.85 = -0.425, a swing to the other side.
        float osc = std::sin(k * freq * Mathf::PI) * (k < 0.1f ? 1.0f : std::max(0.1f, elasticity));
        Vector3 v = base + punch * (osc * decay);
        if (k >= 1.0f) v = base;
        if (scale) {
            t->set_localScale(v);
        } else {
            t->set_localPosition(v);
        }
    });
    tw->SetTarget(t);
    return tw;
}

TweenPtr Shake(Transform* t, float d, float strength, int vibrato, int kind) {
    Vector3 basePos = t->localPosition();
    Vector3 baseScale = t->localScale();
    Quaternion baseRot = t->localRotation();
    // One sample more than there are segments: vibrato 10 over 0.5 s gives 11. The lower bound
    // keeps index 0 valid when vibrato or d is zero.
    int steps = std::max(1, static_cast<int>(static_cast<float>(vibrato) * d * 2.0f) + 1);
    // Offsets are drawn once up front, so the path does not depend on the frame rate; the shared
    // pointer lets copies of the lambda use one table.
    auto offsets = std::make_shared<std::vector<Vector3>>();
    for (int i = 0; i < steps; ++i) {
        Vector2 r = Random::insideUnitCircle();
        offsets->push_back(Vector3(r.x, r.y, 0));
    }
    auto tw = Virtual(0, 1, d, [=](float k) {
        float decay = 1.0f - k;
        // Place in the table: with 11 samples, k = 0.25 gives f = 2.5, so samples 2 and 3 are
        // mixed half and half and then scaled by strength * 0.75.
        float f = k * static_cast<float>(steps - 1);
        int i = std::min(steps - 1, static_cast<int>(f));
        // At k = 1 the last sample has no successor, so it blends with itself.
        int j = std::min(steps - 1, i + 1);
        float u = f - static_cast<float>(i);
        Vector3 o = ((*offsets)[static_cast<size_t>(i)] * (1 - u) + (*offsets)[static_cast<size_t>(j)] * u) *
                    (strength * decay);
        if (k >= 1.0f) o = Vector3(0);
        if (kind == 0) t->set_localPosition(basePos + o);
        if (kind == 1) t->set_localRotation(baseRot * Quat::Euler(0, 0, o.x));
        // The samples are flat, with z = 0, so the x offset also drives the z scale.
        if (kind == 2) t->set_localScale(baseScale + Vector3(o.x, o.y, o.x));
    });
    tw->SetTarget(t);
    return tw;
}
}  // namespace

TweenPtr PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, punch, d, vibrato, elasticity, true);
}
TweenPtr PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, punch, d, vibrato, elasticity, false);
}
TweenPtr ShakePosition(Transform* t, float d, float strength, int vibrato) { return Shake(t, d, strength, vibrato, 0); }
TweenPtr ShakeRotation(Transform* t, float d, float strength, int vibrato) { return Shake(t, d, strength, vibrato, 1); }
TweenPtr ShakeScale(Transform* t, float d, float strength, int vibrato) { return Shake(t, d, strength, vibrato, 2); }

}  // namespace engine::Tweens
