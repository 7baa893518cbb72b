/*
 * Runs the engine twice over one data directory to check that a saved volume is written on quit,
 * read back at the next start and applied to the audio mixer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/Manager/DataManager.h"
#include "framework/SceneManagement/FrameworkScenes.h"
#include "framework/SceneManagement/SceneNames.h"

using namespace engine;

// A settings change made in one run reaches the mixer in the next, after a quit.
TEST(PersistentManagersTest, SettingSurvivesQuitAndReachesTheMixerOnTheNextRun) {
    auto dir = std::filesystem::temp_directory_path() / "merrow-persistent-managers-test";
    // Clears what an earlier, interrupted run may have left, so the first run starts without saved
    // data.
    std::filesystem::remove_all(dir);
    engine::testing::Harness::Options o;
    o.dataDir = dir;
    framework::RegisterScenes();
    {
        engine::testing::Harness first(o);
        first.LoadScene(SceneNames::PersistentManagers);
        first.RunFrames(2);
        DataManager::I()->SaveData().MusicVolume = 0.0f;
        // The first harness must quit and go out of scope before the second one reads the same
        // directory.
        first.Quit();
    }
    {
        engine::testing::Harness second(o);
        second.LoadScene(SceneNames::PersistentManagers);
        second.RunFrames(2);
        EXPECT_FLOAT_EQ(DataManager::I()->SaveData().MusicVolume, 0.0f);
        float db = 0;
        ASSERT_TRUE(Engine::Current().GetSystem<AudioSystem>().mixer().GetFloat("MusicVolume", db));
        EXPECT_FLOAT_EQ(db, -80.0f);
        // The music volume of 0 became -80 dB, while the untouched effects channel stays at 0 dB.
        // The variable still holds -80 from the read before, so a 0 here was really read from the
        // mixer.
        ASSERT_TRUE(Engine::Current().GetSystem<AudioSystem>().mixer().GetFloat("SFXVolume", db));
        EXPECT_FLOAT_EQ(db, 0.0f);
    }
    std::filesystem::remove_all(dir);
}
