/*
 * Holds toasts first in, first out: Push appends, and Update ages only the front one, dropping it
 * when its time is up.
 */
#include "engine/device/ToastQueue.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ToastQueue::Push(std::string text, float duration) {
    // The negated comparison also catches NaN, and isfinite catches infinity. Update relies on
    // every duration being positive.
    if (!(duration > 0) || !std::isfinite(duration)) duration = 2.0f;
    _queue.push_back({std::move(text), std::min(duration, 30.0f)});
}

void ToastQueue::Update(float dt) {
    if (_queue.empty() || !(dt > 0)) return;
    _shown += dt;
    while (!_queue.empty() && _shown >= _queue.front().duration) {
        _shown -= _queue.front().duration;
        _queue.pop_front();
        // With the carried time capped, one Update drops at most two messages: given three of 2 s
        // and a 10 s step, the third starts at 0.
        if (!_queue.empty()) _shown = std::min(_shown, _queue.front().duration);
    }
    if (_queue.empty()) _shown = 0;
}

void ToastQueue::Clear() {
    _queue.clear();
    _shown = 0;
}

}  // namespace engine
