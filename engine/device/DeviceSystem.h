#pragma once
#include <filesystem>

#include "engine/core/EngineSystem.h"
#include "engine/device/DeviceOverlay.h"
#include "engine/device/HapticsLog.h"
#include "engine/device/ToastQueue.h"

namespace engine {

// The phone services of one run that have no module of their own: the toast
// queue, the haptics record and where the gallery saves pictures.
class DeviceSystem : public EngineSystem {
public:
    DeviceSystem();

    ToastQueue& toasts() { return _toasts; }
    HapticsLog& haptics() { return _haptics; }
    const std::filesystem::path& picturesFolder() const { return _pictures; }
    void set_picturesFolder(std::filesystem::path p) { _pictures = std::move(p); }

    void BeginFrame() override;
    void BeforeUpdate() override;

private:
    DeviceOverlay _overlay;
    ToastQueue _toasts;
    HapticsLog _haptics;
    std::filesystem::path _pictures;
};

}  // namespace engine
