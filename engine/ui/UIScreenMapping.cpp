/*
 * Reduces a transform, and a camera if given, to a 2D affine matrix whose columns are the screen
 * images of the local x axis, y axis and origin. ScreenToLocal inverts that same matrix, so both
 * directions agree.
 */
#include "engine/ui/UIScreenMapping.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

glm::mat3 UIScreenMapping::LocalToScreen(const Transform* t, const Camera* camera) {
    Matrix4x4 m = t->localToWorldMatrix();
    // World x and y are already pixels here; z is dropped. With scale 2 and translation (10, 5),
    // local (3, 4) lands on (16, 13).
    if (!camera) return glm::mat3(Vector3(m[0][0], m[0][1], 0), Vector3(m[1][0], m[1][1], 0), Vector3(m[3][0], m[3][1], 1));
    Vector3 o = camera->WorldToScreenPoint(Vector3(m * Vector4(0, 0, 0, 1)));
    Vector3 x = camera->WorldToScreenPoint(Vector3(m * Vector4(1, 0, 0, 1)));
    Vector3 y = camera->WorldToScreenPoint(Vector3(m * Vector4(0, 1, 0, 1)));
    return glm::mat3(Vector3(x.x - o.x, x.y - o.y, 0), Vector3(y.x - o.x, y.y - o.y, 0), Vector3(o.x, o.y, 1));
}

bool UIScreenMapping::ScreenToLocal(const Transform* t, const Camera* camera, Vector2 screen, Vector2& local) {
    glm::mat3 m = LocalToScreen(t, camera);
    float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    // Parallel or zero axes have no inverse; local is then left unwritten.
    if (std::fabs(det) < 1e-12f) return false;
    Vector3 l = glm::inverse(m) * Vector3(screen, 1.0f);
    local = Vector2(l.x, l.y);
    return true;
}

float UIScreenMapping::Depth(const Transform* t, const Camera* camera) {
    if (!camera) return 0.0f;
    return camera->WorldToScreenPoint(t->position()).z;
}

}  // namespace engine
