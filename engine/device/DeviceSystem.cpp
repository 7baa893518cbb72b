#include "engine/device/DeviceSystem.h"

#include "engine/core/Engine.h"
#include "engine/device/Gallery.h"
#include "engine/device/PermissionSystem.h"
#include "engine/input/InputState.h"

namespace engine {

DeviceSystem::DeviceSystem() {
    Engine* e = Engine::TryCurrent();
    // Headless runs (tests, tours) keep their pictures in their data folder.
    if (e && e->config().headless && !e->config().dataDir.empty()) {
        _pictures = e->config().dataDir / "Pictures";
    } else {
        _pictures = Gallery::UserPicturesFolder();
    }
}

void DeviceSystem::BeginFrame() {
    _toasts.Update(Engine::Current().time().unscaledDeltaTime);
    _overlay.Attach();
    // The dialog holds the pointer for whole frames: from the frame after it opens
    // to the frame after it is answered, so the game never sees half a tap.
    auto* permissions = Engine::Current().FindSystem<PermissionSystem>();
    Engine::Current().input().set_pointerBlocked(permissions && permissions->prompt().isOpen());
}

void DeviceSystem::BeforeUpdate() { _overlay.HandleInput(); }

}  // namespace engine
