/*
 * Forwards permission calls to the current engine's PermissionSystem, packing a request's name,
 * call-backs and owner into one record on the way.
 */
#include "engine/device/Permission.h"

#include "engine/core/Engine.h"
#include "engine/device/PermissionSystem.h"

namespace engine {

namespace {
PermissionSystem& S() { return Engine::Current().GetSystem<PermissionSystem>(); }
}  // namespace

bool Permission::HasUserAuthorizedPermission(const std::string& permission) { return S().IsGranted(permission); }

void Permission::RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks, Object* owner) {
    PermissionPrompt::Request r;
    r.permission = permission;
    r.callbacks = std::move(callbacks);
    r.owner = owner;
    // Remembered apart from the reference, so that a destroyed owner can be told from none given:
    // the first silences the call-backs, the second doesn't.
    r.hasOwner = owner != nullptr;
    S().Request(std::move(r));
}

PermissionMode Permission::mode() { return S().mode(); }
void Permission::SetMode(PermissionMode mode) { S().set_mode(mode); }
const PermissionPrompt& Permission::prompt() { return S().prompt(); }
void Permission::AnswerPrompt(bool allow) { S().Answer(allow); }

}  // namespace engine
