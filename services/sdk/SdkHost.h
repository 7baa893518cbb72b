#pragma once
#include <memory>

#include "engine/core/EngineSystem.h"
#include "services/sdk/IAnalyticsSdk.h"
#include "services/sdk/IAndroidBridge.h"
#include "services/sdk/IAttributionSdk.h"
#include "services/sdk/IConsentSdk.h"
#include "services/sdk/IMediationSdk.h"
#include "services/sdk/INotificationsSdk.h"
#include "services/sdk/IRemoteConfigSdk.h"
#include "services/sdk/IReviewSdk.h"
#include "services/sdk/ISecondAdSdk.h"
#include "services/sdk/ISocialSdk.h"

namespace sdk {

// The outside SDKs of the current engine context. Each is the local stand-in
// unless a test has set another implementation.
class SdkHost : public engine::EngineSystem {
public:
    static SdkHost& Get();

    // The accessors are not const because the first call may create the object.
    IMediationSdk& Mediation();
    ISecondAdSdk& SecondNetwork();
    IConsentSdk& Consent();
    IAttributionSdk& Attribution();
    IAnalyticsSdk& Analytics();
    IRemoteConfigSdk& RemoteConfig();
    ISocialSdk& Social();
    IReviewSdk& Review();
    INotificationsSdk& Notifications();
    IAndroidBridge& Bridge();

    void SetMediation(std::unique_ptr<IMediationSdk> s) { _mediation = std::move(s); }
    void SetSecondNetwork(std::unique_ptr<ISecondAdSdk> s) { _second = std::move(s); }
    void SetConsent(std::unique_ptr<IConsentSdk> s) { _consent = std::move(s); }
    void SetAttribution(std::unique_ptr<IAttributionSdk> s) { _attribution = std::move(s); }
    void SetAnalytics(std::unique_ptr<IAnalyticsSdk> s) { _analytics = std::move(s); }
    void SetRemoteConfig(std::unique_ptr<IRemoteConfigSdk> s) { _remote = std::move(s); }
    void SetSocial(std::unique_ptr<ISocialSdk> s) { _social = std::move(s); }
    void SetReview(std::unique_ptr<IReviewSdk> s) { _review = std::move(s); }
    void SetNotifications(std::unique_ptr<INotificationsSdk> s) { _notifications = std::move(s); }
    void SetBridge(std::unique_ptr<IAndroidBridge> s) { _bridge = std::move(s); }

    // Empties every slot.
    void Shutdown() override;

private:
    // An empty pointer means not created yet.
    std::unique_ptr<IMediationSdk> _mediation;
    std::unique_ptr<ISecondAdSdk> _second;
    std::unique_ptr<IConsentSdk> _consent;
    std::unique_ptr<IAttributionSdk> _attribution;
    std::unique_ptr<IAnalyticsSdk> _analytics;
    std::unique_ptr<IRemoteConfigSdk> _remote;
    std::unique_ptr<ISocialSdk> _social;
    std::unique_ptr<IReviewSdk> _review;
    std::unique_ptr<INotificationsSdk> _notifications;
    std::unique_ptr<IAndroidBridge> _bridge;
};

}  // namespace sdk
