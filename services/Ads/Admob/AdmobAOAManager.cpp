/*
 * Keeps one app-open ad loaded and shows it on request while it is fresh. LoadAd drops the held ad
 * and asks the network for another; the answer goes through the main-thread queue, where the ad is
 * stored, given an expiry time and wired to its events. Closing the ad loads the next one, so the
 * cycle goes on by itself after a first LoadAd.
 */
#include "services/Ads/Admob/AdmobAOAManager.h"

#include "engine/core/Debug.h"
#include "services/Ads/Admob/AdmobManager.h"
#include "services/Ads/AdsManager.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/sdk/MainThreadQueue.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"

void AdmobAOAManager::Awake() { I.Reset(this); }
void AdmobAOAManager::OnDestroy() {
    if (I.get() == this) I.Reset();
}

void AdmobAOAManager::LoadAd() {
    // The old ad is destroyed before the request, so IsReadyToShow is false until the new one
    // arrives.
    if (_appOpenAd) sdk::SafeCall("App open destroy", [&] { _appOpenAd->Destroy(); });
    _appOpenAd.reset();
    engine::Debug::Log("Loading app open ad.");
    engine::Ref<AdmobAOAManager> self(this);
    sdk::SafeCall("App open load", [&] {
        sdk::SdkHost::Get().SecondNetwork().LoadAppOpenAd(
            RemoteConfigControl::String(EnumRemoteVariable::OPEN_AD_UNIT_ID), {},
            [self](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> error) {
                // The members are touched only from the queue, and self is tested there because
                // the manager may be gone by then.
                sdk::MainThreadQueue::Get().Post([self, ad, error] {
                    if (!self) return;
                    // A failed load leaves the manager without an ad and schedules no retry here.
                    if (error) {
                        engine::Debug::LogError("App open ad failed to load an ad with error : " + error->ToString());
                        return;
                    }
                    if (!ad) {
                        engine::Debug::LogError(
                            "Unexpected error: App open ad load event fired with  null ad and null error.");
                        return;
                    }
                    engine::Debug::Log("App open ad loaded with response : " + ad->GetResponseInfo().text);
                    self->_appOpenAd = ad;
                    // Counted from the arrival, not from the request: an ad stored at 10:00 is
                    // fresh until just before 14:00.
                    self->_expireTime = engine::DateTime::Now().AddHours(TIMEOUT_HOURS);
                    self->Register(ad);
                });
            });
    });
}

bool AdmobAOAManager::IsReadyToShow() const {
    if (!_appOpenAd || !_expireTime) return false;
    bool can = sdk::SafeCallOr("App open state", false, [&] { return _appOpenAd->CanShowAd(); });
    // Both must hold: the network can still show the ad and its time is not up.
    return can && engine::DateTime::Now() < *_expireTime;
}

void AdmobAOAManager::ShowAd() {
    if (IsReadyToShow()) {
        engine::Debug::Log("Showing app open ad.");
        sdk::SafeCall("App open show", [&] { _appOpenAd->Show(); });
    } else {
        engine::Debug::LogError("App open ad is not ready yet.");
    }
}

void AdmobAOAManager::Register(const std::shared_ptr<sdk::FullScreenAd>& ad) {
    // The handlers live in the ad, which can outlast this manager, so they hold a Ref and not a
    // bare this.
    engine::Ref<AdmobAOAManager> self(this);
    ad->OnAdPaid.Add([](sdk::AdValue v) {
        engine::Debug::LogF("App open ad paid {0} {1}.", v.Value, v.CurrencyCode);
        AdmobManager::LogAdRevenueAdmob(v, nullptr);
    });
    ad->OnAdImpressionRecorded.Add([] { engine::Debug::Log("App open ad recorded an impression."); });
    ad->OnAdClicked.Add([] { engine::Debug::Log("App open ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add([] { engine::Debug::Log("App open ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed.Add([self] {
        engine::Debug::Log("App open ad full screen content closed.");
        if (!self) return;
        // A closed ad is spent, so its replacement is requested at once.
        self->LoadAd();
        // The closing time goes to AdsManager, if there is one, and not into this class.
        if (auto* ads = AdsManager::Instance.get()) ads->TimeCloseAOA = engine::DateTime::Now();
    });
    ad->OnAdFullScreenContentFailed.Add([](sdk::AdError e) {
        engine::Debug::LogError("App open ad failed to open full screen content with error : " + e.ToString());
    });
}
