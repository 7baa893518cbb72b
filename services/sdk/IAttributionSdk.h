#pragma once
#include <functional>
#include <map>
#include <string>

namespace sdk {

// The install-attribution SDK.
struct ConversionListener {
    std::function<void(const std::string&)> onConversionDataSuccess;
    std::function<void(const std::string&)> onConversionDataFail;
    std::function<void(const std::string&)> onAppOpenAttribution;
    std::function<void(const std::string&)> onAppOpenAttributionFailure;
};

enum class MediationNetwork { GoogleAdMob, ApplovinMax };

struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::ApplovinMax;
    std::string currency;
    double revenue = 0;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void InitSDK(const std::string& devKey, const std::string& appId, ConversionListener listener) = 0;
    virtual void StartSDK() = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void LogAdRevenue(const AdRevenueData& data, const std::map<std::string, std::string>& extra) = 0;
    virtual std::string GetAppsFlyerId() const = 0;
    // The SDK's own log.
    virtual void AFLog(const std::string& tag, const std::string& text) = 0;
};

}  // namespace sdk
