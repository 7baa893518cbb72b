#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "hub/Panels/WinType.h"

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine
class AudioCueSO;
class GameController;
class PanelGameLose;
class PanelGameWin;
class PanelGameplay;
class VoidEventChannelSO;
namespace MiniGames {
class PopupComplete;
}

namespace games {

// What every mini-game scene holds besides its game: the camera, the game
// controller on the hub's channels, and the play panels in the game's look
// (gameplay bar, win, lose and the level-complete popup), registered in the
// scene's panel registry.
class MiniGameScene {
public:
    struct Panels {
        engine::GameObject* canvas = nullptr;
        engine::RectTransform* gameplayRoot = nullptr;  // the game's own HUD goes here, under the top bar
        PanelGameplay* gameplay = nullptr;
        PanelGameWin* win = nullptr;
        PanelGameLose* lose = nullptr;
        MiniGames::PopupComplete* complete = nullptr;
        VoidEventChannelSO* onGameComplete = nullptr;  // raise to open the level-complete popup
        VoidEventChannelSO* onGameContinue = nullptr;  // raised when it closes: build the next level
    };

    // An orthographic camera 19.2 units high (100 px a unit) over the background colour.
    static engine::GameObject* Camera(engine::Scene& scene, engine::Color background);
    static GameController* Controller(engine::Scene& scene);
    // Adds a game's own gameplay panel (a PanelGameplay subclass) to the panel's object.
    using GameplayPanelFactory = std::function<PanelGameplay*(engine::GameObject&)>;

    // The panels; the gameplay panel shows from the start, the others are hidden.
    // The level-complete popup is built for games that chain levels (chained = true).
    // Without a factory the gameplay panel is a plain PanelGameplay.
    static Panels BuildPanels(engine::Scene& scene, const std::string& title, bool chained,
                              const GameplayPanelFactory& gameplay = {});
    // A sound cue from a data file under assets/Resources (null when missing).
    static AudioCueSO* Cue(const std::string& path);
    // Plays a cue through the sound manager (nothing without one).
    static void Play(AudioCueSO* cue);
    // The cheers the level-complete popup picks from.
    static std::vector<MiniGames::WinType> Cheers();
};

}  // namespace games
