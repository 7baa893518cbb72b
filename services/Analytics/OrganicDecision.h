#pragma once
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

// Whether an install is organic, from its conversion data.
class OrganicDecision {
public:
    // The paid media sources (exact, case-sensitive).
    static const std::set<std::string>& NonOrganicSources();
    // The parsed conversion data, or nothing when the text is not a JSON object.
    static std::optional<nlohmann::json> Parse(const std::string& conversionData, std::string* error = nullptr);
    // Organic unless "media_source" names one of the paid sources.
    static bool IsOrganic(const nlohmann::json& data);
};
