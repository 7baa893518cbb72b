#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EngineSystem.h"
#include "engine/render/Graphics2D.h"
#include "engine/render/MeshTriangle.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Camera;
class Renderer;
class Light;
class RenderTexture;
class SortingGroup;

// Owns the render target and draws at the render phase: every enabled camera by
// depth (cameras with a target texture first), then the overlay passes (the UI's
// canvases) by order. Nothing is drawn until a target is opened: headless (a
// software surface, no display needed) or a window.
class RenderSystem : public EngineSystem {
public:
    enum class Mode { None, Headless, Window };

    RenderSystem();
    ~RenderSystem() override;

    // The current context's render system, null when none was made.
    static RenderSystem* Find();

    bool OpenHeadless();
    // Opens the desktop window (portrait, scaled to fit the desktop); false when no display.
    bool OpenWindow(const std::string& title);
    bool isOpen() const { return _renderer != nullptr; }
    Mode mode() const { return _mode; }
    SDL_Renderer* renderer() const { return _renderer; }
    int frameWidth() const { return _frameW; }
    int frameHeight() const { return _frameH; }
    int framesRendered() const { return _framesRendered; }
    // Draw calls sent by the last frame.
    int lastDrawCalls() const { return _lastDrawCalls; }
    // Headless frames draw rectangles with our own rasteriser (on by default);
    // off, everything goes through SDL's software renderer (for comparisons).
    bool ownRasterizer() const { return _ownRasterizer; }
    void set_ownRasterizer(bool on) { _ownRasterizer = on; }

    // A drawing pass after the cameras; lower order draws first (under higher).
    int AddOverlay(int order, std::function<void()> draw);
    void RemoveOverlay(int id);

    // Pixels (0xRRGGBBAA, bottom row first) of a rectangle of the last frame, clamped to the frame.
    std::vector<uint32_t> ReadFramePixels(int x, int y, int w, int h, int& outW, int& outH);
    std::vector<uint32_t> ReadTexturePixels(RenderTexture& rt, int x, int y, int w, int h, int& outW, int& outH);
    std::vector<uint8_t> EncodeFrameToPNG();
    // Writes the last frame as PNG; false when nothing was rendered or the file cannot be written.
    bool SaveScreenshot(const std::string& path);

    // Light that reaches every mesh face.
    Color ambientLight{0.35f, 0.35f, 0.4f, 1.0f};

    // Registration (components call these as they are enabled and disabled).
    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(Renderer* r);
    void Unregister(Renderer* r);
    void Register(Light* l);
    void Unregister(Light* l);
    void Register(SortingGroup* g);
    void Unregister(SortingGroup* g);
    const std::vector<Camera*>& cameras() const { return _cameras; }
    const std::vector<Renderer*>& renderers() const { return _renderers; }
    const std::vector<Light*>& lights() const { return _lights; }
    size_t sortingGroupCount() const { return _sortingGroups.size(); }

    void BeginFrame() override;
    void Render() override;
    void EndFrame() override;
    void Shutdown() override;
    int Order() const override { return 100; }

private:
    struct Overlay {
        int id;
        int order;
        std::function<void()> draw;
    };
    struct DrawItem {
        Renderer* renderer;
        int outerLayer, outerOrder;
        float outerDistance;
        uint64_t group;
        int innerLayer, innerOrder;
        float innerDistance;
        uintptr_t batch;
        size_t sequence;
    };
    bool Attach(SDL_Renderer* renderer);
    void BindFrame();
    // The frame's pixels for Graphics2D to draw into directly, when it may.
    SDL_Surface* DirectFrame() const;
    void RenderCameras();
    void RenderCamera(Camera& camera);
    void UpdateVisibility();
    void Close();

    Mode _mode = Mode::None;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Texture* _frame = nullptr;   // window mode: the logical frame, copied to the window when presented
    uint64_t _serial = 0;
    int _frameW = 0, _frameH = 0;
    int _framesRendered = 0;
    int _lastDrawCalls = 0;
    bool _ownRasterizer = true;
    int _cameraDrawCalls = 0;
    Graphics2D _g2d;
    std::vector<Overlay> _overlays;
    bool _overlaysSorted = true;
    int _nextOverlay = 1;
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::vector<Light*> _lights;
    std::vector<SortingGroup*> _sortingGroups;
    std::vector<Camera*> _cameraOrder;
    std::vector<DrawItem> _items;
    std::vector<MeshTriangle> _triangles;
    std::vector<Renderer*> _changed;
};

}  // namespace engine
