/*
 * Checks how conversion data becomes the saved organic or paid flag, and how the user properties
 * are computed and sent. The two table tests call OrganicDecision and UserProperties directly; the
 * others start the services and read back saved keys, log text or the analytics file. The
 * conversion answer is put into the settings before the services start, because the expectations
 * right after the start depend on it.
 */
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/persist/PlayerPrefs.h"
#include "engine/persist/SaveStore.h"
#include "services/Analytics/AppsFlyerManager.h"
#include "services/Analytics/OrganicDecision.h"
#include "services/Analytics/UserProperties.h"

using namespace servicestest;

TEST(OrganicDecisionTest, MediaSourcesAgainstThePaidList) {
    struct Row {
        const char* data;
        bool organic;
    };
    // A source counts as paid only if it is on the list, and letter case matters: "Facebook Ads"
    // is paid, "facebook ads" is not. An unknown, empty or absent source falls back to organic.
    const Row rows[] = {
        {R"({"af_status":"Organic"})", true},
        {R"({"media_source":"Facebook Ads"})", false},
        {R"({"media_source":"facebook ads"})", true},
        {R"({"media_source":"googleadwords_int"})", false},
        {R"({"media_source":"tiktokglobal_int"})", false},
        {R"({"media_source":"some_other_network"})", true},
        {R"({"media_source":""})", true},
    };
    for (auto& r : rows) {
        auto j = OrganicDecision::Parse(r.data);
        // ASSERT rather than EXPECT, because the next line dereferences the parsed value.
        ASSERT_TRUE(j) << r.data;
        EXPECT_EQ(OrganicDecision::IsOrganic(*j), r.organic) << r.data;
    }
    EXPECT_EQ(OrganicDecision::NonOrganicSources().size(), 7u);
    EXPECT_FALSE(OrganicDecision::Parse("not json"));
    // This is valid JSON but not an object, and Parse refuses it as it does plain text.
    EXPECT_FALSE(OrganicDecision::Parse("[1,2]"));
}

TEST(AppsFlyerManagerTest, TheFirstConversionDecidesOnceAndForGood) {
    // The process id keeps test processes that run at the same time out of each other's saves; the
    // removal clears what an earlier process with the same id left behind.
    auto dir = std::filesystem::temp_directory_path() / ("merrow-af-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        engine::testing::Harness h({dir, 1, true, true});
        FastSettings();
        sdk::ServicesSettings::Current().attribution.conversionData =
            R"({"af_status":"Non-organic","media_source":"applovin_int"})";
        EXPECT_TRUE(AppsFlyerManager::IsUserOrganic());  // undecided reads organic
        StartServices(h, 30);
        EXPECT_FALSE(AppsFlyerManager::IsUserOrganic());
        EXPECT_TRUE(AppsFlyerManager::IsCheckedUserOrganic());
        // The native banner keeps its own copy.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("NativeAdsBannerView_IsUserOrganic", 1), 0);
        // A second call in the same process does nothing, the hand-over included.
        engine::PlayerPrefs::SetInt("NativeAdsBannerView_IsCheckedUserOrganic", 0);
        // With the saved flag cleared, only the guard held in the process can stop the second
        // answer. The native banner's key, set to 0 above, would change if the hand-over ran
        // again.
        AppsFlyerManager::SetIsCheckedUserOrganic(false);
        AppsFlyerManager::Instance->onConversionDataSuccess(R"({"af_status":"Organic"})");
        EXPECT_FALSE(AppsFlyerManager::IsUserOrganic());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("NativeAdsBannerView_IsCheckedUserOrganic", 0), 0);
        // Puts the saved flag back for the launch below, which must find the decision already
        // made.
        AppsFlyerManager::SetIsCheckedUserOrganic(true);
    }
    {
        // A later launch with organic data keeps the paid decision.
        engine::testing::Harness h({dir, 1, true, false});
        FastSettings();
        sdk::ServicesSettings::Current().attribution.conversionData = R"({"af_status":"Organic"})";
        StartServices(h, 30);
        // An undecided user would read organic, and so would this launch's own data, so false can
        // only come from what the first launch saved.
        EXPECT_FALSE(AppsFlyerManager::IsUserOrganic());
    }
}

TEST(AppsFlyerManagerTest, ConversionDataThatIsNotJsonIsLoggedAndDecidesNothing) {
    engine::testing::Harness h;
    // The capture has to exist before the services start, since the message is logged during the
    // start.
    engine::LogCapture log;
    FastSettings();
    sdk::ServicesSettings::Current().attribution.conversionData = "{media_source: oops";
    StartServices(h, 30);
    EXPECT_TRUE(log.ContainsText("[AppsFlyerManager] Conversion data is not valid JSON"));
    // A bad answer must not use up the one decision per process, or the valid answer below would
    // be ignored.
    EXPECT_FALSE(AppsFlyerManager::IsCheckedUserOrganic());
    // A valid answer later in the same process still decides.
    AppsFlyerManager::Instance->onConversionDataSuccess(R"({"media_source":"Facebook Ads"})");
    EXPECT_TRUE(AppsFlyerManager::IsCheckedUserOrganic());
    EXPECT_FALSE(AppsFlyerManager::IsUserOrganic());
}

TEST(UserPropertiesTest, DaysPlayedAndRetentionByDayOfMonth) {
    using engine::DateTime;
    struct Row {
        const char* name;
        DateTime now, last, first;
        int storedDays;
        int days, retention;
    };
    // A new day of the month adds one to the stored days (4 becomes 5); the same day of the month
    // gives 1. Retention is whole days since the first launch: 5 March 09:00 to 7 March 07:00 is
    // 46 hours, which gives 1.
    const Row rows[] = {
        {"same day", DateTime::Local(2024, 3, 5, 20), DateTime::Local(2024, 3, 5, 8), DateTime::Local(2024, 3, 5, 8), 4, 1, 0},
        {"next day", DateTime::Local(2024, 3, 6, 9), DateTime::Local(2024, 3, 5, 8), DateTime::Local(2024, 3, 1, 8), 4, 5, 5},
        {"31 January and 31 March count as one day", DateTime::Local(2024, 3, 31, 9), DateTime::Local(2024, 1, 31, 9),
         DateTime::Local(2024, 3, 31, 1), 2, 1, 0},
        {"retention rounds down", DateTime::Local(2024, 3, 7, 7), DateTime::Local(2024, 3, 6, 9),
         DateTime::Local(2024, 3, 5, 9), 1, 2, 1},
    };
    for (auto& r : rows) {
        auto p = UserProperties::Compute(r.now, r.last, r.first, r.storedDays, 0);
        EXPECT_EQ(p.daysPlayed, r.days) << r.name;
        EXPECT_EQ(p.retention, r.retention) << r.name;
        EXPECT_EQ(p.level, 1) << r.name;
    }
}

TEST(UserPropertiesTest, SetOnceTheAnalyticsSdkIsReadyInOrder) {
    engine::testing::Harness h;
    FastSettings();
    StartServices(h, 5);
    std::vector<std::pair<std::string, std::string>> props;
    for (auto& l : Lines("analytics.jsonl"))
        if (l.value("type", "") == "user_property") props.emplace_back(l["name"], l["value"]);
    // Stops the test on a wrong count, because the lines below index the vector. The pairs keep
    // the order of the log, so the indexes also check the order of sending.
    ASSERT_EQ(props.size(), 3u);
    EXPECT_EQ(props[0], (std::pair<std::string, std::string>{"level", "1"}));
    EXPECT_EQ(props[1], (std::pair<std::string, std::string>{"retent_type", "0"}));
    EXPECT_EQ(props[2], (std::pair<std::string, std::string>{"days_played", "1"}));
    EXPECT_TRUE(engine::SaveStore::Default().KeyExists("lastTimePlay"));
}
