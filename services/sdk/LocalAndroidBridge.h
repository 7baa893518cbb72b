#pragma once
#include <string>
#include <vector>

#include "services/sdk/IAndroidBridge.h"

namespace sdk {

// The Android bridge's stand-in. It acts as the Android side: every call is
// recorded, and the known ones show their effect: the flashlight plugin flips a
// torch state, toasts are kept (and shown by the game's toast when one exists),
// the Wi-Fi settings screen is "opened", the native overlay plugin is a zone.
class LocalAndroidBridge : public IAndroidBridge {
public:
    static constexpr const char* FlashlightClass = "com.quenlow.mylibrary.FlashlightPlugin";
    static constexpr const char* NativeOverlayClass = "com.merrowfest.nativeads.NativeAdOverlay";

    bool IsAndroid() const override { return true; }
    std::shared_ptr<AndroidJavaObject> CurrentActivity() override;
    void CallStatic(const std::string& className, const std::string& method, const nlohmann::json& args) override;
    std::shared_ptr<AndroidJavaObject> NewObject(const std::string& className,
                                                 std::function<void(const std::string&)> onMessage) override;
    const std::vector<BridgeCall>& Calls() const override { return _calls; }

    void Record(const std::string& target, const std::string& method, const nlohmann::json& args);
    bool torchOn() const { return _torchOn; }
    const std::vector<std::string>& toasts() const { return _toasts; }
    const std::vector<std::string>& startedActivities() const { return _activities; }
    std::shared_ptr<AndroidJavaObject> lastObject() const { return _lastObject; }

private:
    std::vector<BridgeCall> _calls;
    bool _torchOn = false;
    std::vector<std::string> _toasts, _activities;
    std::shared_ptr<AndroidJavaObject> _lastObject;
};

}  // namespace sdk
