#pragma once

// The mediation interstitial's decision, step by step: what a request ends in.
enum class InterstitialOutcome {
    SwitchOff,       // remote switch off: done at once, nothing logged
    Capped,          // within the capping time
    Gated,           // remove-ads, or the interstitial gate still closed
    AlreadyShowing,  // an interstitial is on screen: this request ends at once
    Show,            // the mediation ad shows
    Backfill,        // not loaded: handed to the second network
    NotReady,        // not loaded, no backfill: done at once
};

struct InterstitialInputs {
    bool switchOn = true;
    long long cappingSeconds = 0;
    float now = 0;               // unscaled game time
    float timeCloseAds = -999;   // unscaled time of the last full-screen close
    bool ignoreCapping = false;
    bool removeAds = false;
    bool gateOpen = false;       // IsCanShowInterAds
    bool adOnScreen = false;
    bool ready = false;
    bool backfill = false;
};

class InterstitialDecision {
public:
    static InterstitialOutcome Decide(const InterstitialInputs& in);
    static bool IsCapped(float now, float timeCloseAds, long long cappingSeconds, bool ignoreCapping) {
        return !ignoreCapping && now < timeCloseAds + static_cast<float>(cappingSeconds);
    }
    // Funnel events the outcome passes: "call_show", "passed_capping_time", "available".
    static bool LogsCallShow(InterstitialOutcome o) { return o != InterstitialOutcome::SwitchOff; }
    static bool LogsPassedCapping(InterstitialOutcome o) {
        return o == InterstitialOutcome::AlreadyShowing || o == InterstitialOutcome::Show ||
               o == InterstitialOutcome::Backfill || o == InterstitialOutcome::NotReady;
    }
    static bool LogsAvailable(InterstitialOutcome o) { return o == InterstitialOutcome::Show; }
};
