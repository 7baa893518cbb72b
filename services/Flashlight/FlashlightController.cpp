/*
 * Toggles the torch through a static plugin call and tracks its state in a flag, because the
 * plugin is only ever told to toggle.
 */
#include "services/Flashlight/FlashlightController.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Debug.h"
#include "framework/Manager/DataManager.h"
#include "framework/Manager/Static.h"
#include "services/sdk/SdkHost.h"

namespace {
// The player's flash setting; allowed while no record is loaded (the new-record value).
bool FlashAllowed() {
    if (auto* data = DataManager::I()) return data->SaveData().IsFlash;
    return SaveData{}.IsFlash;
}
}  // namespace

void FlashlightController::Start() {
    Static::IsInGame = true;
    try {
        androidContext = sdk::SdkHost::Get().Bridge().CurrentActivity();
        // Assigned after the activity lookup, so a failure there leaves the name empty and
        // ToggleFlashlight does nothing.
        androidJavaClass = PluginClass;
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Flashlight plugin unavailable: ") + ex.what());
    }
}

void FlashlightController::ToggleFlashlight() {
    // The setting blocks only switching on; a lit torch can still be turned off after the player
    // disables it.
    if (!_isFlashLightOn && !FlashAllowed()) return;
    if (androidJavaClass.empty()) return;
    try {
        sdk::SdkHost::Get().Bridge().CallStatic(androidJavaClass, "toggleFlashlight",
                                                nlohmann::json::array({"currentActivity"}));
        // Flipped only after the call returns, so an exception leaves the flag unchanged.
        _isFlashLightOn = !_isFlashLightOn;
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Flashlight toggle failed: ") + ex.what());
    }
}

void FlashlightController::StopFlashLight() {
    // Blinks must stop first, or a pending second toggle could relight the torch.
    StopAllCoroutines();
    if (_isFlashLightOn) ToggleFlashlight();
}

void FlashlightController::ShowFlashLightMsg() { StartCoroutine(IE_Blink()); }

engine::Routine FlashlightController::IE_Blink() {
    ToggleFlashlight();
    co_await engine::WaitForSeconds(0.1f);
    // Undoes the first toggle: a dark torch flashes for 0.1 seconds.
    ToggleFlashlight();
}
