#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/persist/DateTime.h"

namespace sdk {

// The analytics SDK's dependency check and its remote-configuration facility.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus s);
DependencyStatus ParseDependencyStatus(const std::string& name);

enum class FetchTaskState { Completed, Canceled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    engine::DateTime fetchTime;
    engine::DateTime throttledEndTime;
};

// One value as the service holds it (text); the typed reads fail on a text
// that is not of the type, as the service's own conversions do.
struct ConfigValue {
    std::string text;
    bool exists = false;
    std::optional<bool> BooleanValue() const;
    std::optional<double> DoubleValue() const;
    std::optional<long long> LongValue() const;
    const std::string& StringValue() const { return text; }
};

class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetDefaults(const std::map<std::string, nlohmann::json>& defaults) = 0;
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskState)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual void Activate() = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace sdk
