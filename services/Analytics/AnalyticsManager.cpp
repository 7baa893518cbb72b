/*
 * Sends events and user properties to the analytics SDK and logs its exceptions instead of passing
 * them on. The event methods build parameter lists that end in LogEventParameters, while
 * properties go through SetUserproperties. The static entry points use the registered instance and
 * skip analytics when there is none. Once Firebase reports that it is ready, the launch counters
 * are read from the save store, updated and sent.
 */
#include "services/Analytics/AnalyticsManager.h"

#include "engine/core/Debug.h"
#include "engine/persist/SaveStore.h"
#include "services/Analytics/AppsFlyerManager.h"
#include "services/Analytics/UserProperties.h"
#include "services/RemoteConfig/FirebaseInitialize.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"

void AnalyticsManager::Awake() { Instance.Reset(this); }
void AnalyticsManager::OnEnable() { FirebaseInitialize::OnInitDone.Add(this, &AnalyticsManager::SetUserProperties); }
void AnalyticsManager::OnDisable() {
    FirebaseInitialize::OnInitDone.Remove(this, &AnalyticsManager::SetUserProperties);
}
void AnalyticsManager::OnDestroy() {
    // A newer instance may have registered itself since; only this one's own registration is
    // cleared.
    if (Instance.get() == this) Instance.Reset();
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramVal) {
    LogEventParameters(eventName, {{paramName, paramVal}});
}

void AnalyticsManager::LogEventParameters(const std::string& eventName,
                                          const std::vector<sdk::AnalyticsParameter>& parameters) {
    try {
        sdk::SdkHost::Get().Analytics().LogEvent(eventName, parameters);
    } catch (const std::exception& ex) {
        engine::Debug::LogError("LogEvent " + eventName + " failed: " + ex.what());
    } catch (...) {
        engine::Debug::LogError("LogEvent " + eventName + " failed");
    }
}

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error) {
    std::vector<sdk::AnalyticsParameter> params;
    // A known placement is sent with the error, even an empty one. With both empty, an empty
    // placement is sent; with only an error, the event carries no parameters.
    if (!placement.empty()) {
        params.push_back({"placement", placement});
        params.push_back({"error", error});
    } else if (error.empty()) {
        params.push_back({"placement", std::string()});
    }
    LogEventParameters(eventName, params);
}

void AnalyticsManager::SetUserproperties(const std::string& nameP, const std::string& valP) {
    engine::Debug::Log("SetUserproperties:" + nameP + "-" + valP);
    try {
        sdk::SdkHost::Get().Analytics().SetUserProperty(nameP, valP);
    } catch (const std::exception& ex) {
        engine::Debug::LogError("SetUserproperties " + nameP + " failed: " + ex.what());
    } catch (...) {
        engine::Debug::LogError("SetUserproperties " + nameP + " failed");
    }
}

void AnalyticsManager::SetUserProperties() {
    auto& store = engine::SaveStore::Default();
    auto now = engine::DateTime::Now();
    // The previous time must be read before the next line overwrites it, or no day change would
    // ever be seen. On a first run it defaults to now, which counts as the same day.
    auto last = store.Load<engine::DateTime>("lastTimePlay", now);
    store.Save("lastTimePlay", now);
    auto first = store.Load<engine::DateTime>("firstTimePlay", now);
    auto p = UserProperties::Compute(now, last, first, store.Load<int>("days_played", 1), store.Load<int>("high_level", 0));
    // If the last launch was on the 14th and today is the 15th, a stored 3 becomes 4 and is saved.
    // A launch on the same day of the month leaves the stored count untouched.
    if (p.daysPlayedChanged) store.Save("days_played", p.daysPlayed);
    SetUserproperties("level", std::to_string(p.level));
    SetUserproperties("retent_type", std::to_string(p.retention));
    SetUserproperties("days_played", std::to_string(p.daysPlayed));
}

void AnalyticsManager::Event(const std::string& eventName, const std::string& paramName, const std::string& paramVal) {
    if (auto* a = Instance.get()) a->LogEvent(eventName, paramName, paramVal);
}

void AnalyticsManager::Funnel(const std::string& eventName, const std::string& placement) {
    // Attribution does not depend on the analytics instance, so this half is sent even when there
    // is none.
    AppsFlyerManager::SendEvent("af_" + eventName);
    if (auto* a = Instance.get()) a->LogAdsEvent(eventName, placement, "");
}
