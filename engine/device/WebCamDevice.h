/*
 * Describes one camera; WebCamSystem::Open matches the name exactly.
 */
#pragma once
#include <string>

namespace engine {

struct WebCamDevice {
    std::string name;
    bool isFrontFacing = false;
};

}  // namespace engine
