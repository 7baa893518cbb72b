#pragma once
#include "engine/events/Multicast.h"
#include "framework/Events/EventChannelBaseSO.h"

class GameSceneSO;

// Scene-load requests: the scene, whether to show the loading overlay, whether to fade.
class LoadEventChannelSO : public EventChannelBaseSO {
public:
    ENGINE_TYPE_NAME("LoadEventChannelSO")
    engine::Multicast<GameSceneSO*, bool, bool> OnLoadingRequested;

    void RaiseEvent(GameSceneSO* locationToLoad, bool showLoadingScreen = false, bool showFade = false);
};
