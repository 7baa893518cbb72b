#pragma once
#include <bitset>
#include <deque>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Input events queued by the platform (SDL) or the simulator, applied at the
// start of each frame so that every touch shows one phase per frame.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Hover, Scroll };
    Type type;
    int fingerId = 0;
    Vector2 position{0, 0};
    KeyCode key = KeyCode::None;
};

class InputState {
public:
    void Push(const InputEvent& e) { _queue.push_back(e); }
    void BeginFrame();
    void Reset();

    const std::vector<Touch>& touches() const { return _pointerBlocked ? kNoTouches : _touches; }
    // While the phone's own dialog is up it takes the pointer: the game sees no
    // touch and no mouse button; the dialog reads the raw touches.
    void set_pointerBlocked(bool blocked) { _pointerBlocked = blocked; }
    bool pointerBlocked() const { return _pointerBlocked; }
    const std::vector<Touch>& rawTouches() const { return _touches; }
    bool Key(KeyCode k) const { return _keys[static_cast<size_t>(k)]; }
    bool KeyDown(KeyCode k) const { return _keysDown[static_cast<size_t>(k)]; }
    bool KeyUp(KeyCode k) const { return _keysUp[static_cast<size_t>(k)]; }
    bool AnyKeyDown() const { return _keysDown.any() || MouseDown(); }
    bool MouseHeld() const { return _mouseHeld && !_pointerBlocked; }
    bool MouseDown() const { return _mouseDown && !_pointerBlocked; }
    bool MouseUp() const { return _mouseUp && !_pointerBlocked; }
    Vector2 MousePosition() const { return _mousePosition; }
    Vector2 ScrollDelta() const { return _scroll; }
    // The finger that drives the primary pointer (mouse button 0), -1 if none.
    int PrimaryFinger() const { return _primary; }

private:
    Touch* Find(int finger);
    std::deque<InputEvent> _queue;
    std::vector<Touch> _touches;
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    std::bitset<kKeys> _keys, _keysDown, _keysUp;
    bool _mouseHeld = false, _mouseDown = false, _mouseUp = false;
    Vector2 _mousePosition{0, 0};
    Vector2 _scroll{0, 0};
    int _primary = -1;
    bool _pointerBlocked = false;
    static inline const std::vector<Touch> kNoTouches{};
};

}  // namespace engine
