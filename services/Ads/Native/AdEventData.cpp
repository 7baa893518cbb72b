/*
 * Converts plugin JSON into an event record, reporting bad input through the return value instead
 * of an exception.
 */
#include "services/Ads/Native/AdEventData.h"

#include <nlohmann/json.hpp>

std::optional<AdEventData> AdEventData::Parse(const std::string& json, std::string* error) {
    try {
        auto j = nlohmann::json::parse(json);
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        AdEventData d;
        d.eventName = j.value("eventName", std::string());
        // An absent key takes its default, but a key of the wrong type throws and rejects the
        // whole event.
        d.valueMicros = j.value("valueMicros", 0LL);
        d.currencyCode = j.value("currencyCode", std::string());
        d.precisionType = j.value("precisionType", 0);
        // Accepts a code of either kind: "E3" is kept as is, while the number 3 becomes the text
        // "3".
        if (auto it = j.find("errorCode"); it != j.end()) d.errorCode = it->is_string() ? it->get<std::string>() : it->dump();
        d.message = j.value("message", std::string());
        return d;
    } catch (const std::exception& ex) {
        if (error) *error = ex.what();
        return std::nullopt;
    }
}
