#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/device/Permission.h"
#include "engine/device/PermissionPrompt.h"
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
