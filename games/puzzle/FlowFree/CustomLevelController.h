#pragma once
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "games/puzzle/FlowFree/BoardManager.h"
#include "games/puzzle/FlowFree/LevelText.h"
#include "hub/Core/LevelController.h"

namespace MiniGames::FlowFree {

// The flow puzzle's play: builds the stored level, counts the player's level in
// the preferences, and chains won levels through the level-complete popup. No
// timer and no losing.
class CustomLevelController : public LevelController {
public:
    ENGINE_TYPE_NAME("MiniGames.FlowFree.CustomLevelController")
    static constexpr const char* KEY = "FlowFree_Level";

    std::string _source;  // the level text, one level a line
    engine::Ref<engine::Text> _levelTxt;
    engine::Ref<BoardManager> _boardManager;
    engine::Ref<VoidEventChannelSO> _onGameComplete;
    float _winDelay = 0.8f;  // the finished board stays in view before the popup

    // The level-complete popup's continue: the next level, wrapping past the last.
    void NextLevel();
    // The hint button.
    void ShowPath();

    int CurrentLevel() const { return _current; }
    const LevelText& Levels() const { return _levels; }

    void OnGameLoad() override;
    void OnGameReload() override;
    void OnGameStart() override {}
    void OnGameWin() override;
    void OnGameLose() override {}
    void OnGameQuit() override {}

protected:
    void Start() override;

private:
    void Build(int index);
    void ShowGameplay();
    engine::Routine IE_StartGame();
    engine::Routine IE_GameWin();

    LevelText _levels;
    int _current = 0;
    engine::Coroutine _win;
};

}  // namespace MiniGames::FlowFree
