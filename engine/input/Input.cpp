/*
 * Answers input queries by forwarding to the current engine's InputState, so results are whatever
 * that state holds at the time of the call.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

namespace engine {

bool Input::multiTouchEnabled = true;

namespace {
InputState& S() { return Engine::Current().input(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches().size()); }
Touch Input::GetTouch(int i) {
    auto& t = S().touches();
    // An index outside the list yields a default Touch, so a stale index is harmless to the list
    // access.
    if (i < 0 || i >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(i)];
}
// Button 0 is the only one reported; other numbers give false without consulting the state.
bool Input::GetMouseButton(int b) { return b == 0 && S().MouseHeld(); }
bool Input::GetMouseButtonDown(int b) { return b == 0 && S().MouseDown(); }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().MouseUp(); }
Vector3 Input::mousePosition() {
    Vector2 p = S().MousePosition();
    // Screen position has no depth, so z is 0.
    return {p.x, p.y, 0};
}
Vector2 Input::mouseScrollDelta() { return S().ScrollDelta(); }
bool Input::GetKey(KeyCode k) { return S().Key(k); }
bool Input::GetKeyDown(KeyCode k) { return S().KeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return S().KeyUp(k); }
bool Input::anyKeyDown() { return S().AnyKeyDown(); }

}  // namespace engine
