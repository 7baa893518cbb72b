/*
 * Runs the rate popup from the decision to show it to the review or feedback that follows. Start
 * fetches review information early, CheckShowRate or a direct ShowPopup opens the panel, and
 * OnStarClick sends the player to the feedback box or to the store review. HidePopup is the one
 * way out: it records that the popup was shown, slides the panel away and then raises OnHide. Two
 * saved flags carry the outcome between sessions, while _isShow guards a single showing. sequence1
 * holds the slide in or out and sequence2 the feedback motion, so a new motion first kills the one
 * it replaces.
 */
#include "services/Rate/RateManager.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/persist/SaveStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "services/Ads/AdsManager.h"
#include "services/Ads/MrecBannerController.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/sdk/SdkHost.h"
#include "services/sdk/ServicesSettings.h"

namespace Orvane::Rate {

namespace {
engine::SaveStore& Store() { return engine::SaveStore::Default(); }

}  // namespace

bool RateManager::IsRated() { return Store().Load<int>(KeyIsRated, 0) != 0; }
void RateManager::SetIsRated(bool value) { Store().Save<int>(KeyIsRated, value ? 1 : 0); }
bool RateManager::IsCallShowRate() { return Store().Load<int>(KeyIsCallShowRate, 0) != 0; }
void RateManager::SetIsCallShowRate(bool value) { Store().Save<int>(KeyIsCallShowRate, value ? 1 : 0); }

bool RateManager::IsShowing() {
    RateManager* r = Registered();
    return r && r->IsShow();
}

// The handle is kept so that IE_LaunchReview can stop a preparation that is still waiting.
void RateManager::Start() { _coroutine = StartCoroutine(IE_PrepareReview()); }

void RateManager::OnDestroyed() {
    if (sequence1) sequence1->Kill();
    if (sequence2) sequence2->Kill();
    Singleton<RateManager>::OnDestroyed();
}

void RateManager::CheckShowRate() {
    // Stays above the early return: interstitials are allowed from here on even when the popup is
    // not shown.
    AdsManager::SetIsCanShowInterAds(true);
    if (!RemoteConfigControl::Bool(EnumRemoteVariable::rating_filter_on_off) || IsRated() || IsCallShowRate() ||
        _isShow)
        return;
    if (auto* banner = MrecBannerController::I.get()) banner->HideBanner();
    ShowPopup();
}

// Puts the parts back to their unanswered state first, because the same object can be shown more
// than once.
void RateManager::ShowPopup() {
    _isShow = true;
    if (objSubmitGray) objSubmitGray->SetActive(true);
    if (objSubmitGreen) objSubmitGreen->SetActive(false);
    for (auto& star : starsOn)
        if (star) star->SetActive(false);
    showFB = false;
    if (feedbackObj) feedbackObj->SetActive(false);
    if (titleObject) titleObject->SetActive(true);
    if (canvas) canvas->set_enabled(true);
    // Starts one panel height below its resting place, with y = -852 for the default height, and
    // slides up to 0.
    if (container) container->set_anchoredPosition({container->anchoredPosition().x, -panelHeight});
    if (sequence1) sequence1->Kill();
    auto seq = engine::Tweens::NewSequence();
    if (canvasGroup) {
        canvasGroup->set_alpha(0.0f);
        seq->Join(engine::Tweens::Fade(canvasGroup.get(), 1.0f, effectTime));
    }
    if (container) seq->Join(engine::Tweens::AnchorPosY(container.get(), 0.0f, effectTime)->SetEase(engine::Ease::Linear));
    engine::Ref<RateManager> self(this);
    // The backdrop reacts only once the slide has ended, so a tap during the opening cannot close
    // the popup. HidePopup removes the listener again, which keeps repeated showings from piling
    // them up.
    seq->OnComplete([self] {
        if (self && self->btnBackdrop) self->btnBackdrop->onClick.AddListener(self.get(), &RateManager::HidePopup);
    });
    seq->SetLink(gameObject());
    sequence1 = seq;
}

void RateManager::OnStarClick(int value) {
    if (objSubmitGray) objSubmitGray->SetActive(false);
    if (objSubmitGreen) objSubmitGreen->SetActive(true);
    // value counts from 0: a tap on the third star gives 2 and lights stars 0, 1 and 2.
    for (int i = 0; i < static_cast<int>(starsOn.size()); ++i)
        if (starsOn[i]) starsOn[i]->SetActive(i <= value);
    // Only the fifth star, value 4, leads to the review and sets the rated flag. After a lower
    // choice the popup stays open, so the player can still change to five.
    if (value < 4) {
        ShowFeedback();
    } else if (value == 4) {
        RateAndReview();
        SetIsRated(true);
    }
}

void RateManager::ShowFeedback() {
    // Further low-star taps only relight the stars; the opening motion is not restarted.
    if (showFB) return;
    showFB = true;
    if (feedbackObj) {
        feedbackObj->SetActive(true);
        // Starts from nothing so that the tween below can grow it to full size.
        feedbackObj->transform()->set_localScale({0, 0, 0});
    }
    if (titleObject) titleObject->SetActive(false);
    if (sequence2) sequence2->Kill();
    auto seq = engine::Tweens::NewSequence();
    if (starRow && topPoint)
        seq->Join(engine::Tweens::Move(starRow.get(), topPoint->position(), effectTime)->SetEase(engine::Ease::Linear));
    if (feedbackObj) seq->Join(engine::Tweens::Scale(feedbackObj->transform(), 1.0f, effectTime));
    seq->SetLink(gameObject());
    sequence2 = seq;
}

void RateManager::RateAndReview() {
    // Hiding only disables the canvas, not this object, so the review coroutine keeps running
    // while the panel slides out.
    StartCoroutine(IE_LaunchReview());
    HidePopup();
}

void RateManager::HidePopup() {
    // One close per showing: a second tap while the popup slides out changes nothing.
    if (!_isShow) return;
    // Saved on closing, not on opening: if the app ends while the popup is up, this showing has
    // not been recorded.
    SetIsCallShowRate(true);
    _isShow = false;
    if (btnBackdrop) btnBackdrop->onClick.RemoveAllListeners();
    if (sequence1) sequence1->Kill();
    auto seq = engine::Tweens::NewSequence();
    if (container)
        seq->Join(engine::Tweens::AnchorPosY(container.get(), -panelHeight, effectTime)->SetEase(engine::Ease::Linear));
    if (canvasGroup) seq->Join(engine::Tweens::Fade(canvasGroup.get(), 0.0f, effectTime));
    engine::Ref<RateManager> self(this);
    // The canvas stays enabled until the slide is over, or the motion would not be seen. OnHide
    // listeners are told before the interstitial is requested.
    seq->OnComplete([self] {
        if (!self) return;
        if (self->canvas) self->canvas->set_enabled(false);
        OnHide.Raise();
        if (auto* ads = AdsManager::Instance.get()) ads->ShowInterstitial(nullptr, "Rate_Close");
    });
    seq->SetLink(gameObject());
    sequence1 = seq;
}

// An interval of 0 shows the popup on the configured level only, -1 on every level, and others
// repeat from that level: with level 5 and interval 3 it shows on 5, 8 and 11. Zero is tested
// first, which also keeps it out of the remainder. The return value tells whether ShowPopup was
// called.
bool RateManager::ShowPopupWithLevelCondition(int curLevel, int intervalLevelShow) {
    if (IsRated()) return false;
    long long level = RemoteConfigControl::Long(EnumRemoteVariable::level_show_rate);
    bool show = false;
    if (intervalLevelShow == 0)
        show = curLevel == level;
    else if (intervalLevelShow == -1)
        show = true;
    else
        show = (curLevel - level) % intervalLevelShow == 0;
    if (show) ShowPopup();
    return show;
}

// Always returns a wait object, and an exception marks it done without ok, so a coroutine waiting
// on it does not hang.
std::shared_ptr<RateManager::ReviewWait> RateManager::RequestReview(bool forced) {
    auto wait = std::make_shared<ReviewWait>();
    try {
        if (!_reviewManager) _reviewManager = &sdk::SdkHost::Get().Review();
        _reviewManager->RequestReviewFlow(forced, [wait](std::shared_ptr<sdk::ReviewInfo> info) {
            wait->info = std::move(info);
            wait->ok = static_cast<bool>(wait->info);
            wait->done = true;
        });
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Review request failed: ") + ex.what());
        wait->done = true;
    }
    return wait;
}

engine::Routine RateManager::IE_PrepareReview() {
    auto wait = RequestReview(false);
    co_await engine::WaitUntil([w = wait.get()] { return w->done; });
    // A failure is passed over quietly here; IE_LaunchReview asks again when the player picks five
    // stars.
    if (wait->ok) _playReviewInfo = wait->info;
}

engine::Routine RateManager::IE_LaunchReview() {
    if (!_playReviewInfo) {
        // Stops the early request's coroutine so that its late answer cannot replace the
        // information fetched below.
        if (_coroutine) StopCoroutine(_coroutine);
        auto prepared = RequestReview(true);
        co_await engine::WaitUntil([w = prepared.get()] { return w->done; });
        if (!prepared->ok) {
            OpenStorePage();
            co_return;
        }
        _playReviewInfo = prepared->info;
    }
    auto wait = std::make_shared<ReviewWait>();
    try {
        // _reviewManager is set by now, since _playReviewInfo can only come from a successful
        // RequestReview.
        _reviewManager->LaunchReviewFlow(_playReviewInfo, [wait](bool ok) {
            wait->ok = ok;
            wait->done = true;
        });
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Review launch failed: ") + ex.what());
        wait->done = true;
    }
    co_await engine::WaitUntil([w = wait.get()] { return w->done; });
    // The information serves one launch; the next one has to request it afresh.
    _playReviewInfo.reset();
    // A launch that fails or throws falls back to the store page, as does a failed request above.
    if (!wait->ok) OpenStorePage();
}

void RateManager::OpenStorePage() {
    std::string url = sdk::ServicesSettings::Current().links.store + engine::Application::identifier();
    try {
        engine::Application::OpenURL(url);
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Store page failed: ") + ex.what());
    }
}

}  // namespace Orvane::Rate
