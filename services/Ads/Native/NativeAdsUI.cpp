/*
 * Drives one native ad from request to destruction. Update watches the card's position and sends a
 * single request; the answer is posted to the main thread queue, where OnAdLoaded fills the card
 * and keeps the ad. Click permission arrives separately through NativeClickChecker, and Update
 * combines it with the position into the raycast state of the parts.
 */
#include "services/Ads/Native/NativeAdsUI.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "services/Ads/AdsManager.h"
#include "services/Ads/Native/NativeClickChecker.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/sdk/MainThreadQueue.h"
#include "services/sdk/SdkHost.h"

using R = EnumRemoteVariable;

void NativeAdsUI::Start() {
    if (_content) _content->SetActive(false);
    if (_loading) _loading->SetActive(true);
}

void NativeAdsUI::OnEnable() { NativeClickChecker::OnChangeNativeClick.Add(this, &NativeAdsUI::OnChangeNativeClick); }

void NativeAdsUI::OnDisable() {
    NativeClickChecker::OnChangeNativeClick.Remove(this, &NativeAdsUI::OnChangeNativeClick);
}

// The card owns the loaded ad and gives it back here. A failure is logged so that it doesn't
// escape from the teardown.
void NativeAdsUI::OnDestroy() {
    if (nativeAd) {
        try {
            nativeAd->Destroy();
        } catch (const std::exception& ex) {
            engine::Debug::LogError(std::string("Native ad destroy failed: ") + ex.what());
        }
    }
}

void NativeAdsUI::Update() {
    engine::Vector3 p = transform()->position();
    if (!isRequestAds) {
        float sq = p.x * p.x + p.y * p.y + p.z * p.z;
        // Waits until the card has left the origin and its y has reached -1.35. A card at y = -2
        // isn't asked for yet; one at y = -1 is.
        if (sq >= 1e-10f && p.y >= -1.35f) {
            // Asked once, whatever the switches say.
            isRequestAds = true;
            if (!AdsManager::IsRemoveAds() && RemoteConfigControl::Bool(R::native_ad_on_off)) RequestAd();
        }
    }
    if (isDebug) engine::Debug::Log(fmt::format("Native card at ({}, {}, {})", p.x, p.y, p.z));
    if (isCanClick) {
        // Recomputed each frame because scrolling moves the card. With pointCanNotClick at 0, y =
        // -0.5 allows clicks and y = 0.2 blocks them.
        clickStatus = p.y < pointCanNotClick;
        ApplyClickStatus();
    }
}

void NativeAdsUI::RequestAd() {
    adUnitRequest = RemoteConfigControl::String(R::NATIVE_AD_UNIT_ID);
    // The answer can come after the card is destroyed, so the callback holds a Ref it can test
    // rather than a bare this.
    engine::Ref<NativeAdsUI> self(this);
    try {
        sdk::SdkHost::Get().SecondNetwork().LoadNativeAd(
            adUnitRequest, [self](std::shared_ptr<sdk::NativeAd> ad, std::optional<sdk::AdError> error) {
                sdk::MainThreadQueue::Get().Post([self, ad, error] {
                    if (!self) {
                        // No card is left to own this ad, so it is destroyed here.
                        if (ad) ad->Destroy();
                        return;
                    }
                    // On failure the loading object stays up, and since isRequestAds remains set,
                    // no second request follows.
                    if (error || !ad) {
                        engine::Debug::Log("Native ad failed to load: " + (error ? error->message : std::string("no ad")));
                        return;
                    }
                    self->OnAdLoaded(ad);
                });
            });
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Native ad request failed: ") + ex.what());
    }
}

// Expects a non-null ad; the request callback has already filtered out errors and empty answers.
void NativeAdsUI::OnAdLoaded(std::shared_ptr<sdk::NativeAd> ad) {
    nativeAd = std::move(ad);
    nativeAdLoaded = true;
    if (_content) _content->SetActive(true);
    if (_loading) _loading->SetActive(false);
    try {
        if (_adHeadline) _adHeadline->text = nativeAd->GetHeadlineText();
        if (_adCallToAction) _adCallToAction->text = nativeAd->GetCallToActionText();
        if (_adAdvertiser) _adAdvertiser->text = nativeAd->GetAdvertiserText();
        // Clickable parts are registered under their object's name, so renaming one in the scene
        // changes what the ad receives. A rejected part is only logged and the others still
        // register.
        for (engine::Component* part : {static_cast<engine::Component*>(_icon.get()), static_cast<engine::Component*>(_adChoices.get()),
                                        static_cast<engine::Component*>(_adHeadline.get()),
                                        static_cast<engine::Component*>(_adCallToAction.get()),
                                        static_cast<engine::Component*>(_adAdvertiser.get())})
            if (part && !nativeAd->RegisterClickable(part->gameObject()->name()))
                engine::Debug::LogWarning("Native ad part not registered: " + part->gameObject()->name());
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Native ad layout failed: ") + ex.what());
    }
    // Runs even after a layout failure, so the parts' raycast state matches the current
    // permission.
    ApplyClickStatus();
}

void NativeAdsUI::OnChangeNativeClick(bool canClick) {
    isCanClick = canClick;
    // Withdrawing permission takes effect at once. Granting it leaves clickStatus alone, and the
    // next Update sets it from the position.
    if (!isCanClick) clickStatus = false;
    ApplyClickStatus();
}

void NativeAdsUI::ApplyClickStatus() {
    // The parts take pointers only while clicks are wanted and allowed.
    bool on = clickStatus && isCanClick;
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(_icon.get()), static_cast<engine::Graphic*>(_adChoices.get()),
                               static_cast<engine::Graphic*>(_adHeadline.get()),
                               static_cast<engine::Graphic*>(_adCallToAction.get()),
                               static_cast<engine::Graphic*>(_adAdvertiser.get())})
        if (g) g->raycastTarget = on;
}
