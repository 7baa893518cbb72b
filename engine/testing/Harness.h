#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"

namespace engine::testing {

// Drives the real frame loop with a manual clock for tests: fixed 1/60 s frames,
// a temporary data folder (removed afterwards), a fixed random seed, quiet logs
// and simulated input.
class Harness {
public:
    struct Options {
        std::filesystem::path dataDir;  // empty: a fresh temporary folder
        uint32_t seed = 12345;
        bool quietLog = true;
        bool keepDataDir = false;
        bool render = false;  // draw every frame into a headless software frame (pixel tests)
    };
    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Engine& engine() { return *_engine; }
    const std::filesystem::path& dataDir() const { return _dataDir; }
    float frameSeconds() const { return _dt; }

    void RunFrames(int n = 1);
    // Runs whole frames until at least the given real seconds have passed.
    void RunFor(float seconds);
    // Runs frames until the predicate holds; false if it did not within the limit.
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds = 10.0f);
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    // Pointer actions in screen pixels (origin bottom left); each runs the frames it needs.
    void Tap(Vector2 screen, int finger = 0);
    void Press(Vector2 screen, int finger = 0);
    void Move(Vector2 screen, int finger = 0);
    void Release(Vector2 screen, int finger = 0);
    void Drag(Vector2 from, Vector2 to, float seconds = 0.25f, int finger = 0);

    // Sends pause/focus/quit as the platform would.
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();

private:
    std::unique_ptr<Engine> _engine;
    std::filesystem::path _dataDir;
    bool _ownsDir = false;
    float _dt = 1.0f / 60.0f;
    bool _quiet = true;
};

}  // namespace engine::testing
