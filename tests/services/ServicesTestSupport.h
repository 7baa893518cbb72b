#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/testing/Harness.h"
#include "services/RemoteConfig/EnumRemoteVariable.h"
#include "services/sdk/ServicesSettings.h"

namespace servicestest {

// Quick stand-ins: no load delay, short ads that close themselves, consent answered.
void FastSettings();
// Brings up the "Services" object as the start-up entry does and runs a few frames.
void StartServices(engine::testing::Harness& h, int frames = 10);
// The lines of a JSON-lines file in the data folder.
std::vector<nlohmann::json> Lines(const std::string& file);
// Names of the events in analytics.jsonl (in order).
std::vector<std::string> AnalyticsEvents();
int CountEvent(const std::string& name);
// The "placement" parameter of each event of that name.
std::vector<std::string> Placements(const std::string& name);

// Sets a remote key's stored value and reloads every key (services must be up).
void SetRemote(EnumRemoteVariable key, const nlohmann::json& value);

}  // namespace servicestest
