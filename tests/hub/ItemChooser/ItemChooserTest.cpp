/*
 * Tests the unlock state of items and the popup in which a player picks one. Chooser builds the
 * popup and its cells the way a mini-game does, and the tests then invoke the cells' and the close
 * button's click events. A free cell reports its item straight away, while a locked one asks for a
 * rewarded ad and reports only when the reward runs. Either way the popup hides after the choice.
 * RecordingServices holds the rewards back, so a test decides whether an ad was watched to the
 * end.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/persist/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/ItemChooser/ItemUISO.h"
#include "hub/ItemChooser/PopupChooseCharacter.h"
#include "hub/ItemChooser/UILevelItem.h"
#include "tests/hub/Support/PlayFixture.h"
#include "tests/hub/HubTestKit.h"

using namespace engine;

namespace {

// The asset is looked up by name, and each call writes its fields again. Calling it without the
// second argument therefore clears the editor unlock, and IsUnlocked() then depends on the stored
// value alone.
ItemUISO* Item(const std::string& name, bool editorUnlocked = false) {
    auto* item = GetAsset<ItemUISO>(name);
    item->Name = name;
    item->MiniGameName = "MiniGames.CarControl";
    item->_isUnlocked = editorUnlocked;
    return item;
}

// The chooser as a mini-game builds it: cells from the template under the
// content, the game's handler first, then the popup's.
struct Chooser {
    MiniGames::PopupChooseCharacter* popup = nullptr;
    std::vector<MiniGames::UILevelItem*> cells;
    std::vector<std::string> chosen;
    // Taken inside the choice handler, because by the time the click returns the popup is already
    // hidden.
    bool popupShownWhenChosen = false;

    // The bool of each pair says whether the cell is locked.
    explicit Chooser(const std::vector<std::pair<ItemUISO*, bool>>& offer) {
        auto* go = GameObject::Create("PopupChooseCharacter");
        auto* content = GameObject::Create("Content", go->transform());
        auto* close = GameObject::Create("Close", go->transform())->AddComponent<Button>();
        // The object stays inactive while the popup and its cells are put together; Show() comes
        // last.
        go->SetActive(false);
        popup = go->AddComponent<MiniGames::PopupChooseCharacter>([&](MiniGames::PopupChooseCharacter& p) {
            p._content = content->transform();
            p._closeBtn = close;
            // The function builds a full cell with button, icon and ad badge for each Instantiate
            // below.
            p._UIItemLevelPref = Prefab{"UIItemLevel", [](GameObject& cell) {
                                            auto* btn = cell.AddComponent<Button>();
                                            auto* icon = GameObject::Create("Icon", cell.transform())->AddComponent<Image>();
                                            auto* badge = GameObject::Create("Ads", cell.transform());
                                            cell.AddComponent<MiniGames::UILevelItem>([&](MiniGames::UILevelItem& c) {
                                                c._chooseBtn = btn;
                                                c._iconImg = icon;
                                                c._adsIcon = badge;
                                            });
                                        }};
        });
        for (auto& [item, locked] : offer) {
            auto* cell = Instantiate(popup->UIItemLevelPref(), popup->Content())->GetComponent<MiniGames::UILevelItem>();
            cell->set_HadLocked(locked);
            cell->Init(item);
            // The handler keeps the address of this Chooser, so the object must stay where it was
            // built for as long as cells can be clicked.
            cell->OnChoose.Add([this](ItemUISO* chosenItem) {
                chosen.push_back(chosenItem->Name);
                popupShownWhenChosen = popup->IsShowed();
            });
            cells.push_back(cell);
        }
        // Must follow the loop. If the popup's handler were added before the game's, the popup
        // would hide first and popupShownWhenChosen would be false.
        popup->InitContent(cells);
        popup->Show();
    }
};

}  // namespace

TEST(ItemUnlock, StoredUnderTheGameAndItemNameAcrossRestarts) {
    engine::testing::Harness::Options options;
    options.dataDir = std::filesystem::temp_directory_path() / "merrow_item_unlock";
    // The directory has a fixed name, so files left by an interrupted run are removed before the
    // test starts.
    std::filesystem::remove_all(options.dataDir);
    // Keeps the files when the first harness ends; the second one opens the same directory and
    // plays the restart.
    options.keepDataDir = true;
    {
        engine::testing::Harness h(options);
        ItemUISO* car = Item("CarControl_UISO_Red");
        ItemUISO* editor = Item("CarControl_UISO_Blue", true);
        EXPECT_FALSE(car->IsUnlocked());
        EXPECT_TRUE(editor->IsUnlocked());
        car->set_IsUnlocked(true);
        editor->set_IsUnlocked(false);  // an editor unlock stays
        EXPECT_TRUE(car->IsUnlocked());
        EXPECT_TRUE(editor->IsUnlocked());
        // The key is MiniGameName, an underscore and Name, and 1 means unlocked. Renaming either
        // would lose the player's unlocks.
        EXPECT_EQ(PlayerPrefs::GetInt("MiniGames.CarControl_CarControl_UISO_Red", 0), 1);
        // Writes the values out before this harness goes away.
        PlayerPrefs::Save();
    }
    {
        engine::testing::Harness h(options);
        // Item() has just set the editor flag to false, so true can only come from the stored
        // value.
        EXPECT_TRUE(Item("CarControl_UISO_Red")->IsUnlocked());
        Item("CarControl_UISO_Red")->set_IsUnlocked(false);
        EXPECT_FALSE(Item("CarControl_UISO_Red")->IsUnlocked());
    }
    std::filesystem::remove_all(options.dataDir);
}

TEST(ItemChooser, AnUnlockedCellChoosesAtOnceAndClosesThePopup) {
    engine::testing::Harness h;
    ServicesScope scope;
    RecordingServices& services = scope.services;
    ItemUISO* red = Item("Red Car");
    // One free and one locked cell, to compare their ad badges.
    Chooser chooser({{red, false}, {Item("Blue Car"), true}});
    h.RunFrames(1);
    EXPECT_FALSE(chooser.cells[0]->_adsIcon->activeSelf());
    EXPECT_TRUE(chooser.cells[1]->_adsIcon->activeSelf());

    chooser.cells[0]->_chooseBtn->onClick.Invoke();
    EXPECT_EQ(chooser.chosen, std::vector<std::string>{"Red Car"});
    EXPECT_TRUE(chooser.popupShownWhenChosen);  // the game hears the choice before the popup hides
    EXPECT_FALSE(chooser.popup->IsShowed());
    EXPECT_TRUE(services.rewardedPlacements.empty());
    using E = RecordingServices::Event;
    // The item name is logged with an underscore in place of the blank.
    EXPECT_EQ(services.events, (std::vector<E>{{"FunnyFace_SelectItem", "ItemName", "Red_Car"}}));
    EXPECT_EQ(services.mrecHides, 1);
}

TEST(ItemChooser, ALockedCellCostsARewardedAd) {
    engine::testing::Harness h;
    ServicesScope scope;
    RecordingServices& services = scope.services;
    Chooser chooser({{Item("Red Car"), true}});
    h.RunFrames(1);

    chooser.cells[0]->_chooseBtn->onClick.Invoke();
    // The placement keeps the blank; the event value does not.
    EXPECT_EQ(services.rewardedPlacements, std::vector<std::string>{"Choose_Red Car"});
    using E = RecordingServices::Event;
    // The selection is logged on the tap, before it is known whether the ad will be watched.
    EXPECT_EQ(services.events, (std::vector<E>{{"FunnyFace_SelectItem", "ItemName", "Red_Car"}}));
    // Closed without the reward: nothing chosen, the popup stays.
    services.rewards.clear();  // the ad closed early: the reward never runs
    h.RunFrames(2);
    EXPECT_TRUE(chooser.chosen.empty());
    EXPECT_TRUE(chooser.popup->IsShowed());
    // Tapped again and watched to the end.
    chooser.cells[0]->_chooseBtn->onClick.Invoke();
    // The list was cleared above, so exactly one reward belongs to the second tap. ASSERT guards
    // the back() call that follows.
    ASSERT_EQ(services.rewards.size(), 1u);
    // Running the stored reward plays the end of the ad; the choice and the hiding both happen
    // inside this call.
    services.rewards.back()();
    EXPECT_EQ(chooser.chosen, std::vector<std::string>{"Red Car"});
    EXPECT_FALSE(chooser.popup->IsShowed());
    EXPECT_FALSE(Item("Red Car")->IsUnlocked());  // unlocking for good is the game's decision
}

TEST(ItemChooser, CloseButtonAfterThreeSecondsOfRealTimeAndTheMrecAfterOne) {
    engine::testing::Harness h;
    ServicesScope scope;
    RecordingServices& services = scope.services;
    PlayFixture play;
    // The current game's name becomes the first part of the close event's value.
    play.gpm->LoadGame(PlayFixture::Game("Car Control"));
    Chooser chooser({{Item("Red Car"), false}});
    Time::set_timeScale(0.0f);  // real time runs on
    auto* close = chooser.popup->_closeBtn.get();
    h.RunFrames(1);
    EXPECT_FALSE(close->gameObject()->activeSelf());
    // Just past one second: the MREC is there, the close button is not. The next run passes three
    // seconds.
    h.RunFor(1.05f);
    EXPECT_EQ(services.mrecIgnoreCheckShows, 1);
    EXPECT_FALSE(close->gameObject()->activeSelf());
    h.RunFor(2.0f);
    EXPECT_TRUE(close->gameObject()->activeSelf());
    Time::set_timeScale(1.0f);

    close->onClick.Invoke();
    EXPECT_FALSE(chooser.popup->IsShowed());
    EXPECT_TRUE(chooser.chosen.empty());
    EXPECT_EQ(services.interstitials, std::vector<std::string>{"PopupChooseCharacter_Close"});
    using E = RecordingServices::Event;
    // This value keeps the blank in the game's name, unlike the item name in the selection event.
    EXPECT_EQ(services.events, (std::vector<E>{{"ButtonClick", "ButtonName", "Car Control_PopupChooseCharacter_Close"}}));
    EXPECT_EQ(services.mrecHides, 1);
}
