#pragma once
#include <string>

#include "services/sdk/ISecondAdSdk.h"
#include "services/sdk/MainThreadQueue.h"

namespace sdk {

// One loaded interstitial, rewarded or app-open ad of the second network's stand-in.
// It shows once, as a placeholder ad; events come from the main-thread queue.
class LocalFullScreenAd : public FullScreenAd {
public:
    LocalFullScreenAd(std::string format, std::string unit);
    bool CanShowAd() const override;
    void Show(std::function<void(AdReward)> onReward = {}) override;
    void Destroy() override { _destroyed = true; }
    ResponseInfo GetResponseInfo() const override;

private:
    std::string _format, _unit;
    bool _shown = false, _destroyed = false;
    Lifeline _life;
};

}  // namespace sdk
