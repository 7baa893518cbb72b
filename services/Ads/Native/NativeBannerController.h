#pragma once
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/Ads/Native/NativeBannerAdView.h"
#include "services/sdk/IAndroidBridge.h"

// The bottom banner of the whole game: a native ad drawn by the Android overlay
// plugin in a zone at the bottom of the screen. Creates the plugin, shows and
// hides it and receives its events as JSON.
class NativeBannerController : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("NativeBannerController")
    static inline engine::Ref<NativeBannerController> I;

    engine::Ref<NativeBannerAdView> _nativeAdsBannerView;
    engine::Ref<engine::GameObject> _nativeBannerZone;
    std::shared_ptr<sdk::AndroidJavaObject> Activity;
    std::shared_ptr<sdk::AndroidJavaObject> AdManager;

    NativeBannerAdView* NativeAdsBannerView() const { return _nativeAdsBannerView.get(); }
    void ShowNativeBanner();
    void HideNativeBanner();
    void OnAdEvent(const std::string& json);
    // A plugin call with the activity first; skipped when no plugin exists.
    void CallPlugin(const std::string& method, nlohmann::json args = nlohmann::json::array());

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReadRemote();
    engine::Routine IE_RestoreZone(float seconds);
};
