#pragma once
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "framework/Manager/Singleton.h"
#include "services/sdk/IAndroidBridge.h"

// Switches the phone's torch through the flashlight plugin, for effects such as
// a blink; only turns it on when the player's flash setting allows it. Marks the
// process as in game when it starts.
class FlashlightController : public Singleton<FlashlightController> {
public:
    ENGINE_TYPE_NAME("FlashlightController")
    static constexpr const char* PluginClass = "com.quenlow.mylibrary.FlashlightPlugin";

    std::shared_ptr<sdk::AndroidJavaObject> androidContext;
    std::string androidJavaClass;

    void ToggleFlashlight();
    void StopFlashLight();
    void ShowFlashLightMsg();
    bool IsFlashLightOn() const { return _isFlashLightOn; }

protected:
    void Start() override;

private:
    engine::Routine IE_Blink();
    bool _isFlashLightOn = false;
};
