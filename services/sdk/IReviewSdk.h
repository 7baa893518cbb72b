#pragma once
#include <functional>
#include <memory>

namespace sdk {

// The store's in-app review prompt.
struct ReviewInfo {
    bool forced = false;
};

class IReviewSdk {
public:
    virtual ~IReviewSdk() = default;
    // done receives the prepared review, or none on a failure.
    virtual void RequestReviewFlow(bool forced, std::function<void(std::shared_ptr<ReviewInfo>)> done) = 0;
    // done receives true when the flow ran without error.
    virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(bool)> done) = 0;
};

}  // namespace sdk
