#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "services/RemoteConfig/RemoteVariableInfo.h"

// The data asset of the remote keys: one record per key with its type and default.
class RemoteVariableInfoSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("RemoteVariableInfoSO")
    static constexpr const char* ResourcePath = "RemoteVariableInfoSO";

    std::vector<RemoteVariableInfo>& RemoteVariableInfos() { return _remoteVariableInfos; }
    void Read(const nlohmann::json& j) override;

private:
    std::vector<RemoteVariableInfo> _remoteVariableInfos;
};
