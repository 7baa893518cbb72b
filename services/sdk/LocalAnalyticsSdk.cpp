/*
 * Turns analytics calls into JSON lines tagged by "type", appended to one shared file.
 */
#include "services/sdk/LocalAnalyticsSdk.h"

#include "services/sdk/JsonLinesFile.h"
#include "services/sdk/SafeCall.h"

namespace sdk {

void LocalAnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    ThrowIfScripted("Analytics.LogEvent");
    // Starting from an object makes an event without parameters write {} and not null.
    nlohmann::json params = nlohmann::json::object();
    // The visit keeps each value's own JSON type; a repeated name overwrites the earlier value.
    for (auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    JsonLinesFile::Append(FileName, {{"type", "event"}, {"name", name}, {"params", params}});
}

void LocalAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    ThrowIfScripted("Analytics.SetUserProperty");
    JsonLinesFile::Append(FileName, {{"type", "user_property"}, {"name", name}, {"value", value}});
}

}  // namespace sdk
