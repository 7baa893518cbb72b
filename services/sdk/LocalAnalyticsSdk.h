#pragma once
#include "services/sdk/IAnalyticsSdk.h"

namespace sdk {

// Analytics into "analytics.jsonl" in the data folder: one line per event or user property.
class LocalAnalyticsSdk : public IAnalyticsSdk {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

}  // namespace sdk
