#include "engine/device/DeviceSystem.h"

#include "engine/core/Engine.h"
#include "engine/device/Gallery.h"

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
}

void DeviceSystem::BeforeUpdate() { _overlay.HandleInput(); }

}  // namespace engine
