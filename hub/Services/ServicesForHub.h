#pragma once
#include "hub/Services/HubServices.h"

// The hub's calls carried to the running services: the ads manager, the second
// ad network, analytics, remote configuration, the organic flag, rate-me and
// the MREC of panels. A service that is not running answers as the defaults do.
class ServicesForHub : public IHubServices {
public:
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) override;
    void ShowInterstitial(std::function<void()> done, const std::string& placement, bool ignoreCapping) override;
    void ShowRewarded(std::function<void()> onReward, const std::string& placement) override;
    void ShowAOA(bool isFirstTime) override;
    void ShowMRec(engine::Vector2 pixelPosition) override;
    void HideMRec() override;
    bool IsMrecLoaded() override;
    void SetIsCanShowAOAWhenBackToGame(bool value) override;
    void ShowMREC(bool forced) override;
    void ShowMRECIgnoreCheck() override;
    void HideMREC() override;
    void ShowBanner() override;
    void HideBanner() override;
    nlohmann::json GetRemoteValue(int key) override;
    bool IsUserOrganic() override;
    void CheckShowRate() override;
    bool IsRateShowing() override;
    bool AdmobIsCanShowInterstitial() override;
    void AdmobShowInterstitial(std::function<void()> done, const std::string& placement) override;

    // Installs the process-wide instance into HubServices.
    static void InstallForRun();
};
