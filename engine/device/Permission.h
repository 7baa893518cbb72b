#pragma once
#include <string>

#include "engine/device/PermissionCallbacks.h"

namespace engine {

class Object;
class PermissionPrompt;

// Run-time permissions as the phone asks for them. A request is answered on a
// later frame: by the setting (grant or deny), or in ask mode by the player on
// the in-game system dialog (Allow / Deny). A granted permission stays granted
// for the run and is granted again at once when asked for.
class Permission {
public:
    static constexpr const char* Camera = "android.permission.CAMERA";
    static constexpr const char* Microphone = "android.permission.RECORD_AUDIO";
    static constexpr const char* Notifications = "android.permission.POST_NOTIFICATIONS";

    static bool HasUserAuthorizedPermission(const std::string& permission);
    // The call-backs are dropped when the owner (if given) is destroyed first.
    static void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks = {},
                                      Object* owner = nullptr);

    static PermissionMode mode();
    static void SetMode(PermissionMode mode);
    // The dialog of ask mode; its drawing answers it through AnswerPrompt.
    static const PermissionPrompt& prompt();
    static void AnswerPrompt(bool allow);
};

}  // namespace engine
