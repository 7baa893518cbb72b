#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "framework/Events/BoolEventChannelSO.h"
#include "framework/Events/IntEventChannelSO.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "framework/Manager/Singleton.h"
#include "hub/Capture/CaptureRegion.h"
#include "hub/WebCam/WebCam.h"

// One per mini-game scene: forwards the game-state channels to the scene's
// LevelController, logs the play events after each operation, keeps the list of
// games played before, freezes game time on pause, brings the camera feed up,
// draws a random theme and takes the captures the win panel shows.
class GameController : public Singleton<GameController> {
public:
    ENGINE_TYPE_NAME("GameController")
    static constexpr const char* KEY_PASSED_LEVELS = "passed_levels";

    engine::Ref<WebCam> _webCam;
    std::vector<engine::Ref<engine::Transform>> _capturePoints;
    bool _randomThemes = false;
    int _themeCount = 0;
    engine::Ref<IntEventChannelSO> _onThemeChanged;
    engine::Ref<VoidEventChannelSO> _onGameLoad, _onGameStart, _onGameWin, _onGameLose, _onGameRevive, _onGameReload,
        _onGameQuit;
    engine::Ref<BoolEventChannelSO> _onGamePaused;
    engine::Ref<BoolEventChannelSO> _onWebCamChanged;

    void CaptureAtPoint(int index, float delay);
    void Capture(engine::Transform* point, float delay);
    void Capture(float heightRatio, float delay);
    void CaptureFullScreen(float heightRatio, float delay);

    // The current mini-game's name (empty without one) and as events carry it.
    static std::string GameName();

    // Reads the screen region into a new texture (transparent where the region
    // leaves the screen). Valid at the end of a frame.
    static std::shared_ptr<engine::Texture2D> ReadScreen(const CaptureRegion& region);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameLoad();
    void OnGameReload();
    void OnGameStart();
    void OnGameWin();
    void OnGameLose();
    void OnGameRevive();
    void OnGameQuit();
    void OnGamePaused(bool isPaused);
    void EnableWebCam(bool disabled);
    void ReplayBookkeeping();
    void LogPlayEvent(const char* eventName);

    engine::Routine IE_EnableWebCam();
    engine::Routine IE_CaptureBand(engine::Ref<engine::Transform> point, float delay);
    engine::Routine IE_Capture(int kind, float heightRatio, float delay);
    void HandToWinPanel(std::shared_ptr<engine::Texture2D> texture);
};
