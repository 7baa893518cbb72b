#include "services/Startup/ServicesTemplate.h"

#include "engine/core/GameObject.h"
#include "services/Ads/Admob/AdmobAOAManager.h"
#include "services/Ads/Admob/AdmobBannerLoader.h"
#include "services/Ads/Admob/AdmobManager.h"
#include "services/Ads/AdsManager.h"
#include "services/Ads/Native/NativeBannerController.h"
#include "services/Analytics/AnalyticsManager.h"
#include "services/Analytics/AppsFlyerManager.h"
#include "services/Notifications/NotificationHelper.h"
#include "services/Notifications/NotificationManager.h"
#include "services/RemoteConfig/FirebaseInitialize.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/Startup/AdsConsentController.h"
#include "services/Startup/AdsStartupController.h"
#include "services/Startup/FacebookManager.h"
#include "services/NoInternet/PanelNoInternetTemplate.h"
#include "services/sdk/ConsentDialog.h"
#include "services/sdk/PlaceholderAdView.h"
#include "services/sdk/TorchIndicator.h"

void ServicesTemplate::Build(engine::GameObject& root) {
    using engine::GameObject;
    root.AddComponent<RemoteConfigControl>();
    root.AddComponent<FirebaseInitialize>();
    root.AddComponent<AnalyticsManager>();
    root.AddComponent<AppsFlyerManager>();

    auto* collapsible = GameObject::Create("CollapsibleBanner", &root)->AddComponent<AdmobBannerLoader>();
    auto* mrec = GameObject::Create("AdmobMrec", &root)->AddComponent<AdmobBannerLoader>();
    root.AddComponent<AdsManager>();
    root.AddComponent<AdmobManager>([&](AdmobManager& m) {
        m._collapsibleLoader.Reset(collapsible);
        m._mrecLoader.Reset(mrec);
    });
    root.AddComponent<AdmobAOAManager>();

    GameObject* viewObject = GameObject::Create("NativeBannerView", &root);
    auto* view = viewObject->AddComponent<NativeBannerAdView>();
    viewObject->SetActive(false);
    GameObject* zone = GameObject::Create("NativeBannerZone", &root);
    zone->SetActive(false);
    root.AddComponent<NativeBannerController>([&](NativeBannerController& c) {
        c._nativeAdsBannerView.Reset(view);
        c._nativeBannerZone.Reset(zone);
    });

    root.AddComponent<NotificationHelper>();
    root.AddComponent<NotificationManager>();
    auto* consent = root.AddComponent<Telvar::Ads::AdsConsentController>();
    root.AddComponent<Telvar::Ads::AdsStartupController>(
        [&](Telvar::Ads::AdsStartupController& s) { s._consentController.Reset(consent); });
    root.AddComponent<FacebookManager>();

    // What the local stand-ins put on screen: the placeholder ads and the consent form.
    GameObject::Create("PlaceholderAds", &root)->AddComponent<sdk::PlaceholderAdView>();
    GameObject::Create("ConsentDialog", &root)->AddComponent<sdk::ConsentDialog>();
    GameObject::Create("TorchIndicator", &root)->AddComponent<sdk::TorchIndicator>();

    // The no-internet panel watches every scene of the run.
    PanelNoInternetTemplate::Build(*GameObject::Create("PanelNoInternet", &root));
}
