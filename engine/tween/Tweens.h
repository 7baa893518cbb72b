#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

template <>
inline Quaternion TweenLerp<Quaternion>(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, t);
}
template <>
inline Color TweenLerp<Color>(const Color& a, const Color& b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

// Creating tweens, and acting on the running ones of the current engine context.
namespace Tweens {

void Register(const TweenPtr& t);

template <class T>
std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    Register(t);
    return t;
}

// A float from one value to another, handed to a setter.
std::shared_ptr<Tweener<float>> Virtual(float from, float to, float duration, std::function<void(float)> setter);
std::shared_ptr<Sequence> NewSequence();
// Calls fn after a delay; real time by default (runs while the time scale is 0).
TweenPtr DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

int Kill(const void* target, bool complete = false);
int Kill(const std::string& id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const void* target);
int Pause(const void* target);
int Play(const void* target);
bool IsTweening(const void* target);
size_t ActiveCount();

// Transform shortcuts (the transform is the target: they die with it).
TweenPtr Move(Transform* t, Vector3 to, float duration);
TweenPtr MoveX(Transform* t, float to, float duration);
TweenPtr MoveY(Transform* t, float to, float duration);
TweenPtr MoveZ(Transform* t, float to, float duration);
TweenPtr LocalMove(Transform* t, Vector3 to, float duration);
TweenPtr LocalMoveX(Transform* t, float to, float duration);
TweenPtr LocalMoveY(Transform* t, float to, float duration);
TweenPtr Scale(Transform* t, Vector3 to, float duration);
TweenPtr Scale(Transform* t, float to, float duration);
TweenPtr ScaleX(Transform* t, float to, float duration);
TweenPtr ScaleY(Transform* t, float to, float duration);
TweenPtr Rotate(Transform* t, Vector3 euler, float duration);
TweenPtr LocalRotate(Transform* t, Vector3 euler, float duration);
TweenPtr RotateQuaternion(Transform* t, Quaternion to, float duration);
// A jump along an arc: height and number of hops.
TweenPtr Jump(Transform* t, Vector3 to, float power, int jumps, float duration);
// Springs the scale by punch and back, vibrating.
TweenPtr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenPtr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// Shakes the position randomly and returns to the start.
TweenPtr ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10);
TweenPtr ShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10);
TweenPtr ShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10);

}  // namespace Tweens

}  // namespace engine
