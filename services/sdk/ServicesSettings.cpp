/*
 * Loads the settings that steer the local SDKs, from JSON files laid over built-in defaults.
 * Current loads them once per engine context on first use; Load reads the assets file and then the
 * data-directory file, and Apply copies in the keys that are present. Bad input costs a warning at
 * most, and the values it would have set stay as they were.
 */
#include "services/sdk/ServicesSettings.h"

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace sdk {

namespace {
// Kept as an engine system, so each engine context has its own settings.
struct SettingsHolder : engine::EngineSystem {
    bool loaded = false;
    ServicesSettings settings;
};

// A missing or null key leaves out unchanged. So does a wrong type, since get throws before the
// assignment. A list or map is replaced as a whole, not merged.
template <class T>
void Get(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        out = it->get<T>();
    } catch (const std::exception&) {
        engine::Debug::LogWarning(std::string("services.json: '") + key + "' has the wrong type; ignored");
    }
}

void ReadFile(const std::filesystem::path& file, ServicesSettings& s) {
    std::error_code ec;
    // The error_code form does not throw; a file that is missing or cannot be checked is skipped
    // without a warning.
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file);
    try {
        // A syntax error throws before Apply starts, so a broken file changes nothing.
        s.Apply(nlohmann::json::parse(in));
    } catch (const std::exception& ex) {
        engine::Debug::LogWarning("services.json at " + file.string() + " could not be read: " + ex.what());
    }
}
}  // namespace

// Returns a reference to the live object: changes made through it are seen by every later caller
// in the same context.
ServicesSettings& ServicesSettings::Current() {
    auto& h = engine::Engine::Current().GetSystem<SettingsHolder>();
    if (!h.loaded) {
        // Marked before loading, so the files are tried only once and a nested call would get the
        // defaults instead of recursing.
        h.loaded = true;
        h.settings = Load();
    }
    return h.settings;
}

ServicesSettings ServicesSettings::Load() {
    ServicesSettings s;
    auto& cfg = engine::Engine::Current().config();
    ReadFile(cfg.assetsDir / "services.json", s);
    // Read second so that it wins key by key: with fillRate 0.5 and showSeconds 3 in the assets
    // and only fillRate 1 here, the result is 1 and 3.
    if (!cfg.dataDir.empty()) ReadFile(cfg.dataDir / "services.json", s);
    return s;
}

// Can be applied repeatedly, each time over the current values. A section that is absent or not an
// object is skipped, and unknown keys are ignored.
void ServicesSettings::Apply(const nlohmann::json& j) {
    if (!j.is_object()) return;
    if (auto it = j.find("ads"); it != j.end() && it->is_object()) {
        auto& a = *it;
        Get(a, "loadDelaySeconds", ads.loadDelaySeconds);
        Get(a, "fillRate", ads.fillRate);
        Get(a, "showSeconds", ads.showSeconds);
        Get(a, "autoClose", ads.autoClose);
        Get(a, "revenue", ads.revenue);
        Get(a, "screenDensity", ads.screenDensity);
        Get(a, "failLoads", ads.failLoads);
        Get(a, "failShows", ads.failShows);
        Get(a, "secondNetworkInitFails", ads.secondNetworkInitFails);
    }
    if (auto it = j.find("consent"); it != j.end() && it->is_object()) {
        auto& c = *it;
        Get(c, "required", consent.required);
        Get(c, "privacyOptionsRequired", consent.privacyOptionsRequired);
        Get(c, "autoAnswer", consent.autoAnswer);
        Get(c, "autoAnswerSeconds", consent.autoAnswerSeconds);
        Get(c, "updateError", consent.updateError);
    }
    if (auto it = j.find("attribution"); it != j.end() && it->is_object()) {
        auto& a = *it;
        Get(a, "devKey", attribution.devKey);
        Get(a, "deviceId", attribution.deviceId);
        Get(a, "conversionData", attribution.conversionData);
        Get(a, "conversionDelaySeconds", attribution.conversionDelaySeconds);
        Get(a, "conversionFails", attribution.conversionFails);
    }
    if (auto it = j.find("remoteConfig"); it != j.end() && it->is_object()) {
        auto& r = *it;
        Get(r, "dependencyStatus", remoteConfig.dependencyStatus);
        Get(r, "fetchDelaySeconds", remoteConfig.fetchDelaySeconds);
        Get(r, "outcome", remoteConfig.outcome);
        Get(r, "throttleSeconds", remoteConfig.throttleSeconds);
        Get(r, "file", remoteConfig.file);
    }
    if (auto it = j.find("notifications"); it != j.end() && it->is_object())
        Get(*it, "permission", notifications.permission);
    if (auto it = j.find("review"); it != j.end() && it->is_object()) {
        Get(*it, "requestSucceeds", review.requestSucceeds);
        Get(*it, "launchSucceeds", review.launchSucceeds);
    }
    if (auto it = j.find("social"); it != j.end() && it->is_object()) Get(*it, "initSucceeds", social.initSucceeds);
    if (auto it = j.find("nativeOverlay"); it != j.end() && it->is_object()) {
        auto& n = *it;
        Get(n, "loadDelaySeconds", nativeOverlay.loadDelaySeconds);
        Get(n, "valueMicros", nativeOverlay.valueMicros);
        Get(n, "currencyCode", nativeOverlay.currencyCode);
        Get(n, "precisionType", nativeOverlay.precisionType);
        Get(n, "failLoads", nativeOverlay.failLoads);
    }
    if (auto it = j.find("links"); it != j.end() && it->is_object()) Get(*it, "store", links.store);
    // These two sit at the top level, not in a section. Entries of throwOn must match the names
    // given to ThrowIfScripted, such as "Social.Init".
    Get(j, "testDeviceIds", testDeviceIds);
    Get(j, "throwOn", throwOn);
}

}  // namespace sdk
