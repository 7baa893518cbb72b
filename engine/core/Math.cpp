/*
 * Implements the longer scalar, vector and rotation helpers on top of glm. Vector smoothing runs
 * the scalar version per axis, and the rotation functions turn degrees into radians on the way in
 * and back on the way out. Near-zero lengths and rounding past the domain of acos or asin are
 * handled before the risky operation. No state is held here: the velocity of a smoothing motion
 * lives with the caller.
 */
#include "engine/core/Math.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of exp(-x). With smoothTime 0.5 and deltaTime 0.1, omega is 4, x is
    // 0.4 and e is about 0.670; going from 0 to 10 at rest then gives about 0.62.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Limiting the distance pulls the working target closer, which caps the speed; the real target
    // stays in original for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Equal sides mean the result has reached or passed the real target, so it snaps there and the
    // motion stops.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = (out - original) / deltaTime;
    }
    return out;
}

Vector3 Vec::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // The separate zero test matters for a negative maxDelta, which steps away from the target and
    // would otherwise divide by zero when both points coincide.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

Vector2 Vec::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

Vector3 Vec::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt) {
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

float Vec::Angle(Vector3 a, Vector3 b) {
    float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    return std::acos(Mathf::Clamp(glm::dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vec::Angle(Vector2 a, Vector2 b) { return Angle(Vector3(a, 0), Vector3(b, 0)); }

float Vec::SignedAngle(Vector2 a, Vector2 b) {
    // The 2D cross product gives the turning side: (1,0) to (0,1) yields +90. Opposite vectors
    // have a zero cross product, and Sign(0) is 1, so they give +180.
    float s = Mathf::Sign(a.x * b.y - a.y * b.x);
    return Angle(a, b) * s;
}

Quaternion Quat::Euler(Vector3 deg) {
    Vector3 r = deg * Mathf::Deg2Rad;
    Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 Quat::EulerAngles(const Quaternion& q) {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]
    float sx = -m[2][1];
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Within about 0.8 degrees of straight up or down, Y and Z turn about nearly the same axis;
    // the whole turn is then given to Y and Z is set to 0.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float d) {
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // Values a hair below a full turn become 0, so a tiny negative angle does not come out as
        // almost 360.
        if (d >= 359.9999f) d = 0.0f;
        return d;
    };
    return {wrap(x * Mathf::Rad2Deg), wrap(y * Mathf::Rad2Deg), wrap(z * Mathf::Rad2Deg)};
}

Quaternion Quat::AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec::Normalized(axis));
}

Quaternion Quat::LookRotation(Vector3 forward, Vector3 up) {
    forward = Vec::Normalized(forward);
    if (glm::length(forward) < 1e-6f) return Identity();
    Vector3 right = glm::cross(up, forward);
    // Reached when up is parallel to forward; the expression amounts to +Z as the substitute up.
    // If forward also lies along Z, the next line falls back to +X.
    if (glm::length(right) < 1e-6f) right = glm::cross(Vector3(1, 0, 0) * 0.0f + Vector3(0, 0, 1), forward);
    if (glm::length(right) < 1e-6f) right = Vector3(1, 0, 0);
    right = glm::normalize(right);
    Vector3 u = glm::cross(forward, right);
    glm::mat3 m(right, u, forward);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Mathf::Clamp01(t));
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. acos gives half
    // the angle, hence the doubling; differences under roughly 0.16 degrees count as 0.
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The fraction turns a degree limit into a slerp factor: 30 allowed out of 90 gives 1/3, and
    // the cap at 1 prevents overshoot.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
