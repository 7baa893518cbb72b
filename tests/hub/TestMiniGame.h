#pragma once
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "hub/Core/LevelController.h"

namespace engine {
class Scene;
}

// A tiny mini-game for the road tests: it shows the gameplay panel on load, and
// on a win takes a full-screen capture and shows the win panel after a short wait;
// on a loss it shows the lose panel.
class TestMiniGame : public LevelController {
public:
    ENGINE_TYPE_NAME("Tests.TestMiniGame")
    static constexpr const char* kScene = "Tests.MiniGame";
    static constexpr const char* kName = "Test Game";
    static inline std::vector<std::string> calls;

    void OnGameLoad() override;
    void OnGameReload() override;
    void OnGameStart() override { calls.push_back("start"); }
    void OnGameWin() override;
    void OnGameLose() override;
    void OnGameQuit() override { calls.push_back("quit"); }

    // Registers the scene and returns the catalogue record that opens it.
    static class MiniGameSO* Register();

private:
    engine::Routine IE_Show(bool win);
};
