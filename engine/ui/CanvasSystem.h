#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Behaviour;
class ILayoutController;

// One graphic as the canvases draw it this frame, in draw order.
struct CanvasDrawItem {
    Graphic* graphic = nullptr;
    Canvas* sortRoot = nullptr;    // the canvas whose sort order it draws with
    int sortingOrder = 0;
    int depth = 0;                  // global draw index: higher draws later, on top
    float alpha = 1.0f;             // canvas groups' combined alpha
    bool blocksRaycasts = true;     // canvas groups let pointers hit it
    std::optional<Rect> clip;       // masks above it, in screen space
    const Camera* camera = nullptr; // maps a world-space canvas to the screen; none for overlays
    bool worldSpace = false;
};

// Keeps the enabled canvases of the context: sizes the overlay canvases to the
// screen (through their scalers), runs the layout controllers, and lists the
// graphics in draw order for drawing and ray casts.
class CanvasSystem : public EngineSystem {
public:
    // The canvases' pass among the render system's overlays.
    static constexpr int kOverlayOrder = 0;

    CanvasSystem();
    int Order() const override { return 100; }
    void BeforeUpdate() override { UpdateLayout(); }
    void AfterLateUpdate() override { UpdateLayout(); }
    void Shutdown() override;

    // The screen the overlay canvases cover, in pixels (the logical screen unless set).
    Vector2 screenSize() const { return _screenSize; }
    void set_screenSize(Vector2 s) { _screenSize = s; }

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    std::vector<Canvas*> canvases() const;

    void AddLayoutController(Behaviour* owner, ILayoutController* c);
    void RemoveLayoutController(ILayoutController* c);

    // Sizes root canvases and runs the layout controllers.
    void UpdateLayout();
    // Every graphic of the enabled canvases in draw order: world-space canvases
    // first, then the overlays, each by sort order.
    std::vector<CanvasDrawItem> CollectDrawItems();
    // Draws every overlay canvas (ascending sort order); the render system calls
    // it in its overlay pass after the cameras.
    void Draw();

private:
    struct Layout {
        Ref<Behaviour> owner;
        ILayoutController* controller;
    };
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Layout> _layouts;
    Vector2 _screenSize{1080.0f, 1920.0f};
    int _overlay = 0;  // the render system's overlay pass, once there is one
};

}  // namespace engine
