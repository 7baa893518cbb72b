/*
 * Checks that the player record outlives a run of the game, and what happens when the stored data
 * is bad. Each test opens one or more GameRuns in turn over the same temporary folder; a run ends
 * when its scope closes, which alone saves nothing. The next run then reads what the earlier one
 * left in the SaveStore.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Core.h"
#include "engine/persist/SaveStore.h"
#include "engine/testing/Harness.h"
#include "framework/Manager/DataManager.h"

using namespace engine;

namespace {
// One run of the game over a data folder that outlives it.
struct GameRun {
    // The harness is declared before dm and so is built first; the object that carries the
    // DataManager needs a running engine with the data folder already set.
    explicit GameRun(const std::filesystem::path& dir) : h(Options(dir)) {
        dm = GameObject::Create("data")->AddComponent<DataManager>();
    }
    static engine::testing::Harness::Options Options(const std::filesystem::path& dir) {
        engine::testing::Harness::Options o;
        o.dataDir = dir;
        return o;
    }
    engine::testing::Harness h;
    DataManager* dm;
};

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the path, so different tests do not share a folder.
        dir = std::filesystem::temp_directory_path() /
              ("merrow-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left, so the test starts as a first
        // launch.
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};
}  // namespace

TEST_F(DataManagerTest, FirstLaunchWritesTheDefaultRecordAtOnce) {
    GameRun run(dir);
    auto stored = SaveStore::Default().TryLoad<SaveData>(DataManager::KEYDATA);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->UnlockedSkins, (std::vector<std::string>{"skin_01"}));
    EXPECT_EQ(stored->Level, 0);
    EXPECT_TRUE(stored->IsHaptic);
    EXPECT_FLOAT_EQ(stored->MusicVolume, 1.0f);
}

TEST_F(DataManagerTest, ChangeSurvivesARestartOnlyAfterPauseFocusLossOrQuit) {
    struct Case {
        const char* name;
        std::function<void(engine::testing::Harness&)> leave;
        bool kept;
    } cases[] = {
        {"killed", [](engine::testing::Harness&) {}, false},
        {"paused", [](engine::testing::Harness& h) { h.Pause(true); }, true},
        {"resumed only", [](engine::testing::Harness& h) { h.Pause(false); }, false},
        {"focus lost", [](engine::testing::Harness& h) { h.Focus(false); }, true},
        {"quit", [](engine::testing::Harness& h) { h.Quit(); }, true},
    };
    for (auto& c : cases) {
        // Without this a record kept by one case would be found by the next and hide a lost
        // change.
        std::filesystem::remove_all(dir);
        {
            GameRun first(dir);
            // Changes the record in memory only. Both values differ from the defaults of 1 and 0,
            // so a lost change shows in the second run.
            first.dm->SaveData().MusicVolume = 0;
            first.dm->SaveData().Coin = 42;
            c.leave(first.h);
        }
        GameRun second(dir);
        EXPECT_EQ(second.dm->SaveData().Coin, c.kept ? 42 : 0) << c.name;
        EXPECT_FLOAT_EQ(second.dm->SaveData().MusicVolume, c.kept ? 0.0f : 1.0f) << c.name;
    }
}

TEST_F(DataManagerTest, UnreadableRecordIsReplacedAndKeptAside) {
    {
        GameRun first(dir);
        // Writes past the DataManager: valid JSON, but Level holds text where a number is
        // expected, so the store can read it and the record cannot.
        SaveStore::Default().Save(DataManager::KEYDATA, nlohmann::json{{"Level", "seven"}, {"Coin", 5}});
    }
    LogCapture log;
    GameRun second(dir);
    EXPECT_TRUE(log.Contains("The stored player record could not be read; a new record replaces it",
                             LogLevel::Warning));
    EXPECT_EQ(second.dm->SaveData().Level, 0);
    // The old content stays under its own key in raw form, wrong type included.
    EXPECT_EQ(SaveStore::Default().Load<nlohmann::json>(DataManager::KEYDATA_DAMAGED, {})["Level"], "seven");
    EXPECT_TRUE(SaveStore::Default().TryLoad<SaveData>(DataManager::KEYDATA));
}

TEST_F(DataManagerTest, DamagedStoreFileStartsANewRecord) {
    std::filesystem::path file;
    {
        GameRun first(dir);
        // The path is taken while the run is alive, but the file is overwritten only after it has
        // closed.
        file = SaveStore::Default().path();
    }
    {
        std::ofstream out(file, std::ios::trunc);
        out << "{ not json";
    }
    // Drops the shared store so that the next run has to start from the damaged file.
    SaveStore::ResetShared();
    GameRun second(dir);
    EXPECT_EQ(second.dm->SaveData().UnlockedSkins.size(), 1u);
    EXPECT_TRUE(SaveStore::Default().KeyExists(DataManager::KEYDATA));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));
}

TEST_F(DataManagerTest, RecordRoundTripsChatsAndLists) {
    {
        GameRun first(dir);
        first.dm->SaveChat(3, "hi", false);
        first.dm->SaveChat(3, "again", true);
        first.dm->SaveData().FavoriteGames = {"A"};
        // An explicit save is needed, since the run closes without a pause, focus loss or quit.
        first.dm->Save();
    }
    GameRun second(dir);
    std::vector<MessageData> msgs;
    ASSERT_TRUE(second.dm->GetDataChat(3, msgs));
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].message, "hi");
    EXPECT_FALSE(msgs[0].isMine);
    // A chat id with no messages is reported as false.
    EXPECT_FALSE(second.dm->GetDataChat(4, msgs));
    EXPECT_EQ(second.dm->SaveData().FavoriteGames, (std::vector<std::string>{"A"}));
}
