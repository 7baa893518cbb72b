#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "services/sdk/ISecondAdSdk.h"

// A native ad card inside a scrolling list: asks the second network for one ad
// once it has scrolled into place, lays out its parts, and lets them take clicks
// only while the click checker allows and the card sits below pointCanNotClick.
class NativeAdsUI : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("NativeAdsUI")
    engine::Ref<engine::GameObject> _content, _loading;
    engine::Ref<engine::RawImage> _icon, _adChoices;
    engine::Ref<engine::Text> _adHeadline, _adCallToAction, _adAdvertiser;
    float pointCanNotClick = 0.0f;
    bool isDebug = false;
    bool nativeAdLoaded = false;
    std::shared_ptr<sdk::NativeAd> nativeAd;
    bool isCanClick = false;
    bool clickStatus = false;
    bool isRequestAds = false;
    std::string adUnitRequest;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RequestAd();
    void OnAdLoaded(std::shared_ptr<sdk::NativeAd> ad);
    void OnChangeNativeClick(bool canClick);
    void ApplyClickStatus();
};
