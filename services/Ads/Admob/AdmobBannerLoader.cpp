/*
 * Wraps one banner view: creating, loading, showing, hiding and destroying it. LoadBanner creates
 * the view when none is held and leaves it hidden, so an ad appears only after ShowBanner. Load
 * results are passed to the owner through OnLoadSuccess and OnLoadFail, and the owner decides what
 * to show.
 */
#include "services/Ads/Admob/AdmobBannerLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "services/Ads/Admob/AdmobManager.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"

void AdmobBannerLoader::CreateBannerView(sdk::AdSize size, sdk::AdPosition position) {
    engine::Debug::Log("Creating banner view : " + _bannerAdUnitId);
    // One view at a time: the old one is destroyed before its pointer is overwritten.
    if (_bannerView) DestroyBanner();
    sdk::SafeCall("Banner view", [&] {
        _bannerView = sdk::SdkHost::Get().SecondNetwork().CreateBannerView(_bannerAdUnitId, size, position);
    });
    // No view came back, so there is nothing to wire; LoadBanner makes the same test.
    if (!_bannerView) return;
    engine::Ref<AdmobBannerLoader> self(this);
    // A raw pointer, because the handlers are stored in the view itself: a shared pointer captured
    // there would keep the view alive for good.
    auto view = _bannerView.get();
    view->OnBannerAdLoaded.Add([self, view] {
        if (!self) return;
        engine::Debug::Log("Banner view loaded an ad with response : " + view->GetResponseInfo().text);
        if (self->OnLoadSuccess) self->OnLoadSuccess();
    });
    view->OnBannerAdLoadFailed.Add([self](sdk::AdError e) {
        if (!self) return;
        engine::Debug::LogError("Banner view failed to load an ad with error : " + e.ToString());
        if (self->OnLoadFail) self->OnLoadFail();
    });
    view->OnAdPaid.Add([](sdk::AdValue v) {
        engine::Debug::LogF("Banner view paid {0} {1}.", v.Value, v.CurrencyCode);
        AdmobManager::LogAdRevenueAdmob(v, nullptr);
    });
    view->OnAdImpressionRecorded.Add([] { engine::Debug::Log("Banner view recorded an impression."); });
    view->OnAdClicked.Add([] { engine::Debug::Log("Banner view was clicked."); });
    view->OnAdFullScreenContentOpened.Add([] { engine::Debug::Log("Banner view full screen content opened."); });
    view->OnAdFullScreenContentClosed.Add([] { engine::Debug::Log("Banner view full screen content closed."); });
    engine::Debug::Log("Banner view created.");
}

void AdmobBannerLoader::LoadBanner(sdk::AdSize size, sdk::AdPosition position, bool isCollapsible) {
    // A view already held is kept for the new request, so its unit id stays the one it was created
    // with.
    if (!_bannerView) CreateBannerView(size, position);
    if (!_bannerView) return;
    sdk::AdRequest request;
    // Asks for a banner that opens large and can be folded down towards the bottom edge.
    if (isCollapsible) request.extras["collapsible"] = "bottom";
    engine::Debug::Log("Loading banner ad.");
    sdk::SafeCall("Banner load", [&] {
        _bannerView->LoadAd(request);
        // Hidden after each load, so reloading a visible banner needs another ShowBanner.
        _bannerView->Hide();
    });
}

void AdmobBannerLoader::ShowBanner() {
    engine::Debug::Log("Showing banner view.");
    if (_bannerView) sdk::SafeCall("Banner show", [&] { _bannerView->Show(); });
}

void AdmobBannerLoader::HideBanner() {
    engine::Debug::Log("Hiding banner view.");
    if (_bannerView) sdk::SafeCall("Banner hide", [&] { _bannerView->Hide(); });
}

void AdmobBannerLoader::DestroyBanner() {
    engine::Debug::Log("Destroying banner view.");
    if (_bannerView) sdk::SafeCall("Banner destroy", [&] { _bannerView->Destroy(); });
    // Emptied so that the next LoadBanner creates a new view instead of using a destroyed one.
    _bannerView.reset();
}

// The view is destroyed explicitly with the component, whether or not it is showing.
void AdmobBannerLoader::OnDestroy() {
    if (_bannerView) sdk::SafeCall("Banner destroy", [&] { _bannerView->Destroy(); });
    _bannerView.reset();
}
