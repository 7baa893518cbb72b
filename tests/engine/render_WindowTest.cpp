/*
 * Feeds hand-built SDL events to Window::Translate and checks what the engine then reports as
 * touches, mouse position, keys, application callbacks and the quit flag. Input is read after
 * RunFrames, since a translated event shows up in the input state with the next frame. Focus,
 * pause and quit are checked with no frame in between, so they must take effect inside Translate
 * itself. The expected positions assume a 1080 by 1920 screen whose y grows upwards.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Window.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
class AppStateProbe : public Behaviour {
public:
    ENGINE_TYPE_NAME("Test.AppStateProbe")
    std::vector<std::string> seen;
    // Both callbacks write to one list, so a test can check the order between focus and pause
    // events too.
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

// SDL_Event is a union, so only the member that fits the type is filled; any type but motion is
// taken as a left button event.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}
// SDL gives finger positions as fractions of the window from its top left, so x and y here run
// from 0 to 1.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
}  // namespace

TEST(RenderWindow, MouseIsFingerZeroWithTheOriginAtTheBottom) {
    engine::testing::Harness h;
    Window win;
    win.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 1820), h.engine());
    h.RunFrames(1);
    auto& in = h.engine().input();
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].fingerId, 0);
    // SDL counts y from the top: 1920 - 1820 = 100 from the bottom.
    EXPECT_EQ(in.touches()[0].position, Vector2(100, 100));
    win.Translate(Mouse(SDL_MOUSEMOTION, 200, 1720), h.engine());
    h.RunFrames(1);
    EXPECT_EQ(in.touches()[0].position, Vector2(200, 200));
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    win.Translate(Mouse(SDL_MOUSEBUTTONUP, 200, 1720), h.engine());
    h.RunFrames(1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    // Moving without a button only hovers.
    win.Translate(Mouse(SDL_MOUSEMOTION, 540, 960), h.engine());
    h.RunFrames(1);
    EXPECT_TRUE(in.touches().empty());
    EXPECT_EQ(in.MousePosition(), Vector2(540, 960));
}

TEST(RenderWindow, TouchesAreFingersFromOne) {
    engine::testing::Harness h;
    Window win;
    win.Translate(Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f), h.engine());
    win.Translate(Finger(SDL_FINGERDOWN, 9002, 0.1f, 0.9f), h.engine());
    h.RunFrames(1);
    auto& in = h.engine().input();
    ASSERT_EQ(in.touches().size(), 2u);
    EXPECT_EQ(in.touches()[0].fingerId, 1);
    // 0.5 * 1080 = 540 and (1 - 0.25) * 1920 = 1440.
    EXPECT_EQ(in.touches()[0].position, Vector2(540, 1440));
    EXPECT_EQ(in.touches()[1].fingerId, 2);
    win.Translate(Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f), h.engine());
    // One frame reports the touch as ended and the next drops it, so a later match on id 1 can
    // only be the new finger.
    h.RunFrames(2);
    win.Translate(Finger(SDL_FINGERDOWN, 5555, 0.5f, 0.5f), h.engine());  // the freed id is reused
    h.RunFrames(1);
    bool sawOne = false;
    for (auto& t : in.touches()) sawOne |= t.fingerId == 1;
    EXPECT_TRUE(sawOne);
}

TEST(RenderWindow, EscapeIsTheBackKeyAndWindowStateReachesBehaviours) {
    engine::testing::Harness h;
    auto* probe = GameObject::Create("Probe")->AddComponent<AppStateProbe>();
    Window win;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    win.Translate(key, h.engine());
    h.RunFrames(1);
    EXPECT_TRUE(h.engine().input().KeyDown(KeyCode::Escape));
    win.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), h.engine());
    win.Translate(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), h.engine());
    win.Translate(WindowEvent(SDL_WINDOWEVENT_RESTORED), h.engine());
    win.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), h.engine());
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(h.engine().quitRequested());
    win.Translate(WindowEvent(SDL_WINDOWEVENT_CLOSE), h.engine());
    EXPECT_TRUE(h.engine().quitRequested());
}
