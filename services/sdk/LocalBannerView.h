#pragma once
#include <string>

#include "services/sdk/ISecondAdSdk.h"
#include "services/sdk/MainThreadQueue.h"

namespace sdk {

// A banner or MREC view of the second network's stand-in, drawn as a framed box.
class LocalBannerView : public BannerView {
public:
    LocalBannerView(std::string unit, AdSize size, AdPosition position);
    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    ResponseInfo GetResponseInfo() const override { return {"LocalTestNetwork banner " + _unit}; }

    bool visible() const { return _visible; }
    bool collapsible() const { return _collapsible; }

private:
    void Sync();
    std::string _unit, _boxId;
    AdSize _size;
    AdPosition _position;
    bool _loaded = false, _visible = true, _destroyed = false, _collapsible = false;
    Lifeline _life;
};

}  // namespace sdk
