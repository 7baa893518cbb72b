/*
 * Forwards both calls to the queue reached through the current engine's DeviceSystem; no state is
 * kept here.
 */
#include "engine/device/Toast.h"

#include "engine/core/Engine.h"
#include "engine/device/DeviceSystem.h"

namespace engine {

void Toast::Show(const std::string& text, float duration) {
    Engine::Current().GetSystem<DeviceSystem>().toasts().Push(text, duration);
}

const ToastMessage* Toast::Current() { return Engine::Current().GetSystem<DeviceSystem>().toasts().current(); }

}  // namespace engine
