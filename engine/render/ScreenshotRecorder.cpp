/*
 * Checks at each frame's end whether a shot is due; an empty folder means stopped.
 */
#include "engine/render/ScreenshotRecorder.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void ScreenshotRecorder::Start(double intervalSeconds, std::string folder) {
    _interval = intervalSeconds > 0 ? intervalSeconds : 0.0;
    _folder = std::move(folder);
    _next = Engine::Current().time().unscaledTime;
}

void ScreenshotRecorder::EndFrame() {
    if (_folder.empty()) return;
    RenderSystem* rs = RenderSystem::Find();
    if (!rs || !rs->isOpen() || rs->framesRendered() == 0) return;
    double now = Engine::Current().time().unscaledTime;
    if (now + 1e-9 < _next) return;
    auto path = std::filesystem::path(_folder) / fmt::format("frame_{:05d}.png", _written + 1);
    // A failed write keeps its number for the next try, which still waits for the next due time.
    if (rs->SaveScreenshot(path.string())) ++_written;
    _next += _interval;
    // With interval 1, due 5 and now 8.5, 6 has passed, so 9.5 is next.
    if (_next <= now) _next = now + _interval;  // never fall behind by more than one shot
}

}  // namespace engine
