/*
 * Runs the single showing of a loaded ad on the placeholder presenter and reports it as events.
 * Show first rules out a spent ad, then a scripted failure, then a presenter that is busy, and
 * each of these ends in the failed event. On success the opened, impression and paid events are
 * queued, while reward and close come from the presenter's callbacks.
 */
#include "services/sdk/LocalFullScreenAd.h"

#include <cmath>

#include "services/sdk/AdScript.h"
#include "services/sdk/PlaceholderAdPresenter.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

LocalFullScreenAd::LocalFullScreenAd(std::string format, std::string unit)
    : _format(std::move(format)), _unit(std::move(unit)) {}

bool LocalFullScreenAd::CanShowAd() const { return !_shown && !_destroyed; }

ResponseInfo LocalFullScreenAd::GetResponseInfo() const { return {"LocalTestNetwork " + _format + " " + _unit}; }

void LocalFullScreenAd::Show(std::function<void(AdReward)> onReward) {
    ThrowIfScripted("SecondNetwork.Show");
    auto& q = MainThreadQueue::Get();
    // Failures are posted to the queue, so they reach the same handlers as other events and not
    // the caller of Show.
    auto fail = [this, &q](std::string msg) {
        q.PostDelayed(0.0f, _life.Watch(), [this, msg] { OnAdFullScreenContentFailed.Raise(AdError{1, msg}); });
    };
    if (!CanShowAd()) {
        fail("The ad has already been shown or destroyed.");
        return;
    }
    // Set before the remaining checks, so an attempt that fails below also uses up the ad.
    _shown = true;
    if (AdScript::ShowFails(_format)) {
        fail("Scripted display failure");
        return;
    }
    auto& s = ServicesSettings::Current().ads;
    PlaceholderAdPresenter::FullScreen ad;
    ad.network = "SecondNetwork";
    ad.format = _format;
    // App-open ads last at most 3 seconds: a setting of 5 gives 3, a setting of 2 stays 2.
    ad.seconds = _format == "appopen" ? std::min(3.0f, s.showSeconds) : s.showSeconds;
    ad.autoClose = s.autoClose;
    // The presenter keeps the callbacks after Show returns, so they test this weak pointer before
    // acting for an ad that may be gone.
    std::weak_ptr<void> alive = _life.Watch();
    if (onReward)
        ad.onCountdownEnd = [alive, onReward] {
            if (!alive.expired()) onReward(AdReward{"coins", 1});
        };
    ad.onClosed = [this, alive] {
        if (!alive.expired()) OnAdFullScreenContentClosed.Raise();
    };
    if (!PlaceholderAdPresenter::Get().ShowFullScreen(std::move(ad))) {
        fail("Another ad is on screen");
        return;
    }
    // Rounds instead of truncating, since a product such as 0.0125 * 1000000 may land just under
    // 12500.
    long long micros = static_cast<long long>(std::llround(s.revenue * 1000000.0));
    // Queued only once the presenter has accepted the ad, so a refused ad reports no impression or
    // revenue.
    q.PostDelayed(0.0f, _life.Watch(), [this, micros] {
        OnAdFullScreenContentOpened.Raise();
        OnAdImpressionRecorded.Raise();
        OnAdPaid.Raise(AdValue{micros, "USD", static_cast<int>(AdValuePrecision::Estimated)});
    });
}

}  // namespace sdk
