/*
 * Sends hub calls to the installed services, or to a default object when none is installed. The
 * event and interstitial shortcuts catch standard exceptions and log them, while calls made
 * directly through Get are not wrapped.
 */
#include "hub/Services/HubServices.h"

#include <exception>

#include "engine/core/Debug.h"

namespace {
IHubServices g_defaults;
IHubServices* g_installed = nullptr;
}  // namespace

IHubServices& HubServices::Get() { return g_installed ? *g_installed : g_defaults; }

// Only the pointer is stored, so the object must outlive its installation.
void HubServices::Install(IHubServices* services) { g_installed = services; }

void HubServices::LogEvent(const std::string& eventName, const std::string& paramName,
                           const std::string& paramValue) {
    try {
        Get().LogEvent(eventName, paramName, paramValue);
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Analytics event failed: ") + ex.what());
    }
}

void HubServices::ShowInterstitial(const std::string& placement, std::function<void()> done) {
    try {
        // The false leaves ad capping in force for requests made through this shortcut.
        Get().ShowInterstitial(std::move(done), placement, false);
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Interstitial request failed: ") + ex.what());
    }
}

void HubServices::ButtonClick(const std::string& buttonName) { LogEvent("Button_Click", "Button_Name", buttonName); }

// Works on its own copy: "Piano Duel" gives "Piano_Duel".
std::string HubServices::EventValue(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}
