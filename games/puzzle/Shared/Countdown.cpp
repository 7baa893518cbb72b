/*
 * Counts down by the time handed in each frame and formats what is left as a label. Tick reports
 * Expired once, then idles until Start is called again.
 */
#include "games/puzzle/Shared/Countdown.h"

#include <cmath>
#include <cstdio>

namespace MiniGames {

void Countdown::Start(float seconds) {
    _time = seconds;
    _running = true;
}

void Countdown::Stop() { _running = false; }

Countdown::Step Countdown::Tick(float scaledDelta, bool playing, bool paused) {
    if (!_running) return Step::Idle;
    // A paused tick still subtracts scaledDelta, so the count holds only when the caller passes 0
    // then.
    if ((_time > 0 && playing) || paused) {
        _time -= scaledDelta;
        return Step::Running;
    }
    _time = 0;
    _running = false;
    return Step::Expired;
}

namespace {
// Two digits at least, a minus sign in front of negative values.
std::string D2(int v) {
    char buf[16];
    if (v < 0)
        std::snprintf(buf, sizeof buf, "-%02d", -v);
    else
        std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
}  // namespace

std::string Countdown::FormatTime(float time) {
    // 125.7 seconds gives 2 minutes and 5 seconds, shown as 02:05.
    int minutes = static_cast<int>(std::floor(time / 60.0f));
    int seconds = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
    return D2(minutes) + ":" + D2(seconds);
}

}  // namespace MiniGames
