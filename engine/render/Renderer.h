#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class Sprite;

// Base of everything a camera draws. 2D renderers sort by sorting layer, then
// order, then distance (sorting groups keep their members together); meshes sort
// by depth. Visibility call-backs (OnBecameVisible / OnBecameInvisible) reach the
// behaviours of the object when the first camera starts or the last stops seeing it.
class Renderer : public Behaviour {
public:
    std::shared_ptr<Material> material;

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void set_sortingLayerName(const std::string& name);
    int sortingLayerValue() const;
    int sortingOrder = 0;

    bool isVisible() const { return _visible; }
    // The world box the renderer draws in (used for culling).
    virtual Bounds bounds() const = 0;
    virtual bool IsMeshRenderer() const { return false; }
    // Renderers that tie in the draw order are grouped by this (their texture) so they batch.
    virtual const void* BatchKey() const { return this; }
    // Draws for the camera during the render phase (Graphics2D targets the camera's target).
    virtual void Render(const Camera& camera) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Runs the material's shader routine when it has one (true); else the caller draws.
    bool RunShader(const Camera& camera, const Vector2 corners[4], const Sprite* sprite, Color color,
                   std::function<void()> drawDefault);

private:
    friend class RenderSystem;
    std::string _sortingLayerName = "Default";
    mutable int _layerValue = 0;
    mutable int _layerVersion = -1;
    bool _visible = false;
    bool _seen = false;
};

}  // namespace engine
