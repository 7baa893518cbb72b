#pragma once
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Events/LoadEventChannelSO.h"
#include "framework/Manager/Singleton.h"
#include "framework/SceneManagement/GameSceneSO.h"

// The loading scene: staged status texts, tips and a progress bar while the
// services start, the first-run age popup, an optional interstitial, then the hub.
// Its waits run in game time, so they stand still while start-up holds time at 0.
class MenuController : public Singleton<MenuController> {
public:
    ENGINE_TYPE_NAME("MenuController")
    static constexpr const char* KEY_FIRST_TIME = "MenuController_FIRSTTIME";
    // Development: go to the hub as soon as the managers have loaded.
    static inline bool SkipStages = false;

    engine::Ref<engine::Text> _tmpTopBar, _tmpTitleLoading, _tmpDesLoading;
    engine::Ref<engine::Image> _imgLoadingFill;
    engine::Ref<engine::GameObject> _popupAgeSelect, _popupLoading;
    engine::Ref<GameSceneSO> _nextScene, _managersScene;
    engine::Ref<LoadEventChannelSO> _loadEventChannelSO;
    engine::WiredEvent<> _onLoadManagerDone;
    std::vector<std::string> allTips;

    bool IsEnableMrecLoading();
    bool IsEnableInterLoading();
    std::string GetTip();
    void ClosePopupSelectAge();
    void CloseSelectAgeAndShowAOA();
    bool HasRequestedHub() const { return _requestedHub; }

protected:
    void Start() override;

private:
    engine::Routine IE_FirstStage();
    engine::Routine IE_AfterAge();
    engine::Routine IE_AfterAd();
    engine::Routine IE_StatusLater(std::string text, float seconds);
    void SetTip();
    void FillBar(float seconds);
    void LoadToGame();
    bool RemoteBool(int organicKey, int paidKey);

    engine::TweenPtr _barTween;
    std::string _currentTip;
    bool _managersLoaded = false;
    bool _requestedHub = false;
    bool _waitingForManagers = false;
};
