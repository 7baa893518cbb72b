#pragma once
#include <any>
#include <functional>
#include <string>

namespace engine {

class GameObject;

// How an animation reaches one property of an object: a float vector of 1..4
// components ("localPosition" with curves "localPosition.x" ...), or an object value
// (a sprite). get answers false when the object lacks the property (out may be null
// to ask only that).
struct PropertyBinding {
    std::string name;
    int size = 1;                       // 0: an object value
    std::string components = "xyzw";   // suffix letter of each component
    std::function<bool(GameObject&, float* out)> get;
    std::function<void(GameObject&, const float* values)> set;
    std::function<void(GameObject&, const std::any& value)> setObject;
};

}  // namespace engine
