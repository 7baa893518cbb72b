/*
 * Turns plain numbers into the gameplay display: level text, time line with clock, and hearts. No
 * value is kept here between calls, so the caller passes the full state each time, and unassigned
 * widgets are skipped.
 */
#include "hub/Hud/UITimeLevel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/tween/Tweens.h"

void UITimeLevel::SetLevel(int level) {
    if (tmpLevel) tmpLevel->text = fmt::format("Level {}", level + 1);
}

void UITimeLevel::UpdateTimeLine(float max, float cur) {
    // A zero length would give no number at all: the line reads empty then.
    float ratio = max > 0.0f ? cur / max : 0.0f;
    if (imgTimeLine) {
        imgTimeLine->set_fillAmount(ratio);
        imgTimeLine->set_color(gradientFill.Evaluate(ratio));
    }
    // With cur 14.2 and max 60 the line stands near 0.24 and the clock reads 00:15; 00:00 appears
    // only once cur is down to 0.
    if (tmpCurTime) tmpCurTime->text = FormatTime(static_cast<int>(std::ceil(cur)));
}

std::string UITimeLevel::FormatTime(int totalSeconds) {
    return fmt::format("{:02}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

void UITimeLevel::SetHeartAmount(uint8_t amount) {
    for (size_t i = 0; i < goActiveHearts.size(); ++i) {
        engine::GameObject* heart = goActiveHearts[i].get();
        if (!heart) continue;
        engine::Transform* t = heart->transform();
        // An unfinished scale tween would pull against the new one after two quick changes.
        engine::Tweens::Kill(t);
        float to = i < amount ? 1.0f : 0.0f;
        engine::Tweens::Scale(t, to, kHeartSeconds)->SetEase(engine::Ease::Linear);
    }
}
