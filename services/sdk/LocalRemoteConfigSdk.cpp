/*
 * Serves configuration values from a JSON file through three maps of texts. SetDefaults fills the
 * defaults, Fetch reads the file into the fetched map after a delay, and Activate copies that into
 * the active map, which GetValue consults before the defaults. Fetched values are therefore
 * invisible until Activate is called. Values are stored as text and converted to bool, double or
 * integer only when ConfigValue is asked.
 */
#include "services/sdk/LocalRemoteConfigSdk.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "services/sdk/MainThreadQueue.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

namespace {
std::string Lower(std::string s) {
    // The cast to unsigned char is required because std::tolower is undefined for negative char
    // values.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

const char* DependencyStatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

// Inverse of DependencyStatusName, found by trying each enumerator. It relies on the values
// running without gaps from 0 with UnavailableOther last, so a new status must go before that one.
// Unknown names give UnavailableOther.
DependencyStatus ParseDependencyStatus(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i) {
        auto s = static_cast<DependencyStatus>(i);
        if (name == DependencyStatusName(s)) return s;
    }
    return DependencyStatus::UnavailableOther;
}

// Case is ignored and empty text counts as false. Other text, such as "2", has no boolean value.
std::optional<bool> ConfigValue::BooleanValue() const {
    std::string t = Lower(text);
    if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "t" || t == "y") return true;
    if (t == "false" || t == "0" || t == "no" || t == "off" || t == "f" || t == "n" || t.empty()) return false;
    return std::nullopt;
}

std::optional<double> ConfigValue::DoubleValue() const {
    if (text.empty()) return 0.0;
    // Parsed in the classic locale: the decimal point is always '.'.
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    // The whole text must be consumed: "1.5" gives 1.5, while "1.5x" and "1,5" stop early and give
    // no value.
    if (in.fail() || !in.eof()) return std::nullopt;
    return v;
}

std::optional<long long> ConfigValue::LongValue() const {
    if (text.empty()) return 0;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // Rejects overflow, text without digits and trailing characters: "42" gives 42, "4.5" gives no
    // value.
    if (errno != 0 || end == text.c_str() || *end != '\0') return std::nullopt;
    return v;
}

// Strings are taken out directly because dump would add quotes. Null becomes empty text, which
// later reads as false or 0; numbers, arrays and objects are stored as their JSON text.
std::string LocalRemoteConfigSdk::ToText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_null()) return "";
    return v.dump();
}

std::filesystem::path LocalRemoteConfigSdk::SourceFile() {
    auto& s = ServicesSettings::Current();
    // A configured file is returned without checking that it exists; a wrong path shows up as a
    // failed fetch.
    if (!s.remoteConfig.file.empty()) return s.remoteConfig.file;
    auto& cfg = engine::Engine::Current().config();
    std::error_code ec;
    auto data = cfg.dataDir / "remote_config.json";
    // The error_code overload reports a file system error as false instead of throwing, so the
    // search falls through to the assets folder.
    if (!cfg.dataDir.empty() && std::filesystem::exists(data, ec)) return data;
    return cfg.assetsDir / "remote_config.json";
}

void LocalRemoteConfigSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ThrowIfScripted("RemoteConfig.CheckAndFixDependencies");
    auto status = ParseDependencyStatus(ServicesSettings::Current().remoteConfig.dependencyStatus);
    // The task captures only copies and does not use this object, so it needs no lifeline watch.
    MainThreadQueue::Get().Post([done, status] {
        if (done) done(status);
    });
}

// Merges into the existing defaults: keys not listed keep their earlier value.
void LocalRemoteConfigSdk::SetDefaults(const std::map<std::string, nlohmann::json>& defaults) {
    ThrowIfScripted("RemoteConfig.SetDefaults");
    for (auto& [k, v] : defaults) _defaults[k] = ToText(v);
}

// Outcome and throttle time are copied now, but the file is chosen and read when the delay is
// over. The cache expiration is ignored, so each call goes through the full sequence.
void LocalRemoteConfigSdk::Fetch(double, std::function<void(FetchTaskState)> done) {
    ThrowIfScripted("RemoteConfig.Fetch");
    auto& rc = ServicesSettings::Current().remoteConfig;
    std::string outcome = rc.outcome;
    double throttle = rc.throttleSeconds;
    MainThreadQueue::Get().PostDelayed(rc.fetchDelaySeconds, _life.Watch(), [this, done, outcome, throttle] {
        FetchTaskState state = FetchTaskState::Completed;
        if (outcome == "cancelled") {
            state = FetchTaskState::Canceled;
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Invalid;
        } else if (outcome == "error") {
            state = FetchTaskState::Faulted;
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Error;
        } else if (outcome == "throttled") {
            state = FetchTaskState::Faulted;
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Throttled;
            // With a throttle of 60 seconds the end time is one minute after the answer, not after
            // the request.
            _info.throttledEndTime = engine::DateTime::Now().AddSeconds(throttle);
        } else if (outcome == "pending") {
            // The task state stays Completed here; only the info shows that the fetch is pending,
            // so callers have to check both.
            _info.lastFetchStatus = LastFetchStatus::Pending;
        } else {
            // Any outcome not named above leads here and reads the file.
            auto file = SourceFile();
            std::ifstream in(file);
            try {
                auto j = nlohmann::json::parse(in);
                // Cleared only after parsing has succeeded, so a missing or malformed file leaves
                // the previously fetched values in place.
                _fetched.clear();
                for (auto& [k, v] : j.items()) _fetched[k] = ToText(v);
                _info.lastFetchStatus = LastFetchStatus::Success;
                _info.fetchTime = engine::DateTime::Now();
            } catch (const std::exception& ex) {
                engine::Debug::LogWarning("Remote configuration file " + file.string() + " could not be read: " + ex.what());
                state = FetchTaskState::Faulted;
                _info.lastFetchStatus = LastFetchStatus::Failure;
                _info.lastFetchFailureReason = FetchFailureReason::Error;
            }
        }
        // Called last so that the callback finds the info and the fetched values up to date and
        // can call Activate itself.
        if (done) done(state);
    });
}

// Makes the last fetched values visible to GetValue, overwriting active entries with the same key.
// Before a successful fetch it changes nothing.
void LocalRemoteConfigSdk::Activate() {
    ThrowIfScripted("RemoteConfig.Activate");
    for (auto& [k, v] : _fetched) _active[k] = v;
}

// The second field tells whether the key is known, which separates a stored empty text from a
// missing key.
ConfigValue LocalRemoteConfigSdk::GetValue(const std::string& key) const {
    ThrowIfScripted("RemoteConfig.GetValue");
    if (auto it = _active.find(key); it != _active.end()) return {it->second, true};
    if (auto it = _defaults.find(key); it != _defaults.end()) return {it->second, true};
    return {"", false};
}

}  // namespace sdk
