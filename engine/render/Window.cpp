/*
 * Opens an SDL window scaled to the desktop and turns SDL's events into engine input and
 * application state. BeginFrame drains the event queue into Translate, which pushes pointer, wheel
 * and key events to InputState and calls the engine for focus, pause and quit. What has to be
 * remembered between events is in _mouseDown, _minimized and _fingers. BeginFrame does nothing
 * until Open has succeeded, and Close can run more than once.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
// The three range mappings need KeyCode to keep letters, digits and function keys consecutive, in
// SDL's order: SDLK_c gives KeyCode::A + 2. Keys not listed give None, which Translate drops.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}
}  // namespace

Window::~Window() { Close(); }

bool Window::Open(const std::string& title, int logicalWidth, int logicalHeight) {
    // A second call changes neither the open window nor its logical size.
    if (_window) return true;
    _logicalW = logicalWidth;
    _logicalH = logicalHeight;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogWarningF("Window: no display: {}", SDL_GetError());
        return false;
    }
    // SDL counts subsystem starts, so this flag pairs a successful start with exactly one quit,
    // here on failure or in Close.
    _videoStarted = true;
    // Fit the portrait screen into the usable desktop, keeping its aspect.
    SDL_Rect usable{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // A 1080x1920 screen on a usable area of 1920x1040 gets min(1824 / 1080, 956.8 / 1920), about
    // 0.498, and so a window of 538x956. The clamp below keeps the window from growing past the
    // logical size.
    float scale = std::min(usable.w * 0.95f / logicalWidth, usable.h * 0.92f / logicalHeight);
    scale = std::clamp(scale, 0.1f, 1.0f);
    int w = std::max(90, static_cast<int>(logicalWidth * scale));
    int h = std::max(160, static_cast<int>(logicalHeight * scale));
    // Stops SDL from making touches out of mouse events and mouse events out of touches, which
    // would report one press as two pointers.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Debug::LogWarningF("Window: cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        _videoStarted = false;
        return false;
    }
    return true;
}

void Window::Close() {
    if (_window) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        _videoStarted = false;
    }
    // Forgets held touches and the mouse button, so that no press carries over into a window
    // opened later.
    _fingers.clear();
    _mouseDown = false;
}

void Window::BeginFrame() {
    if (!_window) return;
    Engine& engine = Engine::Current();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, engine);
}

// Gives the id this SDL finger already holds or, for a new touch, the lowest free id from 1 up:
// with 1 and 3 held, the next touch gets 2. Id 0 is left to the mouse. Without allocate an unknown
// finger gives -1, so a motion or release whose touch down was not seen is dropped.
int Window::FingerFor(int64_t sdlFinger, bool allocate) {
    if (auto it = _fingers.find(sdlFinger); it != _fingers.end()) return it->second;
    if (!allocate) return -1;
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [k, v] : _fingers)
            if (v == id) taken = true;
        // Leaving here skips the loop's ++id, so id is still the free one.
        if (!taken) break;
    }
    _fingers[sdlFinger] = id;
    return id;
}

void Window::Translate(const SDL_Event& e, Engine& engine) {
    InputState& in = engine.input();
    // Flips y, which SDL counts from the top and the engine from the bottom: with a logical height
    // of 1920, 100 becomes 1820.
    auto logical = [this](float x, float yFromTop) { return Vector2(x, static_cast<float>(_logicalH) - yFromTop); };
    switch (e.type) {
        case SDL_QUIT: engine.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SendApplicationFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: engine.SendApplicationFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Repeated minimise events send a single pause.
                    if (!_minimized) {
                        _minimized = true;
                        engine.SendApplicationPause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // These events also come without a minimise before them, as when the window is
                    // first shown, so a resume is sent only to end a pause.
                    if (_minimized) {
                        _minimized = false;
                        engine.SendApplicationPause(false);
                    }
                    break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes from touches carry SDL_TOUCH_MOUSEID; the touch itself
            // arrives as a finger event.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _mouseDown = true;
            in.Push({InputEvent::Type::PointerDown, 0, logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        case SDL_MOUSEBUTTONUP:
            // The _mouseDown test drops a release whose press was not seen, so finger 0 is not
            // lifted without having been pressed.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            _mouseDown = false;
            in.Push({InputEvent::Type::PointerUp, 0, logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Vector2 p = logical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            in.Push({_mouseDown ? InputEvent::Type::PointerMove : InputEvent::Type::Hover, 0, p});
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its values with the opposite sign, so this gives both kinds
            // the same direction.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // The field that holds a position for pointer events carries the scroll amount here,
            // so it is not flipped by logical.
            in.Push({InputEvent::Type::Scroll, 0, Vector2(e.wheel.preciseX * dir, e.wheel.preciseY * dir)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = FingerFor(static_cast<int64_t>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            // A touch at (0.5, 0.25) of a 1080x1920 area becomes (540, 1920 - 480), which is (540,
            // 1440).
            Vector2 p = logical(e.tfinger.x * static_cast<float>(_logicalW), e.tfinger.y * static_cast<float>(_logicalH));
            InputEvent::Type t = e.type == SDL_FINGERDOWN   ? InputEvent::Type::PointerDown
                                 : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                          : InputEvent::Type::PointerMove;
            in.Push({t, id, p});
            // The id is given up only once its PointerUp is pushed; the next new touch may then
            // take it.
            if (e.type == SDL_FINGERUP) _fingers.erase(static_cast<int64_t>(e.tfinger.fingerId));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats the key down event while a key is held; only the first one goes on as
            // input.
            if (e.key.repeat) break;
            KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::None) break;
            InputEvent ev{e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, 0, Vector2(0)};
            ev.key = k;
            in.Push(ev);
            break;
        }
        default: break;
    }
}

}  // namespace engine
