/*
 * Aliases the glm types and supplies the stateless math used across the engine: scalar functions,
 * vector helpers and quaternion helpers. The small functions are inline and build on each other,
 * with Clamp and Repeat underneath most of the interpolation and angle code. Interpolation factors
 * are limited to 0..1 unless the name says unclamped. Smoothing functions take the velocity by
 * reference, so a caller must keep one variable per motion and pass it again on the next call.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Scalar helpers with the conventions the game's rules are written in:
// degrees for angles, rounding halves to even, clamped interpolation.
namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, far too small to serve as a general comparison tolerance;
// Approximately() scales it and adds a relative term.
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = INFINITY;

// The lower bound is tested first, so it wins if lo exceeds hi. NaN fails both tests and passes
// through.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Works for descending ranges too: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75. An empty range
// returns 0 instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Zero counts as positive, so the result is 1 or -1 and can be used as a factor without cancelling
// the value.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Abs(float v) { return std::fabs(v); }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Pow(float a, float b) { return std::pow(a, b); }
inline float Sin(float r) { return std::sin(r); }
inline float Cos(float r) { return std::cos(r); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
// Rounds to the nearest integer, halves to the even neighbour.
inline float Round(float v) { return std::nearbyint(v); }
// With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Rounds toward minus infinity, unlike a plain cast: -1.5 gives -2.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline bool Approximately(float a, float b) {
    // The tolerance is one millionth of the larger magnitude; near zero the tiny fixed term takes
    // over, so two exact zeros still compare equal under the strict less-than.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
// Floor makes negative input wrap upward: Repeat(-30, 360) is -30 + 360 = 330. The clamp absorbs
// rounding at the ends.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    // One full trip there and back is twice the length. For length 3 and t = 4 the result is 3 -
    // |4 - 3| = 2, on the way back.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// The shortest signed turn, above -180 and up to 180: from 350 to 10 gives 20, from 10 to 350
// gives 340 - 360 = -20.
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
}  // namespace Mathf

namespace Vec {
inline float Distance(Vector2 a, Vector2 b) { return glm::length(a - b); }
inline float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }
// Vectors of length 1e-5 or less become zero rather than being divided by a vanishing length, so
// callers can get a result that is not of unit length.
inline Vector2 Normalized(Vector2 v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : Vector2(0);
}
inline Vector3 Normalized(Vector3 v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : Vector3(0);
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
// Unsigned angle between two vectors, in degrees.
float Angle(Vector3 from, Vector3 to);
float Angle(Vector2 from, Vector2 to);
// Signed angle from one 2D vector to another, in degrees (counter-clockwise positive).
float SignedAngle(Vector2 from, Vector2 to);
inline Vector3 Up() { return {0, 1, 0}; }
inline Vector3 Right() { return {1, 0, 0}; }
inline Vector3 Forward() { return {0, 0, 1}; }
}  // namespace Vec

// Rotations in degrees, Euler angles applied Z, then X, then Y.
namespace Quat {
// The glm constructor takes w first, so this is w = 1 with no rotation.
inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Euler angles in degrees, each in 0..360.
Vector3 EulerAngles(const Quaternion& q);
// The axis need not be of unit length; it is normalized first.
Quaternion AngleAxis(float degrees, Vector3 axis);
// Turns +Z toward forward and +Y as near to up as possible. A near-zero forward gives the
// identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
}  // namespace Quat

}  // namespace engine
