#pragma once
#include <functional>
#include <string>

namespace engine {

// What to run when a permission request is answered; each gets the permission's name.
struct PermissionCallbacks {
    std::function<void(const std::string&)> PermissionGranted;
    std::function<void(const std::string&)> PermissionDenied;
};

enum class PermissionMode { Grant, Deny, Ask };

}  // namespace engine
