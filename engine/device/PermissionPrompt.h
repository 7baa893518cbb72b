#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/device/PermissionCallbacks.h"

namespace engine {

// The state of the in-game system dialog that asks the player for a permission:
// one permission on screen at a time, in the order asked; more requests for the
// permission on screen join it and are answered together.
class PermissionPrompt {
public:
    struct Request {
        std::string permission;
        PermissionCallbacks callbacks;
        Ref<Object> owner;       // the call-backs run only while it lives
        bool hasOwner = false;
    };

    void Enqueue(Request r);
    bool isOpen() const { return !_queue.empty(); }
    // The permission on screen ("" when closed).
    const std::string& permission() const;
    // The dialog's question, as a phone words it.
    std::string message() const;
    // Takes the requests of the permission on screen off the queue.
    std::vector<Request> TakeCurrent();
    size_t pending() const { return _queue.size(); }

    const std::string& appName() const { return _appName; }
    void set_appName(std::string n) { _appName = std::move(n); }

private:
    std::deque<Request> _queue;
    std::string _appName = "this app";
};

}  // namespace engine
