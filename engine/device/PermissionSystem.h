#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/device/PermissionPrompt.h"

namespace engine {

// The permission state of one run: the answering mode, what was granted, the
// requests waiting for the next frame and the dialog of ask mode.
class PermissionSystem : public EngineSystem {
public:
    PermissionSystem();

    PermissionMode mode() const { return _mode; }
    void set_mode(PermissionMode m) { _mode = m; }
    bool IsGranted(const std::string& permission) const { return _granted.count(permission) > 0; }
    void Request(PermissionPrompt::Request r);
    PermissionPrompt& prompt() { return _prompt; }
    // Answers the dialog's permission (ask mode).
    void Answer(bool allow);

    void BeginFrame() override;

private:
    struct Due {
        PermissionPrompt::Request request;
        bool granted;
    };
    static void Run(const PermissionPrompt::Request& r, bool granted);

    PermissionMode _mode;
    std::set<std::string> _granted;
    std::vector<Due> _due;
    PermissionPrompt _prompt;
};

}  // namespace engine
