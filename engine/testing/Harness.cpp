/*
 * Builds an engine for tests and advances it only through calls made here, passing the same _dt to
 * each frame. The pointer methods hand input to InputSimulator and then run frames so that the
 * engine takes it in, while Pause, Focus and Quit call the engine without running a frame. The
 * shared SaveStore is reset before the engine is made and again after it is gone, so one harness
 * does not pass its store on to the next.
 */
#include "engine/testing/Harness.h"

#include <atomic>
#include <cmath>
#include <random>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/persist/SaveStore.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {

namespace {
std::filesystem::path MakeTempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 1000; ++i) {
        auto p = base / ("merrow-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // True only if this call made the folder; a name already in use moves on to the next
        // counter value.
        if (std::filesystem::create_directory(p, ec)) return p;
    }
    return base;
}
}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options o) {
    _quiet = o.quietLog;
    if (_quiet) Debug::SetConsoleLevel(LogLevel::Error);
    if (o.dataDir.empty()) {
        _dataDir = MakeTempDir();
        _ownsDir = !o.keepDataDir;
    } else {
        // _ownsDir stays false here, so the destructor leaves a caller's folder in place.
        _dataDir = o.dataDir;
    }
    SaveStore::ResetShared();
    EngineConfig cfg;
    cfg.dataDir = _dataDir;
    cfg.headless = true;
    cfg.fast = true;
    cfg.randomSeed = o.seed;
    _engine = std::make_unique<Engine>(cfg);
    if (o.render) _engine->GetSystem<RenderSystem>().OpenHeadless();
}

Harness::~Harness() {
    // The engine goes before its folder, so that its shutdown does not find the folder already
    // removed.
    _engine.reset();
    SaveStore::ResetShared();
    if (_ownsDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
    if (_quiet) Debug::SetConsoleLevel(LogLevel::Info);
}

void Harness::RunFrames(int n) {
    for (int i = 0; i < n; ++i) _engine->Frame(_dt);
}

void Harness::RunFor(float seconds) {
    // The small subtraction absorbs float error: 0.5 s should take 30 frames, but a quotient of
    // 30.000002 would round up to 31.
    int frames = static_cast<int>(std::ceil(seconds / _dt - 1e-4));
    RunFrames(std::max(1, frames));
}

bool Harness::RunUntil(const std::function<bool()>& pred, float maxSeconds) {
    int limit = static_cast<int>(maxSeconds / _dt) + 1;
    for (int i = 0; i < limit; ++i) {
        // Tested before each frame, so a condition that already holds costs no frame; the last
        // frame's result is tested after the loop.
        if (pred()) return true;
        _engine->Frame(_dt);
    }
    return pred();
}

Scene* Harness::LoadScene(const std::string& name, LoadSceneMode mode) { return SceneManager::LoadScene(name, mode); }

void Harness::Tap(Vector2 p, int f) {
    InputSimulator::Press(p, f);
    // Press and release get a frame each, so the engine sees the finger down before it goes up.
    RunFrames(1);
    InputSimulator::Release(p, f);
    RunFrames(1);
}
void Harness::Press(Vector2 p, int f) {
    InputSimulator::Press(p, f);
    RunFrames(1);
}
void Harness::Move(Vector2 p, int f) {
    InputSimulator::Move(p, f);
    RunFrames(1);
}
void Harness::Release(Vector2 p, int f) {
    InputSimulator::Release(p, f);
    RunFrames(1);
}
void Harness::Drag(Vector2 from, Vector2 to, float seconds, int f) {
    Press(from, f);
    // One move per frame, about 15 for the default 0.25 s. At least two are made even for a zero
    // duration, and the last one aims at the end point.
    int steps = std::max(2, static_cast<int>(seconds / _dt));
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), f);
    Release(to, f);
}

void Harness::Pause(bool paused) { _engine->SendApplicationPause(paused); }
void Harness::Focus(bool focused) { _engine->SendApplicationFocus(focused); }
void Harness::Quit() { _engine->SendApplicationQuit(); }

}  // namespace engine::testing
