#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a UI hierarchy. A screen-space overlay canvas covers the screen
// (its rectangle is the screen divided by the scale factor) and draws after the
// cameras; canvases draw in ascending sort order, later ones on top. A
// world-space canvas is sized and placed by its author in the world and is seen
// through its camera (the main camera when none is set); it draws over the
// cameras' picture, under the overlay canvases. A nested
// canvas draws with its parent canvas unless it overrides the sorting; disabling
// a canvas hides everything under it and stops its input.
class Canvas : public UIBehaviour {
public:
    ENGINE_TYPE_NAME("Canvas")
    Role role() const override { return Role::Canvas; }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Used by root canvases, and by nested ones that override the sorting.
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Canvas units per world unit of sprites (sprite pixels per unit are scaled by it).
    float referencePixelsPerUnit = 100.0f;
    Ref<Camera> worldCamera;

    // The camera that maps this canvas to the screen: none for overlays.
    Camera* eventCamera() const;

    float scaleFactor() const { return _scaleFactor; }
    void set_scaleFactor(float s) { _scaleFactor = s > 0 ? s : 1.0f; }

    bool isRootCanvas() const;
    // The outermost enabled canvas above (or this one).
    Canvas* rootCanvas() const;
    // The sort order this canvas draws with: its own when it is a sort root, else its parent's.
    int EffectiveSortingOrder() const;
    // True for root canvases and for nested ones that override the sorting.
    bool IsSortRoot() const { return isRootCanvas() || overrideSorting; }
    RectTransform* rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _scaleFactor = 1.0f;
};

}  // namespace engine
