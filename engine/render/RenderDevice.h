#pragma once
#include <cstdint>

struct SDL_Renderer;

namespace engine {

// The SDL renderers that are alive, each with a serial number, so that a texture
// uploaded to one renderer knows when it must upload again (tests make a fresh
// renderer per engine context, and SDL frees a renderer's textures with it).
class RenderDevice {
public:
    static uint64_t Register(SDL_Renderer* renderer);
    static void Unregister(uint64_t serial);
    static bool IsAlive(uint64_t serial);
    // The renderer of the current engine context (null when it renders nothing).
    static SDL_Renderer* Current();
    static uint64_t CurrentSerial();
    static void SetCurrent(uint64_t serial);
};

}  // namespace engine
