#pragma once
#include <string>

namespace engine {

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// One test of a transition: a bool or trigger is set (If) or clear (IfNot), a number
// compared with the threshold.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

}  // namespace engine
