#pragma once
#include <string>

namespace engine {

// A bone of a skeleton in its setup pose, relative to its parent ("" for the root).
struct BoneData {
    std::string name;
    std::string parent;
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

}  // namespace engine
