#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view of the scene. Left-handed: the camera looks along its +Z with +Y up.
// Orthographic size is half the view height in world units; field of view is
// vertical, in degrees. Screen points are pixels of the target (the logical
// screen, or the target texture), origin bottom-left, z = distance in front of the camera.
// Viewport points are 0..1 over the camera's rect.
class Camera : public Behaviour {
public:
    ENGINE_TYPE_NAME("Camera")
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = ~0;  // a bit per object layer
    float depth = 0.0f;    // lower renders first
    Rect rect{0, 0, 1, 1}; // normalised viewport within the target
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    int targetWidth() const;
    int targetHeight() const;
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen, 0)); }
    Ray ViewportPointToRay(Vector3 viewport) const;

    // World to camera space (x right, y up, z forward); no scale.
    Matrix4x4 worldToCameraMatrix() const;
    Vector3 WorldToCameraPoint(Vector3 world) const;
    // Pixels per world unit at a distance in front of the camera.
    float PixelsPerUnitAt(float distance) const;
    // True when any part of the box can be inside the view.
    bool IsVisible(const Bounds& worldBounds) const;

    // Camera-space point to screen pixels (z kept); valid when z > 0 for perspective.
    Vector3 CameraToScreen(Vector3 cam) const;
    Vector3 ScreenToCamera(Vector3 screen) const;

    // The render system caches the view for the frame; these use the cache.
    void BeginRender();
    Vector3 ProjectCached(Vector3 world) const;
    Vector3 ToCameraCached(Vector3 world) const;
    Vector3 CameraToScreenCached(Vector3 cam) const;
    float PixelsPerUnitCached(float distance) const;
    bool IsVisibleCached(const Bounds& worldBounds) const;
    const Matrix4x4& cachedView() const { return _view; }
    Rect cachedPixelRect() const { return _pr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsVisibleWith(const Matrix4x4& view, const Bounds& b) const;
    Matrix4x4 _view{1.0f};
    Rect _pr;
    float _aspect = 1.0f, _tanHalf = 0.577f;
};

}  // namespace engine
