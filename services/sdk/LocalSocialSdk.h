#pragma once
#include "services/sdk/ISocialSdk.h"
#include "services/sdk/MainThreadQueue.h"

namespace sdk {

// The social SDK's stand-in: initialises after a frame (or fails by the settings)
// and counts app activations.
class LocalSocialSdk : public ISocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) override;
    void ActivateApp() override;
    int activations() const { return _activations; }

private:
    bool _initialized = false;
    int _activations = 0;
    Lifeline _life;
};

}  // namespace sdk
