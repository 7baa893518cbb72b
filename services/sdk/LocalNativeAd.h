#pragma once
#include <set>

#include "services/sdk/ISecondAdSdk.h"

namespace sdk {

// A native ad of the second network's stand-in: placeholder texts.
class LocalNativeAd : public NativeAd {
public:
    std::string GetHeadlineText() const override { return "TEST AD"; }
    std::string GetCallToActionText() const override { return "INSTALL"; }
    std::string GetAdvertiserText() const override { return "Local test advertiser"; }
    bool RegisterClickable(const std::string& part) override;
    void Destroy() override { _parts.clear(); }
    const std::set<std::string>& parts() const { return _parts; }

private:
    std::set<std::string> _parts;
};

}  // namespace sdk
