/*
 * Checks that the notification permission requested while the services start ends up as the device
 * and the settings decide. The request is part of the start-up, so the permission mode and the
 * scripted answer must be set before StartServices.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/device/Permission.h"
#include "engine/device/PermissionPrompt.h"
#include "services/Notifications/NotificationHelper.h"

using namespace servicestest;

TEST(NotificationPermissionTest, TheLaunchRequestFollowsTheDevicePermission) {
    struct Case {
        const char* name;
        engine::PermissionMode mode;
        const char* scripted;
        bool granted;
    };
    // Both sides must agree: the second row has a granting script on a refusing device, the third
    // the reverse, and each ends without permission.
    const Case cases[] = {
        {"device grants", engine::PermissionMode::Grant, "granted", true},
        {"device denies", engine::PermissionMode::Deny, "granted", false},
        {"scripted refusal", engine::PermissionMode::Grant, "denied", false},
    };
    for (const auto& c : cases) {
        // A new harness for each row makes every case a launch of its own.
        engine::testing::Harness h;
        FastSettings();
        sdk::ServicesSettings::Current().notifications.permission = c.scripted;
        engine::Permission::SetMode(c.mode);
        StartServices(h, 10);
        ASSERT_TRUE(NotificationHelper::Instance) << c.name;
        EXPECT_EQ(NotificationHelper::Instance->IsPermissionGranted(), c.granted) << c.name;
    }
}

TEST(NotificationPermissionTest, AskModeWaitsForThePlayersAnswerOnThePrompt) {
    engine::testing::Harness h;
    FastSettings();
    engine::Permission::SetMode(engine::PermissionMode::Ask);
    StartServices(h, 10);
    ASSERT_TRUE(engine::Permission::prompt().isOpen());
    EXPECT_EQ(engine::Permission::prompt().permission(), engine::Permission::Notifications);
    EXPECT_FALSE(NotificationHelper::Instance->IsPermissionGranted());
    // The answer goes to the open prompt, and a few frames then let the helper take it over.
    engine::Permission::AnswerPrompt(true);
    h.RunFrames(3);
    EXPECT_TRUE(NotificationHelper::Instance->IsPermissionGranted());
    EXPECT_TRUE(engine::Permission::HasUserAuthorizedPermission(engine::Permission::Notifications));
}
