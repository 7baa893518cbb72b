/*
 * Owns the SDL renderer and produces the frames: into a memory surface when headless, into a
 * texture shown by a window otherwise. Render lets the cameras draw first, then the overlays, and
 * finally reports which renderers came into or went out of view; EndFrame then presents the
 * window's frame. All drawing goes through the shared _g2d between its Begin and End. Frame and
 * texture coordinates count from the bottom left, so they are flipped wherever they meet SDL.
 */
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {

namespace {
// SDL reads ARGB top-down; we keep RGBA bottom-up.
std::vector<uint32_t> ToBottomUpRgba(const std::vector<uint32_t>& argb, int w, int h) {
    std::vector<uint32_t> out(argb.size());
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = &argb[static_cast<size_t>(h - 1 - y) * w];
        uint32_t* dst = &out[static_cast<size_t>(y) * w];
        // Moves alpha from the top byte to the bottom one: 0xFF102030 becomes 0x102030FF.
        for (int x = 0; x < w; ++x) dst[x] = (src[x] << 8) | (src[x] >> 24);
    }
    return out;
}

template <class T>
void AddUnique(std::vector<T*>& v, T* p) {
    // Registering twice leaves one entry, so nothing is drawn or counted twice.
    if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
}
template <class T>
void RemoveOne(std::vector<T*>& v, T* p) {
    // The others keep their order, which settles ties between cameras and between renderers; a
    // pointer that is not in the list is ignored.
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}
}  // namespace

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() { Close(); }

RenderSystem* RenderSystem::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindSystem<RenderSystem>() : nullptr;
}

// Last step of both ways to open. From here on the renderer is owned by this object and destroyed
// in Close.
bool RenderSystem::Attach(SDL_Renderer* renderer) {
    _renderer = renderer;
    _serial = RenderDevice::Register(renderer);
    RenderDevice::SetCurrent(_serial);
    // Without blending, shapes filled with a translucent draw colour would replace what is under
    // them.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return true;
}

bool RenderSystem::OpenHeadless() {
    if (isOpen()) return true;
    // The frame size is taken once, on opening; drawing and reading back use these values from
    // then on.
    _frameW = Screen::width();
    _frameH = Screen::height();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, _frameW, _frameH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) {
        Debug::LogErrorF("RenderSystem: cannot make the {}x{} frame: {}", _frameW, _frameH, SDL_GetError());
        return false;
    }
    // The software renderer draws straight into the surface, so the surface has to outlive it.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(_surface);
    if (!r) {
        Debug::LogErrorF("RenderSystem: cannot make the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(_surface);
        _surface = nullptr;
        return false;
    }
    _mode = Mode::Headless;
    return Attach(r);
}

bool RenderSystem::OpenWindow(const std::string& title) {
    if (isOpen()) return true;
    Window& win = Engine::Current().GetSystem<Window>();
    if (!win.Open(title, Screen::width(), Screen::height())) return false;
    SDL_Renderer* r = SDL_CreateRenderer(win.native(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Falls back to software when no accelerated renderer can be made. Both requests ask for
    // target textures because the frame itself is one.
    if (!r) r = SDL_CreateRenderer(win.native(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        Debug::LogErrorF("RenderSystem: cannot make a renderer for the window: {}", SDL_GetError());
        win.Close();
        return false;
    }
    _frameW = Screen::width();
    _frameH = Screen::height();
    // The window shows the logical frame scaled to fit, keeping the aspect.
    SDL_RenderSetLogicalSize(r, _frameW, _frameH);
    // Drawing goes to this texture and not to the window, so the finished frame can be read back
    // at its logical size whatever the window's size.
    _frame = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _frameW, _frameH);
    if (!_frame) {
        Debug::LogErrorF("RenderSystem: cannot make the frame texture: {}", SDL_GetError());
        SDL_DestroyRenderer(r);
        win.Close();
        return false;
    }
    SDL_SetTextureScaleMode(_frame, SDL_ScaleModeLinear);
    _mode = Mode::Window;
    return Attach(r);
}

// The order matters: the serial is withdrawn first, so textures asking IsAlive learn that their
// renderer is gone, and the surface is freed last because the software renderer draws into it. A
// second call finds nothing left to do.
void RenderSystem::Close() {
    if (_renderer) {
        RenderDevice::Unregister(_serial);
        SDL_DestroyRenderer(_renderer);  // frees the renderer's textures too
        _renderer = nullptr;
        _frame = nullptr;
    }
    if (_surface) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
    _serial = 0;
    _mode = Mode::None;
}

void RenderSystem::Shutdown() {
    // The renderer was made for the window, so it goes before the window closes.
    Close();
    if (Engine* e = Engine::TryCurrent())
        if (Window* w = e->FindSystem<Window>()) w->Close();
}

int RenderSystem::AddOverlay(int order, std::function<void()> draw) {
    int id = _nextOverlay++;
    _overlays.push_back({id, order, std::move(draw)});
    // Sorting waits for the next Render, so adding several overlays costs one sort.
    _overlaysSorted = false;
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(_overlays, [id](const Overlay& o) { return o.id == id; });
}

// The lists hold plain pointers and own nothing, so an object must be unregistered before it is
// destroyed.
void RenderSystem::Register(Camera* c) { AddUnique(_cameras, c); }
void RenderSystem::Unregister(Camera* c) { RemoveOne(_cameras, c); }
void RenderSystem::Register(Renderer* r) { AddUnique(_renderers, r); }
void RenderSystem::Unregister(Renderer* r) { RemoveOne(_renderers, r); }
void RenderSystem::Register(Light* l) { AddUnique(_lights, l); }
void RenderSystem::Unregister(Light* l) { RemoveOne(_lights, l); }
void RenderSystem::Register(SortingGroup* g) { AddUnique(_sortingGroups, g); }
void RenderSystem::Unregister(SortingGroup* g) { RemoveOne(_sortingGroups, g); }

void RenderSystem::BeginFrame() {
    // Another engine context may have made its own renderer current since the last frame.
    if (_serial) RenderDevice::SetCurrent(_serial);
}

SDL_Surface* RenderSystem::DirectFrame() const {
    return _mode == Mode::Headless && _ownRasterizer ? _surface : nullptr;
}

// A null target means the renderer's default one, which is the surface itself when headless.
void RenderSystem::BindFrame() { SDL_SetRenderTarget(_renderer, _mode == Mode::Window ? _frame : nullptr); }

void RenderSystem::Render() {
    if (!_renderer) return;
    RenderDevice::SetCurrent(_serial);
    BindFrame();
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Black under everything, unless a camera covers the whole frame with its colour anyway.
    bool covered = false;
    for (Camera* c : _cameras)
        if (c->isActiveAndEnabled() && !c->targetTexture && c->clearFlags == CameraClearFlags::SolidColor &&
            c->rect == Rect(0, 0, 1, 1))
            covered = true;
    // A clear put off by ClearLater has to be settled before SDL draws on the frame directly.
    _g2d.FinishClear();
    if (!covered) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    int calls = 0;
    RenderCameras();
    calls += _cameraDrawCalls;

    if (!_overlaysSorted) {
        // Lower orders are drawn first, so higher ones end up on top; the stable sort keeps equal
        // orders in the sequence they were added.
        std::stable_sort(_overlays.begin(), _overlays.end(),
                         [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
        _overlaysSorted = true;
    }
    // The last camera may have left its own texture as the render target.
    BindFrame();
    _g2d.Begin(_renderer, _frameW, _frameH, DirectFrame());
    // Overlays may add or remove overlays while drawing: walk a snapshot of ids.
    std::vector<int> ids;
    ids.reserve(_overlays.size());
    for (auto& o : _overlays) ids.push_back(o.id);
    for (int id : ids) {
        auto it = std::find_if(_overlays.begin(), _overlays.end(), [id](const Overlay& o) { return o.id == id; });
        // An overlay removed by an earlier one is skipped, and one added during this walk is first
        // drawn in the next frame.
        if (it == _overlays.end() || !it->draw) continue;
        auto draw = it->draw;  // the overlay may remove itself
        draw();
    }
    _g2d.End();
    // If no draw has triggered the postponed clear by now, it must still happen, or the old
    // picture would remain.
    _g2d.FinishClear();
    calls += _g2d.drawCalls();
    _lastDrawCalls = calls;
    ++_framesRendered;
    // Comes last because it calls into behaviours, which may add or remove renderers; by now no
    // drawing loop is walking the lists.
    UpdateVisibility();
}

void RenderSystem::EndFrame() {
    if (!_renderer || _mode != Mode::Window) return;
    // Null selects the window. Clearing it first blackens the bars beside the frame when the
    // aspects differ.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _frame, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}

std::vector<uint32_t> RenderSystem::ReadFramePixels(int x, int y, int w, int h, int& outW, int& outH) {
    outW = outH = 0;
    // Before the first Render the frame holds no picture, so the result is empty and both sizes
    // are 0.
    if (!_renderer || _framesRendered == 0) return {};
    _g2d.FinishClear();
    // The area is cut to the frame, and outW and outH tell what is left: x -10 with w 30 yields
    // columns 0 to 19 and outW 20.
    int x0 = std::clamp(x, 0, _frameW), y0 = std::clamp(y, 0, _frameH);
    int x1 = std::clamp(x + w, 0, _frameW), y1 = std::clamp(y + h, 0, _frameH);
    if (x1 <= x0 || y1 <= y0) return {};
    // The target is put back after reading, so a call in the middle of drawing does not redirect
    // what follows.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    BindFrame();
    // SDL counts rows from the top: in a frame 600 high, y 100 with h 50 gives y1 150 and starts
    // at SDL row 450.
    SDL_Rect r{x0, _frameH - y1, x1 - x0, y1 - y0};
    std::vector<uint32_t> argb(static_cast<size_t>(r.w) * r.h);
    int rc = SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_ARGB8888, argb.data(), r.w * 4);
    SDL_SetRenderTarget(_renderer, previous);
    if (rc != 0) {
        Debug::LogErrorF("RenderSystem: cannot read the frame: {}", SDL_GetError());
        return {};
    }
    outW = r.w;
    outH = r.h;
    return ToBottomUpRgba(argb, r.w, r.h);
}

// Works like ReadFramePixels on a render texture, with the same clamping, flip and restored
// target, but it needs no rendered frame and returns empty without logging when the read fails.
std::vector<uint32_t> RenderSystem::ReadTexturePixels(RenderTexture& rt, int x, int y, int w, int h, int& outW,
                                                      int& outH) {
    outW = outH = 0;
    if (!_renderer) return {};
    SDL_Texture* t = rt.NativeTexture();
    if (!t) return {};
    int tw = rt.width(), th = rt.height();
    int x0 = std::clamp(x, 0, tw), y0 = std::clamp(y, 0, th);
    int x1 = std::clamp(x + w, 0, tw), y1 = std::clamp(y + h, 0, th);
    if (x1 <= x0 || y1 <= y0) return {};
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, t);
    SDL_Rect r{x0, th - y1, x1 - x0, y1 - y0};
    std::vector<uint32_t> argb(static_cast<size_t>(r.w) * r.h);
    int rc = SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_ARGB8888, argb.data(), r.w * 4);
    SDL_SetRenderTarget(_renderer, previous);
    if (rc != 0) return {};
    outW = r.w;
    outH = r.h;
    return ToBottomUpRgba(argb, r.w, r.h);
}

std::vector<uint8_t> RenderSystem::EncodeFrameToPNG() {
    int w = 0, h = 0;
    auto px = ReadFramePixels(0, 0, _frameW, _frameH, w, h);
    if (px.empty()) return {};
    // The frame is opaque: alpha left behind by blending must not show through in the file.
    for (auto& p : px) p |= 0xFFu;
    return PngCodec::Encode(px, w, h);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    // Encoding comes before the file is opened, so an empty frame leaves an existing file as it
    // was.
    auto png = EncodeFrameToPNG();
    if (png.empty()) {
        Debug::LogWarning("No frame was rendered; no screenshot written");
        return false;
    }
    if (!PngCodec::WriteFile(path, png)) {
        Debug::LogErrorF("Cannot write the screenshot {}", path);
        return false;
    }
    return true;
}

void RenderSystem::RenderCameras() {
    // Reset once for all cameras, so a renderer seen by any one of them counts as visible in this
    // frame.
    for (Renderer* r : _renderers) r->_seen = false;
    _cameraOrder.clear();
    for (Camera* c : _cameras)
        if (c->isActiveAndEnabled()) _cameraOrder.push_back(c);
    // Cameras drawing into textures go first so the others can show their pictures.
    std::stable_sort(_cameraOrder.begin(), _cameraOrder.end(), [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        // A lower depth draws earlier and so lies underneath; equal depths keep the order of
        // registration.
        return a->depth < b->depth;
    });
    int calls = 0;
    for (Camera* c : _cameraOrder) {
        RenderCamera(*c);
        calls += _g2d.drawCalls();
    }
    _cameraDrawCalls = calls;
}

void RenderSystem::RenderCamera(Camera& cam) {
    int tw = _frameW, th = _frameH;
    if (cam.targetTexture) {
        SDL_Texture* t = cam.targetTexture->NativeTexture();
        if (!t) return;
        SDL_SetRenderTarget(_renderer, t);
        tw = cam.targetTexture->width();
        th = cam.targetTexture->height();
    } else {
        BindFrame();
    }
    // Has to run before the cached camera values are read, here and in the renderers' own drawing.
    cam.BeginRender();
    Rect pr = cam.cachedPixelRect();
    // Half a pixel of tolerance keeps rounding in the rectangle from turning a full view into a
    // partial one.
    bool partial = pr.x > 0.5f || pr.y > 0.5f || pr.width < static_cast<float>(tw) - 0.5f ||
                   pr.height < static_cast<float>(th) - 0.5f;
    if (pr.width <= 0 || pr.height <= 0) return;
    if (cam.clearFlags == CameraClearFlags::SolidColor) {
        const Color& bg = cam.backgroundColor;
        // Clamps, then rounds to the nearest byte: 0.5 gives 128, and anything above 1 gives 255.
        auto b = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
        const Uint8 r = b(bg.r), g = b(bg.g), bl = b(bg.b), a = b(bg.a);
        // A whole-frame clear of the software frame waits for the first draw,
        // which often covers the frame anyway (a background picture).
        SDL_Surface* direct = cam.targetTexture ? nullptr : DirectFrame();
        // Only a clear of the whole software frame can wait. A partial view, a texture target,
        // window mode or a refusal by ClearLater clears at once.
        if (partial || !direct || !_g2d.ClearLater(_renderer, direct, r, g, bl, a)) {
            _g2d.FinishClear();
            SDL_SetRenderDrawColor(_renderer, r, g, bl, a);
            SDL_RenderSetClipRect(_renderer, nullptr);
            if (!partial) {
                SDL_RenderClear(_renderer);
            } else {
                // SDL_RenderClear would wipe the whole target, other cameras' views included, so a
                // partial view is filled as a rectangle. Blending is off meanwhile so that the
                // background's alpha is written and not mixed in.
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
                // The top edge is measured from above: in a target 600 high, a view over the
                // bottom half has yMax 300 and starts at 300.
                SDL_FRect rect{pr.x, static_cast<float>(th) - pr.yMax(), pr.width, pr.height};
                SDL_RenderFillRectF(_renderer, &rect);
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            }
        }
    }
    _g2d.Begin(_renderer, tw, th, cam.targetTexture ? nullptr : DirectFrame());
    if (partial) Graphics2D::PushClip(pr);

    _items.clear();
    const bool groups = !_sortingGroups.empty();
    size_t seq = 0;
    for (Renderer* r : _renderers) {
        // Counted for skipped renderers too, so the number is the place in the registration list.
        ++seq;
        if (!r->isActiveAndEnabled()) continue;
        int layer = r->gameObject()->layer();
        // The range check comes first because shifting by a negative or too large count is
        // undefined. Layer 3, for example, needs the bit of value 8 in the mask.
        if (layer < 0 || layer > 31 || !((static_cast<unsigned>(cam.cullingMask) >> layer) & 1u)) continue;
        if (!cam.IsVisibleCached(r->bounds())) continue;
        r->_seen = true;
        DrawItem it;
        it.renderer = r;
        it.innerLayer = r->sortingLayerValue();
        it.innerOrder = r->sortingOrder;
        it.innerDistance = cam.ToCameraCached(r->transform()->position()).z;
        // Without a group, the outer keys equal the renderer's own, so it competes directly with
        // whole groups.
        it.outerLayer = it.innerLayer;
        it.outerOrder = it.innerOrder;
        it.outerDistance = it.innerDistance;
        it.group = 0;
        it.sequence = seq;
        it.batch = reinterpret_cast<uintptr_t>(r->BatchKey());
        if (groups) {
            SortingGroup* g = r->GetComponentInParent<SortingGroup>();
            if (g && g->isActiveAndEnabled()) {
                // A grouped renderer takes its group's place outside and keeps its own keys
                // inside. In a group of order 5, a child of order 100 is still drawn before a
                // loose renderer of order 6 on the same layer.
                it.outerLayer = g->sortingLayerValue();
                it.outerOrder = g->sortingOrder;
                it.outerDistance = cam.ToCameraCached(g->transform()->position()).z;
                it.group = g->GetInstanceID();
            }
        }
        _items.push_back(it);
    }

    // Sorting layer, order, distance (far first), keeping groups together. Meshes
    // that follow each other in this order are drawn as one set of triangles sorted
    // far to near, so meshes that cross each other still look right.
    std::sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.outerLayer != b.outerLayer) return a.outerLayer < b.outerLayer;
        if (a.outerOrder != b.outerOrder) return a.outerOrder < b.outerOrder;
        if (a.outerDistance != b.outerDistance) return a.outerDistance > b.outerDistance;
        // Two groups with equal outer keys would otherwise mix their members.
        if (a.group != b.group) return a.group < b.group;
        if (a.innerLayer != b.innerLayer) return a.innerLayer < b.innerLayer;
        if (a.innerOrder != b.innerOrder) return a.innerOrder < b.innerOrder;
        if (a.innerDistance != b.innerDistance) return a.innerDistance > b.innerDistance;
        // Equal keys bring renderers of the same batch next to each other. The sequence then
        // settles what is left, so no two items compare equal and the unstable sort has no
        // freedom.
        if (a.batch != b.batch) return a.batch < b.batch;
        return a.sequence < b.sequence;
    });
    _triangles.clear();
    std::vector<Light::Sample> lights;
    bool haveLights = false;
    for (const DrawItem& it : _items) {
        Renderer* r = it.renderer;
        if (r->IsMeshRenderer()) {
            auto* mr = static_cast<MeshRenderer*>(r);
            // Only meshes without a shader routine can join the common triangle list; one with a
            // routine draws itself below.
            if (!mr->material || !mr->material->routine()) {
                // The lights are gathered at most once per camera, and only if a mesh needs them.
                if (!haveLights) {
                    lights = MeshRenderer::SceneLights();
                    haveLights = true;
                }
                mr->CollectTriangles(cam, lights, ambientLight, _triangles);
                continue;
            }
        }
        // Triangles collected so far belong before this renderer in the sorted order, so they must
        // be drawn first.
        if (!_triangles.empty()) {
            MeshRenderer::DrawSorted(_triangles);
            _triangles.clear();
        }
        r->Render(cam);
    }
    // Draws the meshes at the end of the order, which no later renderer has flushed.
    if (!_triangles.empty()) MeshRenderer::DrawSorted(_triangles);

    if (partial) Graphics2D::PopClip();
    _g2d.End();
}

void RenderSystem::UpdateVisibility() {
    _changed.clear();
    for (Renderer* r : _renderers)
        if (r->_seen != r->_visible) {
            r->_visible = r->_seen;
            _changed.push_back(r);
        }
    if (_changed.empty()) return;
    // A callback may destroy another renderer in the list. The Ref copies can be tested for that,
    // where the plain pointers in _changed could not.
    std::vector<Ref<Renderer>> changed(_changed.begin(), _changed.end());
    for (auto& r : changed) {
        if (!r) continue;
        bool visible = r->_visible;
        for (Behaviour* b : r->gameObject()->GetComponents<Behaviour>()) {
            // Behaviours that are not awake yet get no message for this change.
            if (!b->awoken()) continue;
            if (visible)
                b->OnBecameVisible();
            else
                b->OnBecameInvisible();
        }
    }
}

}  // namespace engine
