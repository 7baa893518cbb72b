#include <fstream>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/persist/SaveStore.h"
#include "services/RemoteConfig/FirebaseInitialize.h"
#include "services/RemoteConfig/RemoteConfigControl.h"
#include "services/RemoteConfig/RemoteVariableInfoSO.h"
#include "engine/assets/Resources.h"

using namespace servicestest;
using R = EnumRemoteVariable;

namespace {
void WriteRemote(const engine::testing::Harness& h, const nlohmann::json& j) {
    std::ofstream(h.dataDir() / "remote_config.json") << j.dump();
}
}  // namespace

TEST(RemoteConfigTest, TheAssetHoldsAll41KeysInEnumOrderWithKnownTypes) {
    engine::testing::Harness h;
    auto* so = engine::Resources::Load<RemoteVariableInfoSO>(RemoteVariableInfoSO::ResourcePath);
    ASSERT_NE(so, nullptr);
    auto& infos = so->RemoteVariableInfos();
    // Stops the test on a wrong size, since the loop and the fixed indexes below would otherwise
    // read past a shorter list.
    ASSERT_EQ(infos.size(), 41u);
    for (int i = 0; i < RemoteVariableCount; ++i) {
        // An entry's position doubles as its enum value, so inserting or reordering a key in just
        // one of the two places breaks the match from there on.
        EXPECT_EQ(infos[static_cast<size_t>(i)].Name, RemoteVariableName(static_cast<R>(i)));
        EXPECT_TRUE(infos[static_cast<size_t>(i)].KnownType());
    }
    // Types the readers rely on.
    EXPECT_EQ(infos[24].TypeVariable, EnumVariable::DoubleValue);
    EXPECT_EQ(infos[7].TypeVariable, EnumVariable::LongValue);
    EXPECT_EQ(infos[37].TypeVariable, EnumVariable::StringValue);
    EXPECT_EQ(infos[40].TypeVariable, EnumVariable::BooleanValue);
}

TEST(RemoteConfigTest, FirstRunWithoutNetworkReadsDefaultsLaterRunReadsStoredCopies) {
    engine::testing::Harness h;
    FastSettings();
    sdk::ServicesSettings::Current().remoteConfig.outcome = "error";
    // Saved before the start, because stored copies are read as the services come up. The 99
    // should win over the asset's default, while the paid key has no copy and falls back to 20.
    engine::SaveStore::Default().Save("RemoteVariable_inter_ad_capping_time_user_organic", 99LL);
    StartServices(h);
    EXPECT_EQ(RemoteConfigControl::Long(R::inter_ad_capping_time_user_organic), 99);  // stored copy
    EXPECT_EQ(RemoteConfigControl::Long(R::inter_ad_capping_time_user_paid), 20);      // asset default
    EXPECT_DOUBLE_EQ(RemoteConfigControl::Double(R::banner_native_size), 0.1);
    EXPECT_FALSE(RemoteConfigControl::IsFetchDone);
}

TEST(RemoteConfigTest, FetchOutcomesLogTheirLinesAndOnlySuccessRefreshes) {
    struct Case {
        const char* outcome;
        const char* taskLine;
        const char* statusLine;
        bool refreshed;
    };
    // The task line and the status line are separate: "pending" completes its task yet refreshes
    // nothing, because the fetch status is not a success. "cancelled" has no status line to look
    // for, hence the null.
    const Case cases[] = {
        {"success", "Fetch completed successfully!", "RefreshProperties_End", true},
        {"cancelled", "Fetch canceled.", nullptr, false},
        {"error", "Fetch encountered an error.", "Fetch failed for unknown reason", false},
        {"throttled", "Fetch encountered an error.", "Fetch throttled until ", false},
        {"pending", "Fetch completed successfully!", "Latest Fetch call still pending.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        // A new Harness for each case keeps the 77 saved by "success", which runs first, from
        // being found by the cases that expect no stored key.
        engine::testing::Harness h;
        engine::LogCapture log;
        FastSettings();
        sdk::ServicesSettings::Current().remoteConfig.outcome = c.outcome;
        WriteRemote(h, {{"time_refresh_mrec_banner", 77}});
        int fetchDone = 0;
        // Added before the start, since with no fetch delay the event can fire within the frames
        // StartServices runs. It captures a local by reference, so it is removed again in the same
        // pass.
        auto key = RemoteConfigControl::OnFetchDone.Add([&] { ++fetchDone; });
        StartServices(h);
        RemoteConfigControl::OnFetchDone.Remove(key);
        EXPECT_TRUE(log.ContainsText("Firebase is ready!"));
        EXPECT_TRUE(log.ContainsText("RemoteConfig configured and ready!"));
        EXPECT_TRUE(log.ContainsText("Fetching data..."));
        EXPECT_TRUE(log.ContainsText(c.taskLine));
        if (c.statusLine) {
            EXPECT_TRUE(log.ContainsText(c.statusLine));
        }
        EXPECT_EQ(fetchDone, c.refreshed ? 1 : 0);
        // 77 comes from the written file and 30 is the default that stays when nothing is
        // refreshed.
        EXPECT_EQ(RemoteConfigControl::Long(R::time_refresh_mrec_banner), c.refreshed ? 77 : 30);
        EXPECT_EQ(engine::SaveStore::Default().KeyExists("RemoteVariable_time_refresh_mrec_banner"), c.refreshed);
    }
}

TEST(RemoteConfigTest, ASuccessfulFetchSavesEveryKeyAndABadValueKeepsItsPreviousValue) {
    engine::testing::Harness h;
    engine::LogCapture log;
    FastSettings();
    // All four values arrive as strings. "0.25" reads as a double and the list is a plain string,
    // but "soon" is no number and "perhaps" no boolean, so those two keep 30 and true.
    WriteRemote(h, {{"inter_ad_capping_time_user_organic", "soon"},
                    {"open_ad_on_off", "perhaps"},
                    {"banner_native_size", "0.25"},
                    {"list_level_index", "[3,1,2]"}});
    int fetchDone = 0;
    auto key = RemoteConfigControl::OnFetchDone.Add([&] { ++fetchDone; });
    StartServices(h);
    RemoteConfigControl::OnFetchDone.Remove(key);
    EXPECT_EQ(fetchDone, 1);
    EXPECT_TRUE(RemoteConfigControl::IsFetchDone);
    EXPECT_EQ(RemoteConfigControl::Long(R::inter_ad_capping_time_user_organic), 30);
    EXPECT_TRUE(RemoteConfigControl::Bool(R::open_ad_on_off));
    EXPECT_DOUBLE_EQ(RemoteConfigControl::Double(R::banner_native_size), 0.25);
    EXPECT_EQ(RemoteConfigControl::String(R::list_level_index), "[3,1,2]");
    EXPECT_TRUE(log.Contains("Remote value of inter_ad_capping_time_user_organic (\"soon\") cannot be read as its type; "
                             "the previous value is kept",
                             engine::LogLevel::Warning));
    // Keys the file does not name are saved with the defaults the service was given.
    for (int i = 0; i < RemoteVariableCount; ++i) {
        auto name = RemoteVariableName(static_cast<R>(i));
        // The two unreadable values are left out, because this test makes no demand on whether
        // they are stored.
        if (name == "inter_ad_capping_time_user_organic" || name == "open_ad_on_off") continue;
        EXPECT_TRUE(engine::SaveStore::Default().KeyExists("RemoteVariable_" + name)) << name;
    }
}

TEST(RemoteConfigTest, MissingDependenciesStopTheFetchAndAWrongTypeReadFails) {
    engine::testing::Harness h;
    engine::LogCapture log;
    FastSettings();
    sdk::ServicesSettings::Current().remoteConfig.dependencyStatus = "UnavailableMissing";
    StartServices(h);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing", engine::LogLevel::Error));
    EXPECT_FALSE(log.ContainsText("Fetching data..."));
    // The key is a boolean, so reading it as a long gives 0 and logs an error instead of
    // converting the value.
    EXPECT_EQ(RemoteConfigControl::Long(R::open_ad_on_off), 0);
    EXPECT_TRUE(log.Contains("RemoteConfigControl: the key open_ad_on_off is not of the type read", engine::LogLevel::Error));
}

TEST(RemoteConfigTest, TheFrameworkReadsValuesByKeyNumberThroughItsHook) {
    engine::testing::Harness h;
    FastSettings();
    // The hook is empty until the services start, so framework code has to allow for a null here.
    EXPECT_EQ(ServiceHooks::RemoteConfig.Get(), nullptr);
    StartServices(h, 3);
    auto* hook = ServiceHooks::RemoteConfig.Get();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->GetValue(40), nlohmann::json(true));
    EXPECT_EQ(hook->GetValue(7), nlohmann::json(30));
    // Numbers run from 0 to 40; one past the end gives a JSON null instead of failing.
    EXPECT_TRUE(hook->GetValue(41).is_null());
}
