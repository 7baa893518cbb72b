#pragma once
#include <functional>
#include <string>

#include "services/sdk/IAndroidBridge.h"
#include "services/sdk/MainThreadQueue.h"

namespace sdk {

// The native-ad overlay plugin's stand-in: a zone at the bottom of the screen
// ("setZone", "setZoneView") in which a placeholder native banner shows
// ("showNativeAd", "hideNativeAd"); a "loadNativeAd" answers with "AdLoaded" and
// "PaidEvent" JSON texts after the configured delay.
class LocalNativeOverlay : public AndroidJavaObject {
public:
    explicit LocalNativeOverlay(std::function<void(const std::string&)> onMessage);
    void Call(const std::string& method, const nlohmann::json& args) override;

    int zoneHeightPx() const { return _zoneHeight; }
    bool zoneVisible() const { return _zoneVisible; }
    bool shown() const { return _shown; }
    int loads() const { return _loads; }

private:
    void Sync();
    std::function<void(const std::string&)> _onMessage;
    int _zoneHeight = 0, _loads = 0;
    bool _zoneVisible = false, _shown = false, _setUp = false;
    Lifeline _life;
};

}  // namespace sdk
