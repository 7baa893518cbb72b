/*
 * Polls the network state each frame and switches the panel and the game's time scale when it
 * changes. Update decides, OnShow and OnHide act, and _isShow keeps Update from repeating them.
 * The button only opens the system's Wi-Fi screen; the panel stays until Update sees a network
 * again.
 */
#include "services/NoInternet/PanelNoInternet.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "services/Ads/AdsManager.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/sdk/SdkHost.h"

void PanelNoInternet::Awake() {
    if (_btnOk) _btnOk->onClick.AddListener(this, &PanelNoInternet::OnBtnOkClicked);
}

void PanelNoInternet::Update() {
    auto reach = engine::Application::internetReachability();
    if (!_isShow) {
        // Both conditions are needed: with the flag false, a lost network leaves the game running.
        if (reach == engine::NetworkReachability::NotReachable &&
            RemoteConfigControl::Bool(EnumRemoteVariable::offline_play_on_off))
            OnShow();
    } else if (reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
               reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        OnHide();
    }
}

void PanelNoInternet::OnShow() {
    if (_content) _content->SetActive(true);
    _isShow = true;
    engine::Time::set_timeScale(0.0f);
}

void PanelNoInternet::OnHide() {
    _isShow = false;
    if (_content) _content->SetActive(false);
    engine::Time::set_timeScale(1.0f);
    // Ads get another chance to start now that a network is reachable.
    if (auto* ads = AdsManager::Instance.get()) ads->TryToReInit();
}

void PanelNoInternet::OnBtnOkClicked() {
    // Declared outside the try so that Dispose still runs when startActivity throws.
    std::shared_ptr<sdk::AndroidJavaObject> activity;
    try {
        auto& bridge = sdk::SdkHost::Get().Bridge();
        activity = bridge.CurrentActivity();
        nlohmann::json intent = {{"class", "android.content.Intent"}, {"action", "android.settings.WIFI_SETTINGS"}};
        if (activity) activity->Call("startActivity", nlohmann::json::array({intent}));
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Exception: ") + ex.what());
    }
    try {
        if (activity) activity->Dispose();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Exception: ") + ex.what());
    }
}
