#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

// How the local stand-ins of the outside SDKs behave. Read from "services.json"
// (the shipped file in the assets folder, then the data folder's file on top);
// tests change the values in code before the services start.
// Keys and device ids live here so that no code carries them; they are never logged.
struct ServicesSettings {
    struct Ads {
        float loadDelaySeconds = 1.0f;  // real time from a load request to its answer
        float fillRate = 1.0f;          // share of loads that fill (0..1)
        float showSeconds = 5.0f;       // countdown of a full-screen placeholder ad
        bool autoClose = true;          // close a full-screen ad by itself when its countdown ends
        double revenue = 0.0015;        // revenue of one impression, in USD
        float screenDensity = 2.625f;   // dp -> px
        // The next N loads / shows of a format fail ("interstitial", "rewarded", "appopen",
        // "mrec", "banner", "native"); counted down as they are used.
        std::map<std::string, int> failLoads;
        std::map<std::string, int> failShows;
        bool secondNetworkInitFails = false;
    } ads;
    struct Consent {
        bool required = true;                // the form is required on a first launch
        bool privacyOptionsRequired = true;  // privacy options can be reopened
        std::string autoAnswer;              // "", "accept" or "decline": answers the form without a player
        float autoAnswerSeconds = 0.5f;
        std::string updateError;             // a non-empty text fails the consent update
    } consent;
    struct Attribution {
        std::string devKey;
        std::string deviceId = "local-device-0001";
        std::string conversionData = "{\"af_status\":\"Organic\"}";
        float conversionDelaySeconds = 1.0f;
        bool conversionFails = false;
    } attribution;
    struct RemoteConfig {
        std::string dependencyStatus = "Available";
        float fetchDelaySeconds = 0.5f;
        std::string outcome = "success";  // success, cancelled, error, throttled, pending
        double throttleSeconds = 3600;
        std::string file;                 // --remote-config FILE (overrides the data folder's)
    } remoteConfig;
    struct Notifications {
        std::string permission = "granted";  // "denied" scripts a refusal; otherwise the device's permission answers
    } notifications;
    struct Review {
        bool requestSucceeds = true;
        bool launchSucceeds = true;
    } review;
    struct Social {
        bool initSucceeds = true;
    } social;
    struct NativeOverlay {
        float loadDelaySeconds = 1.0f;
        long long valueMicros = 1200;
        std::string currencyCode = "USD";
        int precisionType = 1;
        bool failLoads = false;
    } nativeOverlay;
    struct Links {
        std::string store = "https://store.example.com/apps/details?id=";  // + the application id
    } links;
    std::vector<std::string> testDeviceIds;
    // Stand-in calls that throw when made (names like "Mediation.ShowInterstitial").
    std::set<std::string> throwOn;

    // The settings of the current engine context (read on first use).
    static ServicesSettings& Current();
    // Reads the shipped file, then the data folder's file over it.
    static ServicesSettings Load();
    // Applies the fields present in j; unknown fields are ignored.
    void Apply(const nlohmann::json& j);
};

}  // namespace sdk
