#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/events/Multicast.h"


// What the hub asks of the ads, analytics, remote configuration and rate-me
// services. Every call is null-safe: with no services installed the defaults
// below answer (no ad shows, the completion of an interstitial runs at once, a
// rewarded ad is not granted, remote values are missing, nothing is logged).
class IHubServices {
public:
    virtual ~IHubServices() = default;

    // Analytics.
    virtual void LogEvent(const std::string& /*eventName*/, const std::string& /*paramName*/,
                          const std::string& /*paramValue*/) {}

    // Ads of the mediation network. An interstitial request always ends by running
    // its completion exactly once.
    virtual void ShowInterstitial(std::function<void()> done, const std::string& /*placement*/,
                                  bool /*ignoreCapping*/) {
        if (done) done();
    }
    virtual void ShowRewarded(std::function<void()> /*onReward*/, const std::string& /*placement*/) {}
    virtual void ShowAOA(bool /*isFirstTime*/) {}
    virtual void ShowMRec(engine::Vector2 /*pixelPosition*/) {}
    virtual void HideMRec() {}
    virtual bool IsMrecLoaded() { return false; }
    // The MREC's size in screen pixels.
    virtual engine::Vector2 MrecPixelSize() { return {300.0f * 2.625f, 250.0f * 2.625f}; }
    virtual void SetIsCanShowAOAWhenBackToGame(bool /*value*/) {}

    // The MREC placement of panels and popups, and the bottom ad zone.
    virtual bool CanShowMREC(const void* /*panel*/) { return true; }
    virtual void ShowMREC(bool /*forced*/) {}
    virtual void ShowMRECIgnoreCheck() {}
    virtual void HideMREC() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowSmallBanner() {}

    // Rate-me.
    virtual void CheckShowRate() {}
    virtual bool IsRateShowing() { return false; }

    // Remote configuration: the value of a key (its number), null when missing.
    virtual nlohmann::json GetRemoteValue(int /*key*/) { return nullptr; }
    virtual bool IsUserOrganic() { return true; }

    // The second ad network.
    virtual bool AdmobIsCanShowInterstitial() { return false; }
    virtual void AdmobShowInterstitial(std::function<void()> done, const std::string& /*placement*/) {
        if (done) done();
    }
};

// The hub's one way to the services: the installed implementation, or the
// defaults. Calls from the services are never allowed to throw into the game.
class HubServices {
public:
    static IHubServices& Get();
    // Installs an implementation (not owned); null restores the defaults.
    static void Install(IHubServices* services);

    // The rate-me popup closed (the services raise it; the result panels listen).
    static inline engine::Multicast<> OnRateHide;

    // Shortcuts for the calls made on almost every button.
    static void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    static void ShowInterstitial(const std::string& placement, std::function<void()> done = {});
    static void ButtonClick(const std::string& buttonName);

    // A game name as analytics values carry it: every blank turned into "_".
    static std::string EventValue(std::string name);

    // Remote key numbers the hub reads.
    static constexpr int kMrecLoadingOrganic = 33;
    static constexpr int kMrecLoadingPaid = 34;
    static constexpr int kInterLoadingOrganic = 35;
    static constexpr int kInterLoadingPaid = 36;
    static constexpr int kListLevelIndex = 37;
};
