#pragma once
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "services/RemoteConfig/EnumRemoteVariable.h"
#include "services/sdk/IAttributionSdk.h"

// The attribution manager: starts the attribution SDK once the mediation SDK is
// ready, sends the ad funnel and revenue, and decides once, for good, from the
// install's conversion data whether the user is organic or paid.
class AppsFlyerManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AppsFlyerManager")
    static inline engine::Ref<AppsFlyerManager> Instance;
    static inline engine::Multicast<> OnInitDone;

    std::string devKey;  // from the services settings; never logged
    std::string appID;

    static bool IsUserOrganic();
    static void SetIsUserOrganic(bool value);
    static bool IsCheckedUserOrganic();
    static void SetIsCheckedUserOrganic(bool value);
    // The organic variant of a key for an organic user, else the paid one.
    static EnumRemoteVariable ByUser(EnumRemoteVariable organic, EnumRemoteVariable paid) {
        return IsUserOrganic() ? organic : paid;
    }

    void Init();
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& data);
    void onAppOpenAttributionFailure(const std::string& error);

    // Attribution calls of the other managers; safe while the SDK fails.
    static void SendEvent(const std::string& name);
    static void LogAdRevenue(const sdk::AdRevenueData& data, const std::map<std::string, std::string>& extra);
    static std::string DeviceId();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isInitialized = false;
    bool _sdkStarted = false;
};
