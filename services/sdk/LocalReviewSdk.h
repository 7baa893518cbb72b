#pragma once
#include "services/sdk/IReviewSdk.h"
#include "services/sdk/MainThreadQueue.h"

namespace sdk {

// The in-app review stand-in: answers by the settings after a frame.
class LocalReviewSdk : public IReviewSdk {
public:
    void RequestReviewFlow(bool forced, std::function<void(std::shared_ptr<ReviewInfo>)> done) override;
    void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(bool)> done) override;
    int launches() const { return _launches; }

private:
    int _launches = 0;
    Lifeline _life;
};

}  // namespace sdk
