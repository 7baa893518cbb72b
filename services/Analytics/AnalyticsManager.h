#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/sdk/IAnalyticsSdk.h"

// Named events with string parameters, ad-funnel events and the user properties,
// sent to the analytics service. Every call catches the SDK's errors.
class AnalyticsManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AnalyticsManager")
    static inline engine::Ref<AnalyticsManager> Instance;

    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramVal);
    // An ad-funnel event; see the parameter rule in the .cpp.
    void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error);
    void SetUserproperties(const std::string& nameP, const std::string& valP);
    // An event with any parameters (the revenue event "ad_impression").
    void LogEventParameters(const std::string& eventName, const std::vector<sdk::AnalyticsParameter>& parameters);

    // Sends through the instance; nothing when it is missing.
    static void Event(const std::string& eventName, const std::string& paramName, const std::string& paramVal);
    // The funnel event to analytics and, as "af_" + name, to attribution.
    static void Funnel(const std::string& eventName, const std::string& placement);

    // The user properties of this launch (run once the analytics SDK is ready).
    void SetUserProperties();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
