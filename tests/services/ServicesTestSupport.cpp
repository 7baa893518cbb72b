/*
 * Shared helpers that start the services quickly, read back what they wrote to JSON-lines files,
 * and change remote values while they run. A test builds its Harness, calls FastSettings,
 * overrides single fields if needed, then calls StartServices; SetRemote works only after that, as
 * it goes through RemoteConfigControl::Instance.
 */
#include "ServicesTestSupport.h"

#include "engine/assets/Prefab.h"
#include "engine/persist/SaveStore.h"
#include "services/RegisterContent.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/Startup/Bootstrapper3rd.h"
#include "services/sdk/JsonLinesFile.h"

namespace servicestest {

// Writes into the shared current settings, so a test's own overrides must come after this call or
// they are lost.
void FastSettings() {
    auto& s = sdk::ServicesSettings::Current();
    s.ads.loadDelaySeconds = 0;
    s.ads.showSeconds = 1;
    s.ads.autoClose = true;
    s.ads.fillRate = 1;
    s.consent.autoAnswer = "accept";
    s.consent.autoAnswerSeconds = 0;
    s.attribution.conversionDelaySeconds = 0;
    s.remoteConfig.fetchDelaySeconds = 0;
    s.nativeOverlay.loadDelaySeconds = 0;
}

void StartServices(engine::testing::Harness& h, int frames) {
    services::RegisterContent();
    Bootstrapper3rd::Execute();
    h.RunFrames(frames);
}

std::vector<nlohmann::json> Lines(const std::string& file) { return sdk::JsonLinesFile::ReadAll(file); }

std::vector<std::string> AnalyticsEvents() {
    std::vector<std::string> out;
    // value() with a default lets lines without a type or name pass through without throwing.
    for (auto& l : Lines("analytics.jsonl"))
        if (l.value("type", "") == "event") out.push_back(l.value("name", ""));
    return out;
}

int CountEvent(const std::string& name) {
    int n = 0;
    for (auto& e : AnalyticsEvents())
        if (e == name) ++n;
    return n;
}

std::vector<std::string> Placements(const std::string& name) {
    std::vector<std::string> out;
    for (auto& l : Lines("analytics.jsonl"))
        if (l.value("type", "") == "event" && l.value("name", "") == name)
            out.push_back(l["params"].value("placement", "<none>"));
    return out;
}

void SetRemote(EnumRemoteVariable key, const nlohmann::json& value) {
    auto& store = engine::SaveStore::Default();
    std::string name = "RemoteVariable_" + RemoteVariableName(key);
    // Integers are tested before numbers in general, since is_number() is also true for them: 3 is
    // stored as a long long, 0.1 as a double. The key's declared type is not consulted.
    if (value.is_boolean())
        store.Save(name, value.get<bool>());
    else if (value.is_number_integer())
        store.Save(name, value.get<long long>());
    else if (value.is_number())
        store.Save(name, value.get<double>());
    else
        store.Save(name, value.get<std::string>());
    for (auto& r : RemoteConfigControl::Instance->_remoteVariableInfoSO->RemoteVariableInfos()) r.Load();
}

}  // namespace servicestest
