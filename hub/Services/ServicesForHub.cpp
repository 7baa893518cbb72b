/*
 * Forwards each hub request to the matching service singleton, looked up again at every call, so a
 * service may start or stop between calls. When the lookup gives null, actions do nothing, queries
 * give a neutral answer and interstitials still run their completion. Panel MREC calls go through
 * the ServiceHooks::Mrec hook, and some fall back to the ads manager. InstallForRun puts the one
 * instance behind HubServices::Get.
 */
#include "hub/Services/ServicesForHub.h"

#include "framework/BaseClasses/ServiceHooks.h"
#include "services/Ads/Admob/AdmobManager.h"
#include "services/Ads/AdsManager.h"
#include "services/Analytics/AnalyticsManager.h"
#include "services/Analytics/AppsFlyerManager.h"
#include "services/Rate/RateManager.h"
#include "services/RemoteConfig/RemoteConfigControl.h"

void ServicesForHub::LogEvent(const std::string& eventName, const std::string& paramName,
                              const std::string& paramValue) {
    if (auto* a = AnalyticsManager::Instance.get()) a->LogEvent(eventName, paramName, paramValue);
}

void ServicesForHub::ShowInterstitial(std::function<void()> done, const std::string& placement, bool ignoreCapping) {
    if (auto* ads = AdsManager::Instance.get()) {
        ads->ShowInterstitial(std::move(done), placement, ignoreCapping);
    } else if (done) {
        done();  // no ads running: the request still ends
    }
}

// With no ads manager onReward is dropped without being run, so a caller must not wait for it as
// it can for an interstitial's completion.
void ServicesForHub::ShowRewarded(std::function<void()> onReward, const std::string& placement) {
    if (auto* ads = AdsManager::Instance.get()) ads->ShowRewarded(std::move(onReward), placement);
}

void ServicesForHub::ShowAOA(bool isFirstTime) {
    if (auto* ads = AdsManager::Instance.get()) ads->ShowAOA(isFirstTime);
}

void ServicesForHub::ShowMRec(engine::Vector2 pixelPosition) {
    if (auto* ads = AdsManager::Instance.get()) ads->ShowMRec(pixelPosition);
}

void ServicesForHub::HideMRec() {
    if (auto* ads = AdsManager::Instance.get()) ads->HideMRec();
}

bool ServicesForHub::IsMrecLoaded() {
    auto* ads = AdsManager::Instance.get();
    return ads && ads->IsMrecLoaded();
}

void ServicesForHub::SetIsCanShowAOAWhenBackToGame(bool value) {
    if (auto* ads = AdsManager::Instance.get()) ads->SetIsCanShowAOAWhenBackToGame(value);
}

// Uses the hook alone: without one nothing is shown, even if the ads manager is running.
void ServicesForHub::ShowMREC(bool forced) {
    if (auto* m = ServiceHooks::Mrec.Get()) m->ShowMREC(forced);
}

void ServicesForHub::ShowMRECIgnoreCheck() {
    if (auto* m = ServiceHooks::Mrec.Get()) {
        // The hook is preferred and always called with forced set to true; the ads manager is
        // asked directly only when there is no hook.
        m->ShowMREC(true);
    } else if (auto* ads = AdsManager::Instance.get()) {
        ads->ShowMRec();
    }
}

// Chooses hook or ads manager in the same order as ShowMRECIgnoreCheck, so both act on the same
// target as long as the hook's presence has not changed.
void ServicesForHub::HideMREC() {
    if (auto* m = ServiceHooks::Mrec.Get()) {
        m->HideMREC();
    } else if (auto* ads = AdsManager::Instance.get()) {
        ads->HideMRec();
    }
}

void ServicesForHub::ShowBanner() {
    if (auto* ads = AdsManager::Instance.get()) ads->ShowBanner();
}

void ServicesForHub::HideBanner() {
    if (auto* ads = AdsManager::Instance.get()) ads->HideBanner();
}

nlohmann::json ServicesForHub::GetRemoteValue(int key) {
    // The null returned without a service reads the same as a missing key, so callers need one
    // check for both.
    if (auto* r = RemoteConfigControl::Instance.get()) return r->GetValue(key);
    return nullptr;
}

bool ServicesForHub::IsUserOrganic() { return AppsFlyerManager::IsUserOrganic(); }

void ServicesForHub::CheckShowRate() {
    if (auto* r = Orvane::Rate::RateManager::I()) r->CheckShowRate();
}

bool ServicesForHub::IsRateShowing() { return Orvane::Rate::RateManager::IsShowing(); }

bool ServicesForHub::AdmobIsCanShowInterstitial() {
    auto* a = AdmobManager::Instance.get();
    return a && a->IsCanShowInterstitial();
}

void ServicesForHub::AdmobShowInterstitial(std::function<void()> done, const std::string& placement) {
    if (auto* a = AdmobManager::Instance.get()) {
        a->ShowInterstitial(std::move(done), placement);
    } else if (done) {
        done();
    }
}

void ServicesForHub::InstallForRun() {
    // Built on the first call and kept until the program exits, which keeps the raw pointer held
    // by HubServices valid.
    static ServicesForHub instance;
    static bool linked = false;
    // The handler is added once only; a second one would raise OnRateHide twice for each closing
    // of the popup.
    if (!linked) {
        linked = true;
        // The result panels wait for the rate-me popup through the hub's own event.
        Orvane::Rate::RateManager::OnHide.Add([] { HubServices::OnRateHide.Raise(); });
    }
    // Outside the guard, so a later call puts this instance back if another had been installed.
    HubServices::Install(&instance);
}
