#pragma once
#include <string>

#include "engine/device/ToastQueue.h"

namespace engine {

// A short message over the game, as a phone's toast; queued and shown one at a time.
class Toast {
public:
    static constexpr float kShort = 2.0f;
    static constexpr float kLong = 3.5f;
    static void Show(const std::string& text, float duration = kShort);
    // The message on screen now, or null.
    static const ToastMessage* Current();
};

}  // namespace engine
