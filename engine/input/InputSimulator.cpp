/*
 * Turns simulated touches, keys and scrolls into InputEvents and appends them to the current
 * engine's input queue. Nothing changes at the call itself: InputState::BeginFrame applies the
 * queue later, in the order of the calls.
 */
#include "engine/input/InputSimulator.h"

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
void Push(InputEvent::Type t, Vector2 p, int finger, KeyCode k = KeyCode::None) {
    InputEvent e{t, finger, p, k};
    Engine::Current().input().Push(e);
}
// Supplies the position for a release or cancel that names only a finger. A finger not listed in
// touches() gets the mouse position instead.
Vector2 LastPosition(int finger) {
    for (auto& t : Engine::Current().input().touches())
        if (t.fingerId == finger) return t.position;
    return Engine::Current().input().MousePosition();
}
}  // namespace

void InputSimulator::Press(Vector2 p, int f) { Push(InputEvent::Type::PointerDown, p, f); }
void InputSimulator::Move(Vector2 p, int f) { Push(InputEvent::Type::PointerMove, p, f); }
void InputSimulator::Release(Vector2 p, int f) { Push(InputEvent::Type::PointerUp, p, f); }
void InputSimulator::Release(int f) { Push(InputEvent::Type::PointerUp, LastPosition(f), f); }
void InputSimulator::Cancel(int f) { Push(InputEvent::Type::PointerCancel, LastPosition(f), f); }
void InputSimulator::Hover(Vector2 p) { Push(InputEvent::Type::Hover, p, -1); }
void InputSimulator::KeyDown(KeyCode k) { Push(InputEvent::Type::KeyDown, {}, -1, k); }
void InputSimulator::KeyUp(KeyCode k) { Push(InputEvent::Type::KeyUp, {}, -1, k); }
void InputSimulator::Tap(Vector2 p, int f) {
    Press(p, f);
    Release(p, f);
}
void InputSimulator::KeyPress(KeyCode k) {
    KeyDown(k);
    KeyUp(k);
}
// The position field carries the scroll amount, which BeginFrame adds up; finger -1 stands for no
// finger.
void InputSimulator::Scroll(Vector2 d) { Push(InputEvent::Type::Scroll, d, -1); }

}  // namespace engine
