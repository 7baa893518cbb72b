#pragma once
#include <functional>

namespace sdk {

// The social-network SDK, used only to report an app activation.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // onHideUnity receives true when the game is shown again, false while hidden.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace sdk
