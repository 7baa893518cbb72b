/*
 * Answers Init through the main-thread queue and counts activations; the outcome is fixed by the
 * settings at the call.
 */
#include "services/sdk/LocalSocialSdk.h"

#include "engine/core/Debug.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    ThrowIfScripted("Social.Init");
    bool ok = ServicesSettings::Current().social.initSucceeds;
    MainThreadQueue::Get().PostDelayed(0.0f, _life.Watch(), [this, ok, onInitComplete] {
        // Set before the call-back, which gets no result and must ask IsInitialized.
        _initialized = ok;
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocialSdk::ActivateApp() {
    ThrowIfScripted("Social.ActivateApp");
    ++_activations;
}

}  // namespace sdk
