#pragma once
#include <map>
#include <string>

#include "services/sdk/IRemoteConfigSdk.h"
#include "services/sdk/MainThreadQueue.h"

namespace sdk {

// Remote configuration from a local file: "--remote-config FILE", else
// "remote_config.json" in the data folder, else the shipped one in the assets
// folder. The fetch answers after the configured delay with the configured outcome.
class LocalRemoteConfigSdk : public IRemoteConfigSdk {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(const std::map<std::string, nlohmann::json>& defaults) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskState)> done) override;
    ConfigInfo Info() const override { return _info; }
    void Activate() override;
    ConfigValue GetValue(const std::string& key) const override;

    // The file a fetch reads.
    static std::filesystem::path SourceFile();

private:
    static std::string ToText(const nlohmann::json& v);
    std::map<std::string, std::string> _defaults, _fetched, _active;
    ConfigInfo _info;
    Lifeline _life;
};

}  // namespace sdk
