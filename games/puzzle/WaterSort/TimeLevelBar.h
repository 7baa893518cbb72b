#pragma once
#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MiniGames::WaterSort {

// The level label, the time bar and the hearts over the bottles.
class TimeLevelBar : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.WaterSort.TimeLevelBar")
    std::vector<engine::Ref<engine::GameObject>> goActiveHearts;
    engine::Gradient gradientFill;
    engine::Ref<engine::Image> imgTimeLine;
    engine::Ref<engine::Text> tmpCurTime, tmpLevel;

    // "Level {n}" for the 0-based level.
    void SetLevel(int level);
    void UpdateTimeLine(float max, float cur);
    // Hearts below the amount show, the others shrink away.
    void SetHeartAmount(int amount);
};

}  // namespace MiniGames::WaterSort
