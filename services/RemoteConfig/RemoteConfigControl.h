#pragma once
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "framework/BaseClasses/ServiceHooks.h"
#include "services/RemoteConfig/EnumRemoteVariable.h"
#include "services/RemoteConfig/RemoteVariableInfoSO.h"
#include "services/sdk/IRemoteConfigSdk.h"

// Makes every remote key readable from the first frame: each value comes from its
// copy in the save store (or the asset's default on a first run) and is replaced
// by the fetched value once a fetch succeeds. One fetch per launch.
class RemoteConfigControl : public engine::Behaviour, public IRemoteConfigControl {
public:
    ENGINE_TYPE_NAME("RemoteConfigControl")
    static inline engine::Ref<RemoteConfigControl> Instance;
    static inline bool IsFetchDone = false;
    static inline engine::Multicast<> OnFetchDone;

    engine::Ref<RemoteVariableInfoSO> _remoteVariableInfoSO;

    // The current value of a key: a bool, a double, a long or the text; nothing
    // (with an error) for a key no record names.
    RemoteValue GetValue(EnumRemoteVariable key) const;
    // Typed reads: a record of another type fails the read with an error and
    // gives the type's zero.
    bool GetBool(EnumRemoteVariable key) const;
    long long GetLong(EnumRemoteVariable key) const;
    double GetDouble(EnumRemoteVariable key) const;
    std::string GetString(EnumRemoteVariable key) const;

    // The reads every caller makes: through the instance, safe while it is missing.
    static bool Bool(EnumRemoteVariable key);
    static long long Long(EnumRemoteVariable key);
    static double Double(EnumRemoteVariable key);
    static std::string String(EnumRemoteVariable key);

    void Init();
    // The framework's read by key number: the value as JSON, null when missing.
    nlohmann::json GetValue(int key) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fetch();
    void FetchComplete(sdk::FetchTaskState state);
    void RefreshProperties();
    const RemoteVariableInfo* Find(EnumRemoteVariable key) const;

    std::map<std::string, size_t> _remoteVariables;
    bool _fetchStarted = false;
    bool _refreshed = false;
};
