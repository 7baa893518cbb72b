/*
 * Simulates an in-app review in two steps: the request delivers a ReviewInfo, which the caller
 * passes on to the launch. Both answer through the main-thread queue with results set in the
 * settings.
 */
#include "services/sdk/LocalReviewSdk.h"

#include "services/sdk/SafeCall.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

// A failed request is reported as a null info. The result is fixed at the time of the call.
void LocalReviewSdk::RequestReviewFlow(bool forced, std::function<void(std::shared_ptr<ReviewInfo>)> done) {
    ThrowIfScripted("Review.RequestReviewFlow");
    bool ok = ServicesSettings::Current().review.requestSucceeds;
    MainThreadQueue::Get().PostDelayed(0.0f, _life.Watch(), [done, ok, forced] {
        if (done) done(ok ? std::make_shared<ReviewInfo>(ReviewInfo{forced}) : nullptr);
    });
}

void LocalReviewSdk::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(bool)> done) {
    ThrowIfScripted("Review.LaunchReviewFlow");
    ++_launches;
    // A null info fails the launch, so the result of a failed request can be passed on unchecked.
    // The attempt is counted either way.
    bool ok = info && ServicesSettings::Current().review.launchSucceeds;
    MainThreadQueue::Get().PostDelayed(0.0f, _life.Watch(), [done, ok] {
        if (done) done(ok);
    });
}

}  // namespace sdk
