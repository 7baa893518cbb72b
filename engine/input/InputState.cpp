/*
 * Turns the queue of raw input events into the state the game reads during one frame. BeginFrame
 * retires finished touches, clears the per-frame values, replays the queue and then derives the
 * mouse button from one primary touch. Events that would give a finger or key a second change in
 * the same frame stay queued for the next one.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <set>

namespace engine {

Touch* InputState::Find(int finger) {
    for (auto& t : _touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void InputState::Reset() {
    // Pending events are dropped too, and held touches and keys vanish without an Ended phase or a
    // key-up being reported.
    _queue.clear();
    _touches.clear();
    _keys.reset();
    _keysDown.reset();
    _keysUp.reset();
    _mouseHeld = _mouseDown = _mouseUp = false;
    _primary = -1;
}

void InputState::BeginFrame() {
    // Finished touches stay listed for the one frame that shows their end. They must go before the
    // queue is replayed, or a new press of the same finger would find the old touch and be
    // ignored.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0);
    }
    _keysDown.reset();
    _keysUp.reset();
    _scroll = Vector2(0);
    bool wasHeld = _mouseHeld;

    std::set<int> changed;  // fingers that began or ended this frame
    std::set<KeyCode> keysChanged;
    // Deferred events collect here rather than going back into _queue, which would keep the loop
    // from ending.
    std::deque<InputEvent> later;
    while (!_queue.empty()) {
        InputEvent e = _queue.front();
        _queue.pop_front();
        bool isPointer = e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::PointerMove ||
                         e.type == InputEvent::Type::PointerUp || e.type == InputEvent::Type::PointerCancel;
        // Moves wait as well, which keeps each finger's events in order. Down, Move and Up queued
        // together show Began in frame 1, then the move and Ended in frame 2, and the touch is
        // gone in frame 3.
        if (isPointer && changed.count(e.fingerId)) {
            later.push_back(e);  // one phase change per finger and frame
            continue;
        }
        if ((e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp) && keysChanged.count(e.key)) {
            later.push_back(e);
            continue;
        }
        switch (e.type) {
            case InputEvent::Type::PointerDown: {
                // A second press of a finger that is already down changes nothing.
                if (Find(e.fingerId)) break;
                Touch t;
                t.fingerId = e.fingerId;
                t.position = t.rawPosition = e.position;
                t.phase = TouchPhase::Began;
                _touches.push_back(t);
                changed.insert(e.fingerId);
                break;
            }
            case InputEvent::Type::PointerMove: {
                if (Touch* t = Find(e.fingerId)) {
                    // Several moves in one frame add up: from x 10 to 14 and then to 20 gives a
                    // delta of 10.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                }
                break;
            }
            case InputEvent::Type::PointerUp:
            case InputEvent::Type::PointerCancel: {
                if (Touch* t = Find(e.fingerId)) {
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    t->phase = e.type == InputEvent::Type::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
                    changed.insert(e.fingerId);
                }
                break;
            }
            case InputEvent::Type::KeyDown:
                // A repeated down of a held key is ignored and does not count as a change, so a
                // key-up behind it still applies in this frame.
                if (!_keys[static_cast<size_t>(e.key)]) {
                    _keys[static_cast<size_t>(e.key)] = true;
                    _keysDown[static_cast<size_t>(e.key)] = true;
                    keysChanged.insert(e.key);
                }
                break;
            case InputEvent::Type::KeyUp:
                if (_keys[static_cast<size_t>(e.key)]) {
                    _keys[static_cast<size_t>(e.key)] = false;
                    _keysUp[static_cast<size_t>(e.key)] = true;
                    keysChanged.insert(e.key);
                }
                break;
            case InputEvent::Type::Hover: _mousePosition = e.position; break;
            case InputEvent::Type::Scroll: _scroll += e.position; break;
        }
    }
    _queue = std::move(later);

    // The primary pointer follows the first finger down and mirrors mouse button 0.
    if (_primary >= 0 && !Find(_primary)) _primary = -1;
    // Only a finger that began in this frame can become primary. When the primary lifts, fingers
    // already resting on the screen do not take over.
    if (_primary < 0 && !_touches.empty()) {
        for (auto& t : _touches)
            if (t.phase == TouchPhase::Began) {
                _primary = t.fingerId;
                break;
            }
    }
    Touch* p = _primary >= 0 ? Find(_primary) : nullptr;
    bool held = p && p->phase != TouchPhase::Ended && p->phase != TouchPhase::Canceled;
    _mouseDown = p && p->phase == TouchPhase::Began;
    // Also reports a release when the button was held last frame but no touch drives it any more.
    _mouseUp = (p && (p->phase == TouchPhase::Ended || p->phase == TouchPhase::Canceled)) || (wasHeld && !p);
    _mouseHeld = held;
    // Overrides any Hover position from this frame; once the touch is gone, its last position
    // stays.
    if (p) _mousePosition = p->position;
}

}  // namespace engine
