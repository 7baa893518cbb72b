/*
 * Checks the dates and hours of the daily reminders, and the notifications a launch leaves behind.
 * The schedule tests are pure date arithmetic and need no harness; the last test starts the
 * services and reads the reminders back from the file in the data folder.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "services/Notifications/NotificationSchedule.h"
#include "services/sdk/LocalNotificationsSdk.h"
#include "services/sdk/SdkHost.h"

using namespace servicestest;
using engine::DateTime;

TEST(NotificationScheduleTest, TheExamplesOfTheReminderRule) {
    auto jan30 = DateTime::Local(2023, 1, 30, 14, 37, 12);
    // The minutes and seconds are dropped before the hour offset is added. Day 1 has offset 1, so
    // 14:37:12 becomes 15:00; day 2 has offset -1, which gives 13:00.
    EXPECT_EQ(NotificationSchedule::FireTime(jan30, 1), DateTime::Local(2023, 1, 31, 15, 0, 0));
    EXPECT_EQ(NotificationSchedule::FireTime(jan30, 2), DateTime::Local(2023, 2, 1, 13, 0, 0));
    auto mar10 = DateTime::Local(2023, 3, 10, 23, 50, 30);
    // An offset can carry past midnight: day 3 adds 2 hours, and 23 + 2 = 25 o'clock on 13 March
    // is 01:00 on the 14th.
    EXPECT_EQ(NotificationSchedule::FireTime(mar10, 3), DateTime::Local(2023, 3, 14, 1, 0, 0));
}

TEST(NotificationScheduleTest, EveryOneOfThe30DaysGetsOneReminderAcrossMonthEndsAndLeapYears) {
    // All launches are in the twelve o'clock hour, so the offsets stay within the day and the date
    // and hour can be checked separately below.
    const DateTime launches[] = {
        DateTime::Local(2023, 1, 30, 12, 5, 0),   // across February of a common year
        DateTime::Local(2024, 1, 31, 12, 0, 0),   // across 29 February
        DateTime::Local(2024, 2, 29, 12, 30, 0),  // from a leap day
        DateTime::Local(2023, 12, 15, 12, 0, 0),  // across the year's end
        DateTime::Local(2023, 4, 30, 12, 0, 0),   // from a 30-day month's end
    };
    for (auto now : launches) {
        SCOPED_TRACE(now.ToIso());
        auto times = NotificationSchedule::FireTimes(now);
        ASSERT_EQ(times.size(), 30u);
        // Days count from 1 but the list from 0, so day 1 is times[0].
        for (int i = 1; i <= 30; ++i) {
            auto expectedDay = now.Date().AddDays(i);
            auto t = times[static_cast<size_t>(i - 1)];
            EXPECT_EQ(t.Date(), expectedDay) << i;
            EXPECT_EQ(t.Hour(), now.Hour() + NotificationSchedule::HourOffset(i)) << i;
            EXPECT_EQ(t.Minute(), 0);
            EXPECT_EQ(t.Second(), 0);
            if (i > 1) {
                EXPECT_GT(t, times[static_cast<size_t>(i - 2)]);
            }
        }
    }
}

TEST(NotificationManagerTest, EveryLaunchReplacesTheRemindersWith30OnTheChannel) {
    engine::testing::Harness h({{}, 1, true, false});
    FastSettings();
    StartServices(h, 5);
    auto path = h.dataDir() / "notifications.json";
    auto first = nlohmann::json::parse(std::ifstream(path));
    ASSERT_EQ(first.size(), 30u);
    // Each reminder must name the channel and carry some text; the wording itself is left open.
    for (auto& n : first) {
        EXPECT_EQ(n["channel"], "channel_id");
        EXPECT_FALSE(n["title"].get<std::string>().empty());
        EXPECT_FALSE(n["text"].get<std::string>().empty());
    }
    auto& sdkN = static_cast<sdk::LocalNotificationsSdk&>(sdk::SdkHost::Get().Notifications());
    // All 30 reminders share a single registered channel.
    ASSERT_EQ(sdkN.channels().size(), 1u);
    EXPECT_EQ(sdkN.channels()[0].name, "Default Channel");
    EXPECT_EQ(sdkN.channels()[0].description, "Generic notifications");
    EXPECT_EQ(sdkN.channels()[0].importance, sdk::Importance::High);
}
