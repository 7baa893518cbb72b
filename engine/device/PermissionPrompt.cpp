/*
 * Queues permission requests and words the question for the front one. The front request decides
 * what is on screen; taking it also takes every other request for the same permission, and the
 * next one left becomes current.
 */
#include "engine/device/PermissionPrompt.h"

#include "engine/device/Permission.h"

namespace engine {

void PermissionPrompt::Enqueue(Request r) { _queue.push_back(std::move(r)); }

const std::string& PermissionPrompt::permission() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    return _queue.empty() ? kNone : _queue.front().permission;
}

std::string PermissionPrompt::message() const {
    const std::string& p = permission();
    if (p.empty()) return "";
    if (p == Permission::Camera) return "Allow " + _appName + " to take pictures and record video?";
    if (p == Permission::Microphone) return "Allow " + _appName + " to record audio?";
    if (p == Permission::Notifications) return "Allow " + _appName + " to send you notifications?";
    return "Allow " + _appName + " to use " + p + "?";
}

std::vector<PermissionPrompt::Request> PermissionPrompt::TakeCurrent() {
    std::vector<Request> out;
    if (_queue.empty()) return out;
    // A copy, since the front request is moved out in the loop's first step.
    std::string p = _queue.front().permission;
    for (auto it = _queue.begin(); it != _queue.end();) {
        if (it->permission == p) {
            out.push_back(std::move(*it));
            it = _queue.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

}  // namespace engine
