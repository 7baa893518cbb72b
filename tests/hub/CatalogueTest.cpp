/*
 * Checks the order in which catalogue games are listed, the reading of the remote order list, and
 * the stored state of favourites and skins. The ordering and parsing tests feed literal values to
 * static functions and compare the results. The favourites and skin tests register a small scene,
 * load it through the harness and then drive the component the scene built. Those two also look
 * into SaveStore directly, so they cover what was written as well as what the component answers.
 */
#include <gtest/gtest.h>

#include "engine/persist/SaveStore.h"
#include "hub/Catalogue/CatalogueOrder.h"
#include "hub/Catalogue/MiniGameDataManager.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "tests/hub/HubTestKit.h"

using namespace engine;

TEST(CatalogueOrder, FavouritesNewestFirstThenUnlistedInLoadOrderThenTheRemoteOrder) {
    // Load order: a(3) b(fav 100) c(7) d(5) e(fav 200) f(9).
    std::vector<CatalogueOrder::Entry> entries = {{3, -1}, {1, 100}, {7, -1}, {5, -1}, {2, 200}, {9, -1}};
    // The result holds positions in entries, not ids. Positions 4 and 1 are the favourites with
    // times 200 and 100; 2 and 5 (ids 7 and 9) are missing from the remote list, so they come next
    // in load order; ids 5 and 3 close the list as positions 3 and 0. A time of -1 marks a game
    // that is no favourite.
    auto order = CatalogueOrder::Sort(entries, {5, 3});
    EXPECT_EQ(order, (std::vector<size_t>{4, 1, 2, 5, 3, 0}));
    // Without a remote order, non-favourites keep their load order.
    EXPECT_EQ(CatalogueOrder::Sort(entries, {}), (std::vector<size_t>{4, 1, 0, 2, 3, 5}));
}

TEST(MiniGamesConfigRemoteOrder, OnlyAListOfIntegersIsAnOrderAnythingElseIsEmptyWithAWarning) {
    engine::testing::Harness h;
    struct Case {
        nlohmann::json value;
        std::vector<int> expected;
        bool warns;
    };
    // A string is read as JSON text, so "[4, 1]" gives the same kind of list as a real array. One
    // wrong element rejects the whole list, and an empty list warns just as unreadable text does.
    std::vector<Case> cases = {
        {nlohmann::json::array({5, 3, 8}), {5, 3, 8}, false},
        {"[4, 1]", {4, 1}, false},
        {"", {}, true},
        {"[]", {}, true},
        {nlohmann::json::array(), {}, true},
        {"not json", {}, true},
        {"{\"a\": 1}", {}, true},
        {"[1, \"two\"]", {}, true},
        {"[1.5]", {}, true},
        {nullptr, {}, true},
        {42, {}, true},
    };
    for (auto& c : cases) {
        // A new capture for each case, so a warning from an earlier value cannot count for this
        // one.
        LogCapture logs;
        EXPECT_EQ(MiniGamesConfig::ParseIndexLevels(c.value), c.expected) << c.value.dump();
        EXPECT_EQ(logs.Count(LogLevel::Warning) > 0, c.warns) << c.value.dump();
    }
}

namespace {
class FavouritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetAsset<VoidEventChannelSO>("Tests.Favs")->OnEventRaised.Add([this] { ++raised; });
        SceneManager::Register("Tests.Config", [this](Scene& s) {
            config = s.CreateGameObject("Config")->AddComponent<MiniGamesConfig>(
                [](MiniGamesConfig& c) { c._onFavoriteGamesChanged = GetAsset<VoidEventChannelSO>("Tests.Favs"); });
        });
        h.LoadScene("Tests.Config");
    }
    // Declared before scope, so the harness is built first and torn down last.
    engine::testing::Harness h;
    ServicesScope scope;
    MiniGamesConfig* config = nullptr;
    int raised = 0;
};
}  // namespace

TEST_F(FavouritesTest, AddingSavesAndRaisesOnceARepeatOnlyWarnsAndTheEventIsLoggedBothTimes) {
    config->SaveFavoriteGame("Water Sort");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(config->IsFavorited("Water Sort"));
    EXPECT_GT(config->GetTimeMarkedFavorite("Water Sort"), 0);
    auto stored = SaveStore::Default().Load<std::map<std::string, int64_t>>("user_favorite_games", {});
    EXPECT_EQ(stored.count("Water Sort"), 1u);

    LogCapture logs;
    config->SaveFavoriteGame("Water Sort");
    // The repeat leaves the counter at 1, while the Game_Favorite count below reaches 2: logging
    // does not depend on whether anything was added.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(logs.Contains("Game Water Sort has been added!", LogLevel::Warning));
    EXPECT_EQ(scope.services.Count("Game_Favorite"), 2);
    EXPECT_TRUE(scope.services.Logged("Game_Favorite", "Water_Sort"));

    config->DeleteFavoriteGame("Water Sort");
    EXPECT_EQ(raised, 2);
    // -1 stands for "not a favourite". The second delete finds nothing to remove, so it warns and
    // raises no event.
    EXPECT_EQ(config->GetTimeMarkedFavorite("Water Sort"), -1);
    config->DeleteFavoriteGame("Water Sort");
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(logs.Contains("Game Water Sort has not been added yet!", LogLevel::Warning));
}

TEST(MiniGameDataManagerTest, AFreshInstallSelectsTheDefaultSkinsAndUnknownIdsGiveNoSkin) {
    engine::testing::Harness h;
    auto* skin = GetAsset<SkinCharacterSO>("Tests.SkinS");
    skin->id = "s";
    MiniGameDataManager* data = nullptr;
    SceneManager::Register("Tests.Skins", [&](Scene& s) {
        data = s.CreateGameObject("Data")->AddComponent<MiniGameDataManager>([&](MiniGameDataManager& m) {
            m._skinConfigs = {skin};
            m._defaultGames = {0};
            m._defaultSkins = {"s"};
        });
    });
    h.LoadScene("Tests.Skins");
    EXPECT_EQ(data->CurrentSkin(0), skin);
    EXPECT_TRUE(data->IsSkinUnlocked("s"));
    EXPECT_TRUE(SaveStore::Default().KeyExists("user_selected_skins"));
    // Game 4 has neither a default nor a saved selection.
    EXPECT_EQ(data->CurrentSkin(4), nullptr);

    auto* other = GetAsset<SkinCharacterSO>("Tests.SkinGone");
    other->id = "gone";
    data->SaveSelectSkin(4, other);  // an id no skin asset of the list carries
    EXPECT_EQ(data->CurrentSkin(4), nullptr);

    LogCapture logs;
    data->SaveUnlockedSkin("s");
    EXPECT_TRUE(logs.Contains("Skin s has been unlocked!", LogLevel::Error));
    // No skin asset in the list has the id "t"; unlocking stores the id without needing one.
    data->SaveUnlockedSkin("t");
    EXPECT_TRUE(data->IsSkinUnlocked("t"));
}
