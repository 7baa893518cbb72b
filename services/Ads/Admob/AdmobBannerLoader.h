/*
 * Declares a component that holds at most one banner view and reports its load results through two
 * callbacks. The unit id is read when a view is created, so it has to be set before that.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "services/sdk/ISecondAdSdk.h"

// Owns one banner view of the second network.
class AdmobBannerLoader : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AdmobBannerLoader")
    std::string _bannerAdUnitId = "sn-app-pub-0000000000000000/1000000005";
    // Set by the owner; either may stay empty, as each is tested before the call.
    std::function<void()> OnLoadFail, OnLoadSuccess;

    void CreateBannerView(sdk::AdSize size, sdk::AdPosition position);
    void LoadBanner(sdk::AdSize size, sdk::AdPosition position, bool isCollapsible);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool HasView() const { return static_cast<bool>(_bannerView); }

protected:
    void OnDestroy() override;

private:
    // Null before the first creation and after a destroy; the show and hide calls then only log.
    std::shared_ptr<sdk::BannerView> _bannerView;
};
