/*
 * Drives the bottom native ad through an Android plugin object. On Android, Awake creates that
 * object, and the plugin's JSON events are posted to the main thread before OnAdEvent handles
 * them. Remote settings go to the banner view at Start and again after each config fetch. Calls to
 * the plugin go through CallPlugin, which does nothing while no plugin object exists, so the rest
 * of the class needs no platform checks.
 */
#include "services/Ads/Native/NativeBannerController.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Debug.h"
#include "services/Ads/Admob/AdmobManager.h"
#include "services/Ads/Native/AdEventData.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/sdk/LocalAndroidBridge.h"
#include "services/sdk/MainThreadQueue.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"

void NativeBannerController::Awake() {
    I.Reset(this);
    auto& bridge = sdk::SdkHost::Get().Bridge();
    // A failed platform query counts as "not Android". AdManager then stays null and later plugin
    // calls are skipped.
    if (!sdk::SafeCallOr("Bridge.IsAndroid", false, [&] { return bridge.IsAndroid(); })) return;
    engine::Ref<NativeBannerController> self(this);
    sdk::SafeCall("Native overlay set-up", [&] {
        Activity = bridge.CurrentActivity();
        AdManager = bridge.NewObject(sdk::LocalAndroidBridge::NativeOverlayClass, [self](const std::string& text) {
            // The plugin answers from its own thread.
            sdk::MainThreadQueue::Get().Post([self, text] {
                // The controller may be destroyed between the post and this run, so the reference
                // is tested here, on the main thread.
                if (self) self->OnAdEvent(text);
            });
        });
    });
    CallPlugin("setupLayout");
}

void NativeBannerController::Start() { ReadRemote(); }
void NativeBannerController::OnEnable() { RemoteConfigControl::OnFetchDone.Add(this, &NativeBannerController::ReadRemote); }
void NativeBannerController::OnDisable() {
    RemoteConfigControl::OnFetchDone.Remove(this, &NativeBannerController::ReadRemote);
}
void NativeBannerController::OnDestroy() {
    // Clears the shared reference only if it still points here, so destroying an older instance
    // does not unregister a newer one.
    if (I.get() == this) I.Reset();
}

void NativeBannerController::ReadRemote() {
    auto* view = _nativeAdsBannerView.get();
    if (!view) return;
    view->Init(RemoteConfigControl::String(EnumRemoteVariable::BANNER_NATIVE_AD_UNIT_ID),
               RemoteConfigControl::Bool(EnumRemoteVariable::banner_native_on_off),
               RemoteConfigControl::Double(EnumRemoteVariable::banner_native_size),
               RemoteConfigControl::Long(EnumRemoteVariable::banner_native_refresh_time),
               RemoteConfigControl::Long(EnumRemoteVariable::banner_native_time_capping));
}

void NativeBannerController::CallPlugin(const std::string& method, nlohmann::json args) {
    if (!AdManager) return;
    // The activity entry comes first, then the caller's arguments in order: [5, true] is sent as
    // ["currentActivity", 5, true].
    nlohmann::json full = nlohmann::json::array({"currentActivity"});
    for (auto& a : args) full.push_back(a);
    sdk::SafeCall(("Native overlay " + method).c_str(), [&] { AdManager->Call(method, full); });
}

void NativeBannerController::ShowNativeBanner() {
    // The view's active state is also what OnAdEvent reads when an ad finishes loading.
    if (auto* v = _nativeAdsBannerView.get()) v->gameObject()->SetActive(true);
    if (auto* z = _nativeBannerZone.get()) z->SetActive(true);
    CallPlugin("showNativeAd");
}

void NativeBannerController::HideNativeBanner() {
    if (auto* v = _nativeAdsBannerView.get()) v->gameObject()->SetActive(false);
    if (auto* z = _nativeBannerZone.get()) z->SetActive(false);
    CallPlugin("hideNativeAd");
}

void NativeBannerController::OnAdEvent(const std::string& json) {
    engine::Debug::Log("OnAdEvent:" + json);
    std::string error;
    auto ev = AdEventData::Parse(json, &error);
    if (!ev) {
        engine::Debug::LogError("Failed to parse ad event JSON: " + error);
        return;
    }
    auto* view = _nativeAdsBannerView.get();
    if (ev->eventName == "AdLoaded") {
        // A load can finish after the banner was hidden, so the hide is sent again.
        if (!view || !view->gameObject()->activeInHierarchy()) HideNativeBanner();
    } else if (ev->eventName == "AdClicked") {
        if (!view) return;
        view->ZoneUpdate(false);
        // The zone comes back after the capping time, for example 30 seconds for a value of 30,
        // but only if the view counts as active.
        if (view->IsNativeBannerActive())
            StartCoroutine(IE_RestoreZone(static_cast<float>(view->BannerNativeTimeCapping())));
    } else if (ev->eventName == "PaidEvent") {
        AdmobManager::LogAdRevenueAdmob(sdk::AdValue{ev->valueMicros, ev->currencyCode, ev->precisionType}, nullptr);
    }
}

engine::Routine NativeBannerController::IE_RestoreZone(float seconds) {
    // Real time is used, so a game paused through its time scale does not prolong the wait.
    co_await engine::WaitForSecondsRealtime(seconds);
    // The view is looked up again because it may have been destroyed during the wait.
    if (auto* view = _nativeAdsBannerView.get()) view->ZoneUpdate(true);
}
