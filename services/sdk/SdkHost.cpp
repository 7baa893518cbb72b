/*
 * Gives access to one implementation of each outside SDK, made when first asked for. Each accessor
 * passes its own slot to Ensure, which fills an empty slot with the local class and leaves a
 * filled one alone, so an implementation set earlier wins.
 */
#include "services/sdk/SdkHost.h"

#include "engine/core/Engine.h"
#include "services/sdk/LocalAnalyticsSdk.h"
#include "services/sdk/LocalAndroidBridge.h"
#include "services/sdk/LocalAttributionSdk.h"
#include "services/sdk/LocalConsentSdk.h"
#include "services/sdk/LocalMediationSdk.h"
#include "services/sdk/LocalNotificationsSdk.h"
#include "services/sdk/LocalRemoteConfigSdk.h"
#include "services/sdk/LocalReviewSdk.h"
#include "services/sdk/LocalSecondAdSdk.h"
#include "services/sdk/LocalSocialSdk.h"

namespace sdk {

SdkHost& SdkHost::Get() { return engine::Engine::Current().GetSystem<SdkHost>(); }

namespace {
template <class Local, class I>
I& Ensure(std::unique_ptr<I>& p) {
    if (!p) p = std::make_unique<Local>();
    return *p;
}
}  // namespace

IMediationSdk& SdkHost::Mediation() { return Ensure<LocalMediationSdk>(_mediation); }
ISecondAdSdk& SdkHost::SecondNetwork() { return Ensure<LocalSecondAdSdk>(_second); }
IConsentSdk& SdkHost::Consent() { return Ensure<LocalConsentSdk>(_consent); }
IAttributionSdk& SdkHost::Attribution() { return Ensure<LocalAttributionSdk>(_attribution); }
IAnalyticsSdk& SdkHost::Analytics() { return Ensure<LocalAnalyticsSdk>(_analytics); }
IRemoteConfigSdk& SdkHost::RemoteConfig() { return Ensure<LocalRemoteConfigSdk>(_remote); }
ISocialSdk& SdkHost::Social() { return Ensure<LocalSocialSdk>(_social); }
IReviewSdk& SdkHost::Review() { return Ensure<LocalReviewSdk>(_review); }
INotificationsSdk& SdkHost::Notifications() { return Ensure<LocalNotificationsSdk>(_notifications); }
IAndroidBridge& SdkHost::Bridge() { return Ensure<LocalAndroidBridge>(_bridge); }

void SdkHost::Shutdown() {
    _mediation.reset();
    _second.reset();
    _consent.reset();
    _attribution.reset();
    _analytics.reset();
    _remote.reset();
    _social.reset();
    _review.reset();
    _notifications.reset();
    _bridge.reset();
}

}  // namespace sdk
