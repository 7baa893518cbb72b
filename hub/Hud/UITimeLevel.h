#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The level, the time line with its clock and the row of hearts on a gameplay screen.
class UITimeLevel : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UITimeLevel")
    static constexpr float kHeartSeconds = 0.15f;

    std::vector<engine::Ref<engine::GameObject>> goActiveHearts;
    engine::Gradient gradientFill;
    engine::Ref<engine::Image> imgTimeLine;
    engine::Ref<engine::Text> tmpCurTime;
    engine::Ref<engine::Text> tmpLevel;

    // Shows "Level n" for the 0-based level.
    void SetLevel(int level);
    // The line filled cur / max in the gradient's colour there, the clock at cur rounded up.
    void UpdateTimeLine(float max, float cur);
    // mm:ss, the minutes growing past two digits.
    static std::string FormatTime(int totalSeconds);
    // The first `amount` hearts grow to full size, the others shrink away.
    void SetHeartAmount(uint8_t amount);
};
