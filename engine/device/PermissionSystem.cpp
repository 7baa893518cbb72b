/*
 * Decides requests by mode and runs their call-backs. Settled ones wait in a list for BeginFrame;
 * in ask mode they wait in the prompt until Answer.
 */
#include "engine/device/PermissionSystem.h"

#include "engine/core/Engine.h"
#include "engine/device/DeviceSystem.h"

namespace engine {

PermissionSystem::PermissionSystem() {
    Engine* e = Engine::TryCurrent();
    // Headless runs have nobody to answer a dialog.
    _mode = (!e || e->config().headless) ? PermissionMode::Grant : PermissionMode::Ask;
}

void PermissionSystem::Request(PermissionPrompt::Request r) {
    // Comes before the mode, so a past grant holds even in deny mode.
    if (IsGranted(r.permission)) {
        _due.push_back({std::move(r), true});
        return;
    }
    switch (_mode) {
        case PermissionMode::Grant: _due.push_back({std::move(r), true}); break;
        case PermissionMode::Deny: _due.push_back({std::move(r), false}); break;
        case PermissionMode::Ask:
            Engine::Current().GetSystem<DeviceSystem>();  // it draws the dialog and takes its taps
            _prompt.Enqueue(std::move(r));
            break;
    }
}

void PermissionSystem::Run(const PermissionPrompt::Request& r, bool granted) {
    if (r.hasOwner && !r.owner) return;
    const auto& fn = granted ? r.callbacks.PermissionGranted : r.callbacks.PermissionDenied;
    if (fn) fn(r.permission);
}

void PermissionSystem::Answer(bool allow) {
    if (!_prompt.isOpen()) return;
    // Recorded before the call-backs run, so they already see the grant. It must also precede
    // TakeCurrent, which removes the request this name refers to.
    if (allow) _granted.insert(_prompt.permission());
    for (auto& r : _prompt.TakeCurrent()) Run(r, allow);
}

void PermissionSystem::BeginFrame() {
    if (_due.empty()) return;
    std::vector<Due> now;
    now.swap(_due);  // call-backs may ask again: those wait for the next frame
    // All grants are stored first, so each call-back sees the whole frame's grants whatever the
    // order.
    for (auto& d : now) {
        if (d.granted) _granted.insert(d.request.permission);
    }
    for (auto& d : now) Run(d.request, d.granted);
}

}  // namespace engine
