#pragma once
#include "services/sdk/IAttributionSdk.h"
#include "services/sdk/MainThreadQueue.h"

namespace sdk {

// Attribution into "attribution.jsonl" in the data folder. Once started it answers
// with the configured conversion data (organic by default) after a delay.
// The developer key is kept for the session and never written or logged.
class LocalAttributionSdk : public IAttributionSdk {
public:
    static constexpr const char* FileName = "attribution.jsonl";
    void InitSDK(const std::string& devKey, const std::string& appId, ConversionListener listener) override;
    void StartSDK() override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void LogAdRevenue(const AdRevenueData& data, const std::map<std::string, std::string>& extra) override;
    std::string GetAppsFlyerId() const override;
    void AFLog(const std::string& tag, const std::string& text) override;

    bool hasDevKey() const { return !_devKey.empty(); }

private:
    std::string _devKey, _appId;
    ConversionListener _listener;
    bool _started = false;
    Lifeline _life;
};

}  // namespace sdk
