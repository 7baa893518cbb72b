#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/device/Permission.h"
#include "engine/device/PermissionPrompt.h"
#include "engine/device/SystemDialogLayout.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
struct Answers {
    std::vector<std::string> granted, denied;
    PermissionCallbacks Callbacks() {
        PermissionCallbacks c;
        c.PermissionGranted = [this](const std::string& p) { granted.push_back(p); };
        c.PermissionDenied = [this](const std::string& p) { denied.push_back(p); };
        return c;
    }
};
}  // namespace

// Grant and deny answer on the next frame, as a system dialog returns.
TEST(Permission, SettingAnswersOnTheNextFrame) {
    struct Case {
        PermissionMode mode;
        bool granted;
    };
    for (const Case& c : {Case{PermissionMode::Grant, true}, Case{PermissionMode::Deny, false}}) {
        engine::testing::Harness h;
        Permission::SetMode(c.mode);
        Answers a;
        EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Camera));
        Permission::RequestUserPermission(Permission::Camera, a.Callbacks());
        EXPECT_TRUE(a.granted.empty() && a.denied.empty());
        h.RunFrames(1);
        EXPECT_EQ(Permission::HasUserAuthorizedPermission(Permission::Camera), c.granted);
        EXPECT_EQ(a.granted.size(), c.granted ? 1u : 0u);
        EXPECT_EQ(a.denied.size(), c.granted ? 0u : 1u);
        if (c.granted) {
            EXPECT_EQ(a.granted[0], "android.permission.CAMERA");
        } else {
            EXPECT_EQ(a.denied[0], "android.permission.CAMERA");
        }
        EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Microphone));
    }
}

TEST(Permission, AskShowsThePromptUntilThePlayerAnswers) {
    engine::testing::Harness h;
    Permission::SetMode(PermissionMode::Ask);
    Answers a;
    Permission::RequestUserPermission(Permission::Microphone, a.Callbacks());
    Permission::RequestUserPermission(Permission::Camera, a.Callbacks());
    Permission::RequestUserPermission(Permission::Microphone, a.Callbacks());
    h.RunFrames(10);
    const PermissionPrompt& prompt = Permission::prompt();
    ASSERT_TRUE(prompt.isOpen());
    EXPECT_EQ(prompt.permission(), "android.permission.RECORD_AUDIO");
    EXPECT_NE(prompt.message().find("record audio"), std::string::npos);
    EXPECT_TRUE(a.granted.empty());

    // One answer serves both microphone requests; the camera is asked next.
    Permission::AnswerPrompt(true);
    EXPECT_EQ(a.granted, (std::vector<std::string>{Permission::Microphone, Permission::Microphone}));
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::Microphone));
    ASSERT_TRUE(prompt.isOpen());
    EXPECT_EQ(prompt.permission(), "android.permission.CAMERA");
    Permission::AnswerPrompt(false);
    EXPECT_EQ(a.denied, (std::vector<std::string>{Permission::Camera}));
    EXPECT_FALSE(prompt.isOpen());
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Camera));

    // Granted once: asked again, granted without a dialog.
    Permission::RequestUserPermission(Permission::Microphone, a.Callbacks());
    EXPECT_FALSE(prompt.isOpen());
    h.RunFrames(1);
    EXPECT_EQ(a.granted.size(), 3u);
    // Denied once: the dialog comes back.
    Permission::RequestUserPermission(Permission::Camera, a.Callbacks());
    EXPECT_TRUE(prompt.isOpen());
}

// A requester destroyed before the answer is not called back.
TEST(Permission, CallbacksDieWithTheirOwner) {
    engine::testing::Harness h;
    Permission::SetMode(PermissionMode::Ask);
    auto* go = GameObject::Create("WebCam");
    Answers a;
    Permission::RequestUserPermission(Permission::Camera, a.Callbacks(), go);
    Destroy(go);
    h.RunFrames(1);
    Permission::AnswerPrompt(true);
    EXPECT_TRUE(a.granted.empty());
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::Camera));
}

TEST(Permission, HeadlessRunsGrantByDefault) {
    engine::testing::Harness h;
    EXPECT_EQ(Permission::mode(), PermissionMode::Grant);
    bool asked = false;
    PermissionCallbacks c;
    c.PermissionGranted = [&](const std::string&) {
        asked = true;
        // Asking again from inside an answer waits for the next frame.
        Permission::RequestUserPermission(Permission::Notifications);
    };
    Permission::RequestUserPermission(Permission::Notifications, c);
    h.RunFrames(2);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission("android.permission.POST_NOTIFICATIONS"));
}

namespace {
// Counts the frames in which the game sees a finger or the mouse button.
struct PointerWatcher : Behaviour {
    int seen = 0;
    void Update() override { seen += (Input::touchCount() > 0 || Input::GetMouseButton(0)) ? 1 : 0; }
};
}  // namespace

// The dialog answers taps: down and up on a button; a tap beside the buttons does
// nothing. The game under it sees none of these taps.
TEST(Permission, TappingTheDialogButtons) {
    engine::testing::Harness h;
    auto* watcher = GameObject::Create("Game")->AddComponent<PointerWatcher>();
    Permission::SetMode(PermissionMode::Ask);
    Answers a;
    Permission::RequestUserPermission(Permission::Camera, a.Callbacks());
    Permission::RequestUserPermission(Permission::Microphone, a.Callbacks());
    auto layout = SystemDialogLayout::For(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    h.Tap(layout.card.center() + Vector2(0, layout.card.height * 0.4f));  // on the question
    EXPECT_TRUE(Permission::prompt().isOpen());
    h.Press(layout.allow.center());
    h.Release(layout.deny.center());  // slid off Allow: no answer
    EXPECT_TRUE(Permission::prompt().isOpen());
    h.Tap(layout.allow.center());
    EXPECT_EQ(a.granted, (std::vector<std::string>{Permission::Camera}));
    h.Tap(layout.deny.center());
    EXPECT_EQ(a.denied, (std::vector<std::string>{Permission::Microphone}));
    EXPECT_FALSE(Permission::prompt().isOpen());
    EXPECT_EQ(watcher->seen, 0);
    h.Tap(layout.allow.center());  // the dialog is gone: the game has the pointer again
    EXPECT_GT(watcher->seen, 0);
}

// Drawn over the game on the headless surface: the dimmed screen, the white card.
TEST(Permission, TheDialogIsDrawnOverTheGame) {
    engine::testing::Harness h;
    auto& rs = Engine::Current().GetSystem<RenderSystem>();
    ASSERT_TRUE(rs.OpenHeadless());
    Permission::SetMode(PermissionMode::Ask);
    Permission::RequestUserPermission(Permission::Microphone);
    h.RunFrames(2);
    auto layout = SystemDialogLayout::For(Vector2(static_cast<float>(rs.frameWidth()), static_cast<float>(rs.frameHeight())));
    int w = 0, hh = 0;
    auto corner = rs.ReadFramePixels(5, 5, 1, 1, w, hh);
    auto card = rs.ReadFramePixels(static_cast<int>(layout.card.x + 10), static_cast<int>(layout.card.yMax() - 10), 1, 1, w, hh);
    ASSERT_EQ(corner.size(), 1u);
    ASSERT_EQ(card.size(), 1u);
    EXPECT_LT(corner[0] >> 24, 120u);   // dimmed
    EXPECT_GT(card[0] >> 24, 240u);     // the card is white
    if (const char* dir = std::getenv("MERROW_SHOTS")) rs.SaveScreenshot(std::string(dir) + "/permission.png");
    Permission::AnswerPrompt(true);
    h.RunFrames(1);
    corner = rs.ReadFramePixels(5, 5, 1, 1, w, hh);
    EXPECT_GT(corner[0], 0u);
}
