#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/device/SystemDialogLayout.h"

namespace engine {

// What the phone itself would put over the game: the permission dialog of ask
// mode (answered by a tap on Allow or Deny), the toast and the haptic pulse.
// Reads its state from the permission and device systems; draws above the UI.
class DeviceOverlay {
public:
    static constexpr int kOrder = 1000;  // above every canvas

    ~DeviceOverlay();
    // Joins the renderer once there is one (called every frame).
    void Attach();
    // Taps on the dialog's buttons answer it.
    void HandleInput();
    void Draw();

    // Splits a text into lines no wider than the width, at spaces.
    static std::vector<std::string> Wrap(const std::string& text, float width, float (*measure)(const std::string&));

private:
    int _overlay = 0;
    SystemDialogLayout::Hit _pressed = SystemDialogLayout::Hit::None;
};

}  // namespace engine
