#include "services/RemoteConfig/RemoteConfigControl.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "services/RemoteConfig/FirebaseInitialize.h"
#include "services/sdk/MainThreadQueue.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"

void RemoteConfigControl::Awake() {
    Instance.Reset(this);
    ServiceHooks::RemoteConfig.Set(this, this);
    IsFetchDone = false;
    if (!_remoteVariableInfoSO) _remoteVariableInfoSO.Reset(engine::Resources::Load<RemoteVariableInfoSO>(RemoteVariableInfoSO::ResourcePath));
    if (!_remoteVariableInfoSO) {
        engine::Debug::LogError("RemoteConfigControl: the remote variable asset is missing");
        return;
    }
    auto& infos = _remoteVariableInfoSO->RemoteVariableInfos();
    for (size_t i = 0; i < infos.size(); ++i) {
        infos[i].Load();
        if (!_remoteVariables.emplace(infos[i].Name, i).second)
            engine::Debug::LogError("RemoteConfigControl: the key " + infos[i].Name + " is named twice in the asset");
    }
}

void RemoteConfigControl::OnEnable() { FirebaseInitialize::OnInitDone.Add(this, &RemoteConfigControl::Init); }
void RemoteConfigControl::OnDisable() { FirebaseInitialize::OnInitDone.Remove(this, &RemoteConfigControl::Init); }
void RemoteConfigControl::OnDestroy() {
    if (Instance.get() == this) Instance.Reset();
}

void RemoteConfigControl::Init() {
    if (_fetchStarted || !_remoteVariableInfoSO) return;
    _fetchStarted = true;
    std::map<std::string, nlohmann::json> defaults;
    for (auto& r : _remoteVariableInfoSO->RemoteVariableInfos())
        if (r.KnownType()) defaults[r.Name] = r.DefaultJson();
    engine::Debug::Log("RemoteConfig configured and ready!");
    sdk::SafeCall("RemoteConfig.SetDefaults", [&] { sdk::SdkHost::Get().RemoteConfig().SetDefaults(defaults); });
    Fetch();
}

void RemoteConfigControl::Fetch() {
    engine::Debug::Log("Fetching data...");
    engine::Ref<RemoteConfigControl> self(this);
    sdk::SafeCall("RemoteConfig.Fetch", [&] {
        sdk::SdkHost::Get().RemoteConfig().Fetch(0, [self](sdk::FetchTaskState state) {
            sdk::MainThreadQueue::Get().Post([self, state] {
                if (self) self->FetchComplete(state);
            });
        });
    });
}

void RemoteConfigControl::FetchComplete(sdk::FetchTaskState state) {
    switch (state) {
        case sdk::FetchTaskState::Canceled: engine::Debug::Log("Fetch canceled."); break;
        case sdk::FetchTaskState::Faulted: engine::Debug::Log("Fetch encountered an error."); break;
        case sdk::FetchTaskState::Completed: engine::Debug::Log("Fetch completed successfully!"); break;
    }
    auto& rc = sdk::SdkHost::Get().RemoteConfig();
    auto info = sdk::SafeCallOr("RemoteConfig.Info", sdk::ConfigInfo{}, [&] { return rc.Info(); });
    switch (info.lastFetchStatus) {
        case sdk::LastFetchStatus::Success:
            sdk::SafeCall("RemoteConfig.Activate", [&] { rc.Activate(); });
            engine::Debug::Log("Remote data loaded and ready (last fetch time " + info.fetchTime.ToIso() + ").");
            RefreshProperties();
            break;
        case sdk::LastFetchStatus::Pending: engine::Debug::Log("Latest Fetch call still pending."); break;
        case sdk::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled)
                engine::Debug::Log("Fetch throttled until " + info.throttledEndTime.ToIso());
            else if (info.lastFetchFailureReason == sdk::FetchFailureReason::Error)
                engine::Debug::Log("Fetch failed for unknown reason");
            break;
    }
}

void RemoteConfigControl::RefreshProperties() {
    if (_refreshed || !_remoteVariableInfoSO) return;
    _refreshed = true;
    engine::Debug::Log("RefreshProperties_Start");
    auto& rc = sdk::SdkHost::Get().RemoteConfig();
    for (auto& r : _remoteVariableInfoSO->RemoteVariableInfos()) {
        if (!r.KnownType()) continue;
        // One bad value keeps its previous value; the others still refresh.
        auto value = sdk::SafeCallOr("RemoteConfig.GetValue", std::optional<sdk::ConfigValue>{},
                                     [&] { return std::optional<sdk::ConfigValue>(rc.GetValue(r.Name)); });
        if (!value) continue;
        if (!r.Set(*value)) {
            engine::Debug::LogWarning("Remote value of " + r.Name + " (\"" + value->text +
                                      "\") cannot be read as its type; the previous value is kept");
            continue;
        }
        r.Save();
    }
    IsFetchDone = true;
    OnFetchDone.Raise();
    engine::Debug::Log("RefreshProperties_End");
}

const RemoteVariableInfo* RemoteConfigControl::Find(EnumRemoteVariable key) const {
    auto name = RemoteVariableName(key);
    auto it = _remoteVariables.find(name);
    if (it == _remoteVariables.end() || !_remoteVariableInfoSO) {
        engine::Debug::LogError("RemoteConfigControl: no record for the key " + (name.empty() ? std::to_string(static_cast<int>(key)) : name));
        return nullptr;
    }
    return &_remoteVariableInfoSO->RemoteVariableInfos()[it->second];
}

RemoteValue RemoteConfigControl::GetValue(EnumRemoteVariable key) const {
    const RemoteVariableInfo* r = Find(key);
    return r ? r->Get() : RemoteValue{};
}

namespace {
template <class T>
T Typed(const RemoteConfigControl& c, EnumRemoteVariable key) {
    RemoteValue v = c.GetValue(key);
    if (auto* p = std::get_if<T>(&v)) return *p;
    if (!std::holds_alternative<std::monostate>(v))
        engine::Debug::LogError("RemoteConfigControl: the key " + RemoteVariableName(key) + " is not of the type read");
    return T{};
}
}  // namespace

bool RemoteConfigControl::GetBool(EnumRemoteVariable key) const { return Typed<bool>(*this, key); }
long long RemoteConfigControl::GetLong(EnumRemoteVariable key) const { return Typed<long long>(*this, key); }
double RemoteConfigControl::GetDouble(EnumRemoteVariable key) const { return Typed<double>(*this, key); }
std::string RemoteConfigControl::GetString(EnumRemoteVariable key) const { return Typed<std::string>(*this, key); }

namespace {
const RemoteConfigControl* Live(EnumRemoteVariable key) {
    auto* c = RemoteConfigControl::Instance.get();
    if (!c) engine::Debug::LogWarning("RemoteConfigControl is missing; " + RemoteVariableName(key) + " reads as zero");
    return c;
}
}  // namespace

bool RemoteConfigControl::Bool(EnumRemoteVariable key) {
    auto* c = Live(key);
    return c ? c->GetBool(key) : false;
}
long long RemoteConfigControl::Long(EnumRemoteVariable key) {
    auto* c = Live(key);
    return c ? c->GetLong(key) : 0;
}
double RemoteConfigControl::Double(EnumRemoteVariable key) {
    auto* c = Live(key);
    return c ? c->GetDouble(key) : 0.0;
}
std::string RemoteConfigControl::String(EnumRemoteVariable key) {
    auto* c = Live(key);
    return c ? c->GetString(key) : std::string();
}

nlohmann::json RemoteConfigControl::GetValue(int key) {
    if (key < 0 || key >= RemoteVariableCount) return nullptr;
    RemoteValue v = GetValue(static_cast<EnumRemoteVariable>(key));
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::monostate>)
                return nullptr;
            else
                return x;
        },
        v);
}
