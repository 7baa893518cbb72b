/*
 * Starts the attribution SDK, forwards events and revenue to it, and turns its conversion data
 * into a stored organic or paid decision. Init registers the listener, whose answers are queued
 * onto the main thread. The first valid conversion answer settles the decision if none is stored,
 * goes on to the native banner view and then raises OnInitDone. The decision lives in the save
 * store, so it outlasts both the instance and the launch.
 */
#include "services/Analytics/AppsFlyerManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/persist/SaveStore.h"
#include "services/Ads/Native/NativeBannerController.h"
#include "services/Analytics/OrganicDecision.h"
#include "services/sdk/MainThreadQueue.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"
#include "services/sdk/ServicesSettings.h"

// Until a decision is stored, the user counts as organic, so ByUser picks the organic key.
bool AppsFlyerManager::IsUserOrganic() { return engine::SaveStore::Default().Load<bool>("AppsFlyerManager_IsUserOrganic", true); }
void AppsFlyerManager::SetIsUserOrganic(bool v) { engine::SaveStore::Default().Save("AppsFlyerManager_IsUserOrganic", v); }
bool AppsFlyerManager::IsCheckedUserOrganic() {
    return engine::SaveStore::Default().Load<bool>("AppsFlyerManager_IsCheckedUserOrganic", false);
}
void AppsFlyerManager::SetIsCheckedUserOrganic(bool v) {
    engine::SaveStore::Default().Save("AppsFlyerManager_IsCheckedUserOrganic", v);
}

void AppsFlyerManager::Awake() {
    Instance.Reset(this);
    // A key already set on the component takes precedence over the settings.
    if (devKey.empty()) devKey = sdk::ServicesSettings::Current().attribution.devKey;
}

void AppsFlyerManager::OnDestroy() {
    if (Instance.get() == this) Instance.Reset();
}

void AppsFlyerManager::Init() {
    // One start per instance: a second call must not register another listener.
    if (_sdkStarted) return;
    _sdkStarted = true;
    engine::Ref<AppsFlyerManager> self(this);
    // Call-backs may come from the SDK's threads: each is brought onto the main thread.
    auto onMain = [self](void (AppsFlyerManager::*member)(const std::string&)) {
        // This part runs on the SDK's thread. The text is captured by value because the reference
        // may no longer be valid when the queue runs the inner function.
        return [self, member](const std::string& text) {
            sdk::MainThreadQueue::Get().Post([self, member, text] {
                // Drops the answer if the manager was destroyed while it waited in the queue.
                if (self) (self.get()->*member)(text);
            });
        };
    };
    sdk::ConversionListener listener;
    listener.onConversionDataSuccess = onMain(&AppsFlyerManager::onConversionDataSuccess);
    listener.onConversionDataFail = onMain(&AppsFlyerManager::onConversionDataFail);
    listener.onAppOpenAttribution = onMain(&AppsFlyerManager::onAppOpenAttribution);
    listener.onAppOpenAttributionFailure = onMain(&AppsFlyerManager::onAppOpenAttributionFailure);
    sdk::SafeCall("AppsFlyer init", [&] {
        auto& a = sdk::SdkHost::Get().Attribution();
        // The SDK needs its key, app identifier and listener before it is started.
        a.InitSDK(devKey, engine::Application::identifier(), std::move(listener));
        a.StartSDK();
    });
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    // Later answers are ignored once a valid one has been handled.
    if (_isInitialized) return;
    sdk::SafeCall("AppsFlyer log", [&] {
        sdk::SdkHost::Get().Attribution().AFLog("onConversionDataSuccess", conversionData);
    });
    std::string error;
    auto data = OrganicDecision::Parse(conversionData, &error);
    if (!data) {
        // Damaged data decides nothing: the decision stays open for a later answer.
        engine::Debug::LogError("[AppsFlyerManager] Conversion data is not valid JSON: " + error);
        return;
    }
    // Set only after parsing succeeds; setting it earlier would let one damaged answer block the
    // valid one after it.
    _isInitialized = true;
    engine::Debug::Log("[AppsFlyerManager] Conversion Data: " + data->dump());
    // The stored flag keeps the first decision across launches: a user saved as paid stays paid
    // even if later data lacks a media source.
    if (!IsCheckedUserOrganic()) {
        SetIsCheckedUserOrganic(true);
        SetIsUserOrganic(OrganicDecision::IsOrganic(*data));
    }
    // The view gets the raw text, since it keeps its own copy of the decision.
    if (auto* native = NativeBannerController::I.get())
        if (auto* view = native->NativeAdsBannerView()) view->SetConversionData(conversionData);
    // Raised after the decision is stored, so listeners can already rely on IsUserOrganic and
    // ByUser.
    OnInitDone.Raise();
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    sdk::SafeCall("AppsFlyer log", [&] { sdk::SdkHost::Get().Attribution().AFLog("onConversionDataFail", error); });
}
void AppsFlyerManager::onAppOpenAttribution(const std::string& data) {
    sdk::SafeCall("AppsFlyer log", [&] { sdk::SdkHost::Get().Attribution().AFLog("onAppOpenAttribution", data); });
}
void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    sdk::SafeCall("AppsFlyer log",
                  [&] { sdk::SdkHost::Get().Attribution().AFLog("onAppOpenAttributionFailure", error); });
}

void AppsFlyerManager::SendEvent(const std::string& name) {
    sdk::SafeCall("AppsFlyer event", [&] { sdk::SdkHost::Get().Attribution().SendEvent(name, {}); });
}

void AppsFlyerManager::LogAdRevenue(const sdk::AdRevenueData& data, const std::map<std::string, std::string>& extra) {
    sdk::SafeCall("AppsFlyer ad revenue", [&] { sdk::SdkHost::Get().Attribution().LogAdRevenue(data, extra); });
}

std::string AppsFlyerManager::DeviceId() {
    // An empty string stands for an id that could not be read.
    return sdk::SafeCallOr("AppsFlyer device id", std::string(),
                           [] { return sdk::SdkHost::Get().Attribution().GetAppsFlyerId(); });
}
