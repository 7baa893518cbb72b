#include "services/Startup/FacebookManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"

void FacebookManager::Awake() {
    sdk::SafeCall("Facebook", [] {
        auto& s = sdk::SdkHost::Get().Social();
        if (s.IsInitialized()) {
            s.ActivateApp();
            return;
        }
        s.Init(
            [] {
                sdk::SafeCall("Facebook", [] {
                    auto& social = sdk::SdkHost::Get().Social();
                    if (social.IsInitialized())
                        social.ActivateApp();
                    else
                        engine::Debug::Log("Failed to Initialize the Facebook SDK");
                });
            },
            [](bool isGameShown) { engine::Time::set_timeScale(isGameShown ? 1.0f : 0.0f); });
    });
}
