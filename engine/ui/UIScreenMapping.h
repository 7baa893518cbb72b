#pragma once
#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Transform;

// Maps a UI object's local plane to screen pixels. Overlay canvases (no
// camera) are laid out in screen pixels already; a world-space canvas goes
// through its camera: the plane's origin and axes are projected, which is exact
// for orthographic cameras and holds near the object for perspective ones.
class UIScreenMapping {
public:
    static glm::mat3 LocalToScreen(const Transform* t, const Camera* camera);
    // The screen point in the object's local plane; false when the plane is seen edge-on.
    static bool ScreenToLocal(const Transform* t, const Camera* camera, Vector2 screen, Vector2& local);
    // Distance of the object's pivot in front of the camera (0 without one).
    static float Depth(const Transform* t, const Camera* camera);
};

}  // namespace engine
