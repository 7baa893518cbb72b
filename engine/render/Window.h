#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/EngineSystem.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

// The desktop window: portrait, sized to fit the desktop, and its events fed into
// the engine at the start of each frame. The mouse is finger 0, real touches are
// fingers from 1, Escape is the phone's back key; focus and minimise reach the
// behaviours as application focus and pause; closing the window quits.
class Window : public EngineSystem {
public:
    ~Window() override;
    bool Open(const std::string& title, int logicalWidth, int logicalHeight);
    void Close();
    bool isOpen() const { return _window != nullptr; }
    SDL_Window* native() const { return _window; }

    // Turns one SDL event into engine input or application state. Mouse positions
    // are logical pixels from the top (the renderer scales them); touches are
    // 0..1 of the logical area.
    void Translate(const SDL_Event& e, Engine& engine);

    void BeginFrame() override;
    void Shutdown() override { Close(); }
    int Order() const override { return -1000; }

private:
    int FingerFor(int64_t sdlFinger, bool allocate);
    SDL_Window* _window = nullptr;
    int _logicalW = 1080, _logicalH = 1920;
    bool _mouseDown = false;
    bool _minimized = false;
    std::unordered_map<int64_t, int> _fingers;
    bool _videoStarted = false;
};

}  // namespace engine
