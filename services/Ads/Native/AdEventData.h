#pragma once
#include <optional>
#include <string>

// An ad event sent by the native-ad overlay plugin as JSON.
struct AdEventData {
    std::string eventName;  // "AdLoaded", "AdClicked", "PaidEvent"; others are ignored
    long long valueMicros = 0;
    std::string currencyCode;
    int precisionType = 0;
    std::string errorCode;
    std::string message;

    // Parses the plugin's text; nothing (and the error) when it is not an event.
    static std::optional<AdEventData> Parse(const std::string& json, std::string* error);
};
