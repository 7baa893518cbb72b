/*
 * Ties the shared banner to this component's enabled state, doing nothing without an AdsManager.
 */
#include "services/Ads/BannerAdsLoader.h"

#include "services/Ads/AdsManager.h"

void BannerAdsLoader::OnEnable() {
    if (auto* ads = AdsManager::Instance.get()) ads->ShowBanner();
}

void BannerAdsLoader::OnDisable() {
    if (auto* ads = AdsManager::Instance.get()) ads->HideBanner();
}
