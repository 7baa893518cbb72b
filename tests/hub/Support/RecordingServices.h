/*
 * Takes the place of the hub's services and turns each request into an entry or a count that a
 * test can read. The constructor installs the object and the destructor clears the slot, so its
 * scope sets how long it receives calls.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "hub/Services/HubServices.h"

// Services that record what the hub asks of them; installed while alive.
class RecordingServices : public IHubServices {
public:
    struct Event {
        std::string name, param, value;
        // Memberwise equality lets a test compare whole events with expected ones.
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
    std::vector<std::string> interstitials;
    std::vector<std::string> rewardedPlacements;
    // It stays here until the test calls it, so a test can look at the state before the reward is
    // given. A newer request replaces it.
    std::function<void()> pendingReward;  // the reward of the last rewarded request
    std::vector<bool> aoaFlags;
    int mrecIgnoreCheckShows = 0, mrecHides = 0;

    RecordingServices() { HubServices::Install(this); }
    // The slot is set to null, not to an earlier service, so two of these should not overlap.
    ~RecordingServices() override { HubServices::Install(nullptr); }

    void LogEvent(const std::string& n, const std::string& p, const std::string& v) override {
        events.push_back({n, p, v});
    }
    void ShowInterstitial(std::function<void()> done, const std::string& placement, bool) override {
        interstitials.push_back(placement);
        // The interstitial counts as finished at once, so the caller's next step runs inside this
        // call.
        if (done) done();
    }
    void ShowRewarded(std::function<void()> onReward, const std::string& placement) override {
        rewardedPlacements.push_back(placement);
        pendingReward = std::move(onReward);
    }
    void SetIsCanShowAOAWhenBackToGame(bool v) override { aoaFlags.push_back(v); }
    void ShowMRECIgnoreCheck() override { ++mrecIgnoreCheckShows; }
    void HideMREC() override { ++mrecHides; }
};
