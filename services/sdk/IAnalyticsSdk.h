#pragma once
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// A named parameter of an analytics event: text, floating point or integer.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, long long> value;
};

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace sdk
