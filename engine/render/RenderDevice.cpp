/*
 * Keeps a table from serial number to live SDL renderer and remembers which serial is current.
 * Serials count up from 1 and are not reused, so one kept from a destroyed renderer cannot match a
 * newer one; 0 stands for none.
 */
#include "engine/render/RenderDevice.h"

#include <unordered_map>

namespace engine {

namespace {
// Never destroyed: cached textures held by other statics ask it while the program exits.
std::unordered_map<uint64_t, SDL_Renderer*>& Live() {
    static auto* live = new std::unordered_map<uint64_t, SDL_Renderer*>();
    return *live;
}
uint64_t g_next = 1;
uint64_t g_current = 0;
}  // namespace

uint64_t RenderDevice::Register(SDL_Renderer* renderer) {
    uint64_t s = g_next++;
    Live()[s] = renderer;
    return s;
}

void RenderDevice::Unregister(uint64_t serial) {
    Live().erase(serial);
    if (g_current == serial) g_current = 0;
}

bool RenderDevice::IsAlive(uint64_t serial) { return serial != 0 && Live().count(serial) != 0; }

SDL_Renderer* RenderDevice::Current() {
    auto it = Live().find(g_current);
    return it == Live().end() ? nullptr : it->second;
}

uint64_t RenderDevice::CurrentSerial() { return IsAlive(g_current) ? g_current : 0; }

// The serial is not checked here; Current and CurrentSerial look it up on each call.
void RenderDevice::SetCurrent(uint64_t serial) { g_current = serial; }

}  // namespace engine
