/*
 * Turns panel, rate popup and loading overlay events into show and hide calls on AdsManager. Two
 * flags carry the state: one records that the MREC is wanted on screen, the other that a forced
 * show suspends the panel rule until the next hide. The position is worked out once at creation
 * and reused for later shows.
 */
#include "services/Ads/MrecAdsLoader.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "framework/SceneManagement/LoadingScreenManager.h"
#include "services/Ads/AdsManager.h"
#include "services/Rate/RateManager.h"

void MrecAdsLoader::OnCreate() {
    Singleton<MrecAdsLoader>::OnCreate();
    // A duplicate stops here, so it can't take over the Mrec hook from the registered instance.
    if (Registered() != this) return;
    ServiceHooks::Mrec.Set(this, this);
    engine::Vector2 size{0, 0};
    if (auto* ads = AdsManager::Instance.get()) size = ads->GetMRecPixelSize();
    engine::Rect safe = engine::Screen::safeArea();
    // Centred across, with 85% of the free height above it. A 900x750 MREC in a 1080x2000 safe
    // area gets x = 90 and y = 1062.5.
    _mrecPosition = {(safe.width - size.x) * 0.5f, (safe.height - size.y) * 0.85f};
}

void MrecAdsLoader::OnDestroyed() {
    // Clears the hook only while it still points here, so a successor's registration survives.
    if (ServiceHooks::Mrec.Get() == this) ServiceHooks::Mrec.Clear();
    Singleton<MrecAdsLoader>::OnDestroyed();
}

void MrecAdsLoader::OnEnable() {
    PanelBase::OnEventShow.Add(this, &MrecAdsLoader::OnPanelEvent);
    Orvane::Rate::RateManager::OnHide.Add(this, &MrecAdsLoader::OnPanelEvent);
    LoadingScreenManager::OnLoad.Add(this, &MrecAdsLoader::OnLoadingOverlay);
}

void MrecAdsLoader::OnDisable() {
    PanelBase::OnEventShow.Remove(this, &MrecAdsLoader::OnPanelEvent);
    Orvane::Rate::RateManager::OnHide.Remove(this, &MrecAdsLoader::OnPanelEvent);
    LoadingScreenManager::OnLoad.Remove(this, &MrecAdsLoader::OnLoadingOverlay);
}

bool MrecAdsLoader::CanShow() const {
    if (Orvane::Rate::RateManager::IsShowing()) return false;
    return std::none_of(_panelNotShows.begin(), _panelNotShows.end(),
                        [](const engine::Ref<PanelBase>& p) { return p && p->IsShow(); });
}

// Tests list membership only; whether the panel is visible plays no part.
bool MrecAdsLoader::CanShowMREC(const PanelBase* panel) const {
    return std::none_of(_panelNotShows.begin(), _panelNotShows.end(),
                        [panel](const engine::Ref<PanelBase>& p) { return p.get() == panel; });
}

void MrecAdsLoader::ShowMREC(bool isForce) {
    if (!CanShow() || _isMrecShow) return;
    // Only a forced MREC that is actually shown holds off the panel rule; a
    // refused one must not leave the rule switched off.
    if (isForce) _ignoreCheck = true;
    _isMrecShow = true;
    if (auto* ads = AdsManager::Instance.get()) ads->ShowMRec(_mrecPosition);
    engine::Debug::Log("Mrec show");
}

void MrecAdsLoader::HideMREC() {
    if (!_isMrecShow) return;
    _ignoreCheck = false;
    _isMrecShow = false;
    if (auto* ads = AdsManager::Instance.get()) ads->HideMRec();
    engine::Debug::Log("Mrec hide");
}

// Skips both the panel test and the already-shown test, and leaves _ignoreCheck as it was. Unless
// a forced show set that flag earlier, the next panel event can hide this MREC again.
void MrecAdsLoader::ShowMRECIgnoreCheck() {
    _isMrecShow = true;
    if (auto* ads = AdsManager::Instance.get()) ads->ShowMRec(_mrecPosition);
    engine::Debug::Log("Mrec show");
}

// Brings the MREC in line with the panels after one shows or the rate popup hides. Nothing changes
// while the popup is up or a forced MREC holds.
void MrecAdsLoader::OnPanelEvent() {
    if (Orvane::Rate::RateManager::IsShowing() || _ignoreCheck) return;
    bool can = CanShow();
    if (_isMrecShow && !can)
        HideMREC();
    else if (!_isMrecShow && can)
        ShowMREC(false);
}

void MrecAdsLoader::OnLoadingOverlay(bool on) {
    if (!CanShow() || !_isMrecShow) return;
    auto* ads = AdsManager::Instance.get();
    if (!ads) return;
    // The loader still counts the MREC as shown while the overlay covers it.
    if (on)
        ads->HideMRec();
    else
        ads->ShowMRec();
}
