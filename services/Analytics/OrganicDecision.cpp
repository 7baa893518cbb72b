/*
 * Parses conversion data and classifies the install by looking up its media source in a fixed set
 * of paid networks.
 */
#include "services/Analytics/OrganicDecision.h"

const std::set<std::string>& OrganicDecision::NonOrganicSources() {
    static const std::set<std::string> s = {"mintegral_int", "googleadwords_int", "applovin_int",  "unityads_int",
                                            "ironsource_int", "tiktokglobal_int", "Facebook Ads"};
    return s;
}

std::optional<nlohmann::json> OrganicDecision::Parse(const std::string& conversionData, std::string* error) {
    try {
        auto j = nlohmann::json::parse(conversionData);
        // Valid JSON such as [] or 5 is refused too, because the decision needs named fields.
        if (!j.is_object()) {
            if (error) *error = "not a JSON object";
            return std::nullopt;
        }
        return j;
    } catch (const std::exception& ex) {
        if (error) *error = ex.what();
        return std::nullopt;
    }
}

bool OrganicDecision::IsOrganic(const nlohmann::json& data) {
    auto it = data.find("media_source");
    if (it == data.end()) return true;
    // Reading a non-string value as a string would throw, so its JSON text is compared instead:
    // null becomes "null", which is not in the set and counts as organic.
    std::string source = it->is_string() ? it->get<std::string>() : it->dump();
    return NonOrganicSources().count(source) == 0;
}
