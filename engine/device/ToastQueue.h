#pragma once
#include <deque>
#include <string>

namespace engine {

struct ToastMessage {
    std::string text;
    float duration = 2.0f;  // seconds on screen
};

// Short messages shown one after another over the game, each for its duration
// of real time (a paused game still lets them go).
class ToastQueue {
public:
    void Push(std::string text, float duration);
    void Update(float realDeltaSeconds);
    // The message on screen now, or null.
    const ToastMessage* current() const { return _queue.empty() ? nullptr : &_queue.front(); }
    // Seconds the current message has been shown.
    float shownFor() const { return _shown; }
    size_t size() const { return _queue.size(); }
    void Clear();

private:
    std::deque<ToastMessage> _queue;
    float _shown = 0;
};

}  // namespace engine
