/*
 * Runs the bottom zone as a small state machine shared by a coroutine and two event handlers.
 * _isShow says the zone is wanted, and _bottomMrecShown says the single MREC view is currently
 * this zone's. Handlers stop the coroutine before changing what is displayed, so a pending wait
 * can't later undo their choice.
 */
#include "services/Ads/MrecBannerController.h"

#include "engine/async/Awaitables.h"
#include "engine/render/Screen.h"
#include "framework/SceneManagement/LoadingScreenManager.h"
#include "services/Ads/AdsManager.h"
#include "services/Ads/Native/NativeBannerController.h"
#include "services/Analytics/AppsFlyerManager.h"
#include "services/RemoteConfig/RemoteConfigControl.h"

using R = EnumRemoteVariable;

void MrecBannerController::Awake() { I.Reset(this); }

void MrecBannerController::OnDestroy() {
    // Another instance may have replaced this one in I; its reference must stay.
    if (I.get() == this) I.Reset();
}

void MrecBannerController::Start() {
    if (!_mrecBannerRect) return;
    float mrecHeight = AdsManager::Instance ? AdsManager::Instance->GetMRecPixelSize().y : 0.0f;
    float canvasHeight = _canvasRect ? _canvasRect->rect().height : static_cast<float>(engine::Screen::height());
    // Converts the MREC height from screen pixels to canvas units and adds 150. With 750 px on a
    // 2400 px screen and a 1920 unit canvas: 750 * 1920 / 2400 + 150 = 750, and the anchored y
    // becomes 375. Without an AdsManager the height is just 150.
    float height = mrecHeight * canvasHeight / static_cast<float>(engine::Screen::height()) + 150.0f;
    _mrecBannerRect->set_sizeDelta({_mrecBannerRect->sizeDelta().x, height});
    _mrecBannerRect->set_anchoredPosition({_mrecBannerRect->anchoredPosition().x, height * 0.5f});
}

void MrecBannerController::OnEnable() {
    AdsManager::OnShowMREC.Add(this, &MrecBannerController::OnShowMREC);
    LoadingScreenManager::OnLoad.Add(this, &MrecBannerController::OnLoadingOverlay);
}

void MrecBannerController::OnDisable() {
    AdsManager::OnShowMREC.Remove(this, &MrecBannerController::OnShowMREC);
    LoadingScreenManager::OnLoad.Remove(this, &MrecBannerController::OnLoadingOverlay);
}

void MrecBannerController::ShowBanner() {
    if (AdsManager::IsRemoveAds()) return;
    _isShow = true;
    // Ends a cycle left from an earlier call, so two never alternate the same view.
    StopAllCoroutines();
    bool cycle = RemoteConfigControl::Bool(AppsFlyerManager::ByUser(R::mrec_banner_on_off_user_organic, R::mrec_banner_on_off_user_paid));
    if (cycle)
        StartCoroutine(IE_Cycle());
    else
        ShowNative();
}

void MrecBannerController::ShowSmallBanner() {
    if (AdsManager::IsRemoveAds()) return;
    _isShow = true;
    ShowNative();
}

void MrecBannerController::HideBanner() {
    // Cleared first, so later overlay and MREC events are ignored until the zone is shown again.
    _isShow = false;
    StopAllCoroutines();
    HideBottomMrec();
    SetZone(false);
    HideNative();
}

// Leaves the cycle running: its pending wait still ends by showing the native banner, and the MREC
// can return on a later pass.
void MrecBannerController::CollapseOnClick() {
    HideBottomMrec();
    SetZone(false);
}

// With an auto-close of 10 s and a refresh of 20 s, a loaded MREC shows for 10 s, then the native
// banner for 20 s. Both periods are read again on each pass, so changed remote values apply
// without a restart.
engine::Routine MrecBannerController::IE_Cycle() {
    while (true) {
        auto* ads = AdsManager::Instance.get();
        // While IsMrecShow is set the view is in use elsewhere, so this pass only waits.
        if (ads && !ads->IsMrecShow) {
            if (ads->IsMrecLoaded()) {
                ads->ShowMRecBottomDirect();
                _bottomMrecShown = true;
                SetZone(true);
                HideNative();
                co_await engine::WaitForSecondsRealtime(static_cast<float>(RemoteConfigControl::Long(R::time_auto_close_mrec_banner)));
                HideBottomMrec();
                SetZone(false);
                ShowNative();
            } else {
                // No ad is ready: ask for a new view and let the native banner fill the zone until
                // the next pass tests again.
                ads->CreateMRec();
                SetZone(false);
                ShowNative();
            }
        }
        co_await engine::WaitForSecondsRealtime(static_cast<float>(RemoteConfigControl::Long(R::time_refresh_mrec_banner)));
    }
}

void MrecBannerController::OnShowMREC() {
    if (!_isShow) return;
    StopAllCoroutines();
    // The one MREC view has moved to the panel: it is no longer the bottom one.
    _bottomMrecShown = false;
    SetZone(false);
    ShowNative();
}

void MrecBannerController::OnLoadingOverlay(bool on) {
    if (!_isShow) return;
    if (on) {
        StopAllCoroutines();
        HideBottomMrec();
        SetZone(false);
        HideNative();
    } else {
        // The zone returns with the native banner alone; the MREC cycle starts again only through
        // ShowBanner.
        ShowSmallBanner();
    }
}

void MrecBannerController::HideBottomMrec() {
    // Only the MREC this zone put at the bottom; a panel's MREC is the panel's.
    if (!_bottomMrecShown) return;
    _bottomMrecShown = false;
    if (auto* ads = AdsManager::Instance.get()) ads->HideMRec();
}

void MrecBannerController::SetZone(bool on) {
    if (_mrecBannerZone) _mrecBannerZone->SetActive(on);
}

void MrecBannerController::ShowNative() {
    if (auto* n = NativeBannerController::I.get()) n->ShowNativeBanner();
}

void MrecBannerController::HideNative() {
    if (auto* n = NativeBannerController::I.get()) n->HideNativeBanner();
}
