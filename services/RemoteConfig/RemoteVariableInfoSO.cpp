#include "services/RemoteConfig/RemoteVariableInfoSO.h"

void RemoteVariableInfoSO::Read(const nlohmann::json& j) {
    _remoteVariableInfos = j.at("_remoteVariableInfos").get<std::vector<RemoteVariableInfo>>();
}
