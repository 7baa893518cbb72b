/*
 * Converts points between world, camera, viewport and screen space, and tests boxes against the
 * view. Enabling registers the camera with the render system, whose list main() and allCameras()
 * search. World points go through worldToCameraMatrix and then CameraToScreen; the way back runs
 * ScreenToCamera and then the transform's pose. The plain methods recompute the matrix and pixel
 * rectangle on each call, while the cached ones reuse what BeginRender stored, so BeginRender has
 * to run first and again after the camera changes.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
    RenderSystem* rs = RenderSystem::Find();
    if (!rs) return nullptr;
    // With several matching cameras, the one earliest in the render system's list wins.
    for (Camera* c : rs->cameras())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderSystem* rs = RenderSystem::Find();
    if (!rs) return {};
    std::vector<Camera*> out;
    for (Camera* c : rs->cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Camera::OnEnable() { Engine::Current().GetSystem<RenderSystem>().Register(this); }

void Camera::OnDisable() {
    // Unlike OnEnable, this goes through Find with a null check, so disabling a camera when there
    // is no render system does nothing.
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(this);
}

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Rect Camera::pixelRect() const {
    float tw = static_cast<float>(targetWidth()), th = static_cast<float>(targetHeight());
    // Clipping to the unit square keeps the view inside the target: a rect of (0.5, 0, 1, 1) on
    // 800x600 becomes (400, 0, 400, 600) pixels.
    Rect r = rect.Intersect(Rect(0, 0, 1, 1));
    return {r.x * tw, r.y * th, r.width * tw, r.height * th};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // A rectangle without height would divide by zero, so it counts as square.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Transform* t = transform();
    // Built from position and rotation only. Leaving the transform's scale out keeps camera-space
    // z a true world distance, which the clip planes and PixelsPerUnitAt rely on.
    Matrix4x4 camToWorld = glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::inverse(camToWorld);
}

Vector3 Camera::WorldToCameraPoint(Vector3 world) const {
    return Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
}

float Camera::PixelsPerUnitAt(float distance) const {
    float h = pixelRect().height;
    if (orthographic) return orthographicSize > 0 ? h / (2.0f * orthographicSize) : 0.0f;
    // Half the view height in world units at that distance. At 60 degrees and distance 10 it is
    // about 5.77, so a 1080-pixel view gives roughly 93.5 pixels per unit. The floor on distance
    // avoids dividing by zero at the camera itself.
    float half = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * std::max(distance, 1e-6f);
    return h / (2.0f * half);
}

Vector3 Camera::CameraToScreen(Vector3 c) const {
    Rect pr = pixelRect();
    float vx, vy;
    if (orthographic) {
        float hh = orthographicSize, hw = orthographicSize * aspect();
        vx = c.x / (2.0f * hw) + 0.5f;
        // With size 5, a point 2.5 units up lands at 2.5 / 10 + 0.5 = 0.75 of the view height.
        vy = c.y / (2.0f * hh) + 0.5f;
    } else {
        float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // Keeps the division finite at the camera plane. Negative z beyond the threshold passes
        // through, so points behind the camera come out mirrored and callers must check the
        // returned z.
        float z = std::fabs(c.z) > 1e-7f ? c.z : 1e-7f;
        vx = c.x / (z * t * aspect()) * 0.5f + 0.5f;
        vy = c.y / (z * t) * 0.5f + 0.5f;
    }
    return {pr.x + vx * pr.width, pr.y + vy * pr.height, c.z};
}

Vector3 Camera::ScreenToCamera(Vector3 s) const {
    Rect pr = pixelRect();
    float vx = pr.width > 0 ? (s.x - pr.x) / pr.width : 0.0f;
    float vy = pr.height > 0 ? (s.y - pr.y) / pr.height : 0.0f;
    if (orthographic) {
        float hh = orthographicSize, hw = orthographicSize * aspect();
        return {(vx - 0.5f) * 2.0f * hw, (vy - 0.5f) * 2.0f * hh, s.z};
    }
    float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Undoes the perspective branch of CameraToScreen: the view widens with z, so s.z must hold
    // the wanted distance. At z = 0 each pixel maps to the camera's position.
    return {(vx - 0.5f) * 2.0f * s.z * t * aspect(), (vy - 0.5f) * 2.0f * s.z * t, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return CameraToScreen(WorldToCameraPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 c = ScreenToCamera(screen);
    Transform* t = transform();
    return t->position() + t->rotation() * c;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect pr = pixelRect();
    return {pr.width > 0 ? (s.x - pr.x) / pr.width : 0.0f, pr.height > 0 ? (s.y - pr.y) / pr.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect pr = pixelRect();
    return {pr.x + v.x * pr.width, pr.y + v.y * pr.height, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 nearPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
    // Orthographic rays are parallel and differ only in origin; perspective rays fan out from the
    // camera through the near-plane point. The z of the screen argument is ignored in both cases.
    if (orthographic) return Ray(nearPoint, transform()->forward());
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ViewportPointToRay(Vector3 v) const { return ScreenPointToRay(ViewportToScreenPoint(v)); }

bool Camera::IsVisible(const Bounds& b) const { return IsVisibleWith(worldToCameraMatrix(), b); }

bool Camera::IsVisibleCached(const Bounds& b) const { return IsVisibleWith(_view, b); }

// Conservative test: a box is rejected only when all its corners lie beyond the same plane. One
// that sits outside near a corner of the view, without being fully beyond any single plane, still
// counts as visible.
bool Camera::IsVisibleWith(const Matrix4x4& view, const Bounds& b) const {
    Vector3 lo = b.min(), hi = b.max();
    Vector3 pts[8];
    for (int i = 0; i < 8; ++i)
        pts[i] = Vector3(view * Vector4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f));
    // Half extents in world units when orthographic, but slopes per unit of depth in perspective,
    // which is why the side tests below multiply by p.z only in that case.
    float hy = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float hx = hy * aspect();
    // Outside when every corner lies beyond one of the six planes.
    auto allOutside = [&](auto test) {
        for (const Vector3& p : pts)
            if (!test(p)) return false;
        return true;
    };
    if (allOutside([&](const Vector3& p) { return p.z < nearClipPlane; })) return false;
    if (allOutside([&](const Vector3& p) { return p.z > farClipPlane; })) return false;
    if (orthographic) {
        if (allOutside([&](const Vector3& p) { return p.x > hx; })) return false;
        if (allOutside([&](const Vector3& p) { return p.x < -hx; })) return false;
        if (allOutside([&](const Vector3& p) { return p.y > hy; })) return false;
        if (allOutside([&](const Vector3& p) { return p.y < -hy; })) return false;
    } else {
        if (allOutside([&](const Vector3& p) { return p.x > p.z * hx; })) return false;
        if (allOutside([&](const Vector3& p) { return p.x < -p.z * hx; })) return false;
        if (allOutside([&](const Vector3& p) { return p.y > p.z * hy; })) return false;
        if (allOutside([&](const Vector3& p) { return p.y < -p.z * hy; })) return false;
    }
    return true;
}

void Camera::BeginRender() {
    // Snapshot for the cached methods. A later change to the transform, rect, target or field of
    // view stays unseen until the next call, whereas orthographic and orthographicSize are still
    // read live.
    _view = worldToCameraMatrix();
    _pr = pixelRect();
    _aspect = aspect();
    _tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::ToCameraCached(Vector3 world) const { return Vector3(_view * Vector4(world, 1.0f)); }

Vector3 Camera::CameraToScreenCached(Vector3 c) const {
    float vx, vy;
    if (orthographic) {
        // Must stay in step with CameraToScreen, or cached and uncached projections of one point
        // would disagree.
        vx = c.x / (2.0f * orthographicSize * _aspect) + 0.5f;
        vy = c.y / (2.0f * orthographicSize) + 0.5f;
    } else {
        float z = std::fabs(c.z) > 1e-7f ? c.z : 1e-7f;
        vx = c.x / (z * _tanHalf * _aspect) * 0.5f + 0.5f;
        vy = c.y / (z * _tanHalf) * 0.5f + 0.5f;
    }
    return {_pr.x + vx * _pr.width, _pr.y + vy * _pr.height, c.z};
}

Vector3 Camera::ProjectCached(Vector3 world) const { return CameraToScreenCached(ToCameraCached(world)); }

float Camera::PixelsPerUnitCached(float distance) const {
    if (orthographic) return orthographicSize > 0 ? _pr.height / (2.0f * orthographicSize) : 0.0f;
    return _pr.height / (2.0f * _tanHalf * std::max(distance, 1e-6f));
}

}  // namespace engine
