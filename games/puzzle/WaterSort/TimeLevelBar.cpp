/*
 * Pushes level, time and hearts into the widgets of the bar, skipping references that are unset.
 */
#include "games/puzzle/WaterSort/TimeLevelBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "games/puzzle/Shared/Countdown.h"

namespace MiniGames::WaterSort {

void TimeLevelBar::SetLevel(int level) {
    if (tmpLevel) tmpLevel->text = fmt::format("Level {0}", level + 1);
}

void TimeLevelBar::UpdateTimeLine(float max, float cur) {
    // A max of 0 gives an empty bar, not a division by zero; 15 of 60 gives 0.25, used for both
    // fill and colour.
    float k = max > 0 ? std::clamp(cur / max, 0.0f, 1.0f) : 0.0f;
    if (imgTimeLine) {
        imgTimeLine->set_fillAmount(k);
        imgTimeLine->set_color(gradientFill.Evaluate(k));
    }
    // Rounded up, so 0.2 seconds left still counts as 1.
    if (tmpCurTime) tmpCurTime->text = Countdown::FormatTime(std::ceil(std::max(cur, 0.0f)));
}

void TimeLevelBar::SetHeartAmount(int amount) {
    for (size_t i = 0; i < goActiveHearts.size(); ++i) {
        engine::GameObject* heart = goActiveHearts[i].get();
        if (!heart) continue;
        // A scale tween still running would pull the heart towards its old size.
        engine::Tweens::Kill(heart->transform());
        float to = static_cast<int>(i) < amount ? 1.0f : 0.0f;
        engine::Tweens::Scale(heart->transform(), to, 0.15f)->SetEase(engine::Ease::Linear)->SetLink(heart);
    }
}

}  // namespace MiniGames::WaterSort
