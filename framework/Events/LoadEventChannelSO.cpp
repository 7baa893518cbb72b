/*
 * Forwards a scene-load request to the channel's subscribers.
 */
#include "framework/Events/LoadEventChannelSO.h"

#include "engine/core/Debug.h"

void LoadEventChannelSO::RaiseEvent(GameSceneSO* locationToLoad, bool showLoadingScreen, bool showFade) {
    if (OnLoadingRequested) {
        OnLoadingRequested.Raise(locationToLoad, showLoadingScreen, showFade);
    } else {
        // The request is not queued, so a loader that subscribes later will not receive it.
        engine::Debug::LogWarning(
            "A Scene loading was requested, but nobody picked it up. Check why there is no SceneLoader already "
            "present, and make sure it's listening on this Load Event channel.");
    }
}
