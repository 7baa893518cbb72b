/*
 * Tests the small in-game widgets: time and hearts, volume bar, next-game button, favourite button
 * and camera button. Each test builds the widget by hand, assigns its images and texts, then calls
 * its methods or invokes its click event and reads the visible state back. Timed behaviour is
 * stepped through the harness with RunFrames and RunFor. The buttons that change the game or the
 * camera work on the manager from PlayFixture, and their ads and events are read from the
 * recording services.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/persist/SaveStore.h"
#include "engine/render/SpriteFactory.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Hud/ButtonNextGame.h"
#include "hub/Hud/FavouriteButton.h"
#include "hub/Hud/UIButtonCamera.h"
#include "hub/Hud/UITimeLevel.h"
#include "hub/Hud/UIVolumeBar.h"
#include "tests/hub/Support/PlayFixture.h"
#include "tests/hub/HubTestKit.h"

using namespace engine;

namespace {
// Puts the component on a new object of its own, so hiding or scaling one widget does not touch
// another.
template <class T>
T* Widget(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

// Replaces whatever list the new config starts with, so the catalogue holds exactly these games in
// this order. The next-game button is never handed the config; creating it is enough for the
// lookup.
MiniGamesConfig* Catalogue(std::vector<MiniGameSO*> games) {
    auto* config = GameObject::Create("MiniGamesConfig")->AddComponent<MiniGamesConfig>();
    config->MiniGames.clear();
    for (auto* g : games) config->MiniGames.emplace_back(g);
    return config;
}
}  // namespace

TEST(TimeLevel, ClockLevelAndTimeLine) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes are not turned into hours: 6000 seconds is 100 minutes and needs three digits.
    for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{61, "01:01"}, Case{6000, "100:00"}})
        EXPECT_EQ(UITimeLevel::FormatTime(c.seconds), c.text);

    engine::testing::Harness h;
    auto* ui = Widget<UITimeLevel>("time");
    ui->imgTimeLine = Widget<Image>("line");
    ui->tmpCurTime = Widget<Text>("clock");
    ui->tmpLevel = Widget<Text>("level");
    ui->gradientFill.SetKeys({{Color::red(), 0.0f}, {Color::green(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});

    // Levels count from zero inside and from one on screen.
    ui->SetLevel(0);
    EXPECT_EQ(ui->tmpLevel->text, "Level 1");
    // The first argument is the full length and the second the current time. The clock rounds 29.2
    // up to 30, while the fill and the colour use the exact share, about 0.973.
    ui->UpdateTimeLine(30.0f, 29.2f);
    EXPECT_EQ(ui->tmpCurTime->text, "00:30");  // rounded up
    EXPECT_NEAR(ui->imgTimeLine->fillAmount(), 29.2f / 30.0f, 1e-5f);
    EXPECT_EQ(ui->imgTimeLine->color(), ui->gradientFill.Evaluate(29.2f / 30.0f));
    ui->UpdateTimeLine(0.0f, 0.0f);  // a zero-length line reads empty, not a broken number
    EXPECT_EQ(ui->imgTimeLine->fillAmount(), 0.0f);
    EXPECT_EQ(ui->tmpCurTime->text, "00:00");
}

TEST(TimeLevel, HeartsGrowAndShrinkOverAFifteenthOfASecond) {
    engine::testing::Harness h;
    auto* ui = Widget<UITimeLevel>("time");
    for (int i = 0; i < 3; ++i) ui->goActiveHearts.emplace_back(GameObject::Create("heart"));
    // Heart 0 starts at zero size and the others at full size, so an amount of 1 has to grow one
    // heart and shrink two in the same call.
    ui->goActiveHearts[0]->transform()->set_localScale(Vector3(0));
    ui->SetHeartAmount(1);
    // Half the size after 0.075 seconds of linear change puts the full change at about 0.15
    // seconds. The next run brings the total to 0.175, past the end, so exact values can be
    // compared.
    h.RunFor(0.075f);
    EXPECT_NEAR(ui->goActiveHearts[1]->transform()->localScale().x, 0.5f, 0.08f);  // linear
    h.RunFor(0.1f);
    std::vector<float> scales;
    for (auto& heart : ui->goActiveHearts) scales.push_back(heart->transform()->localScale().x);
    EXPECT_EQ(scales, (std::vector<float>{1.0f, 0.0f, 0.0f}));
    // A new amount kills the running tweens first.
    ui->SetHeartAmount(3);
    // Both calls come without a frame between them. Heart 2 is first sent towards 1 and then
    // towards 0; if the first tween survived, the two would fight over its scale.
    ui->SetHeartAmount(0);
    h.RunFor(0.2f);
    EXPECT_EQ(ui->goActiveHearts[2]->transform()->localScale().x, 0.0f);
}

TEST(VolumeBar, FillMilestonesAndIcon) {
    engine::testing::Harness h;
    auto* bar = Widget<UIVolumeBar>("bar");
    bar->_progressImage = Widget<Image>("fill");
    bar->_microImage = Widget<Image>("mic");
    for (int i = 0; i < 3; ++i) bar->_milestoneImages.emplace_back(Widget<Image>("mark"));
    // Reads which marks are enabled, in list order.
    auto shown = [&] {
        std::vector<bool> v;
        for (auto& m : bar->_milestoneImages) v.push_back(m->enabled());
        return v;
    };
    bar->UpdateVisual(0.4f);
    EXPECT_EQ(bar->_progressImage->fillAmount(), 0.4f);
    bar->ShowMilestone(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    // -1 is the index of no mark, so all of them are hidden.
    bar->ShowMilestone(-1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    // The colour also reaches marks that are hidden at the moment, so a mark shown later already
    // has it.
    bar->UpdateMilestoneColor(Color::yellow());
    EXPECT_EQ(bar->_milestoneImages[2]->color(), Color::yellow());
    bar->HideIconMicro();
    EXPECT_FALSE(bar->_microImage->gameObject()->activeSelf());
    bar->Hide();
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    bar->Show();
    bar->ShowIconMicro();
    // activeSelf is an object's own flag and says nothing about its parents, so the bar and the
    // icon are checked separately.
    EXPECT_TRUE(bar->gameObject()->activeSelf() && bar->_microImage->gameObject()->activeSelf());
}

TEST(NextGame, TheGameAfterTheCurrentOneWrappingToTheFirst) {
    engine::testing::Harness h;
    PlayFixture play;
    MiniGameSO *a = PlayFixture::Game("A"), *b = PlayFixture::Game("B"), *c = PlayFixture::Game("C"),
               *outside = PlayFixture::Game("Outside");
    EXPECT_EQ(MiniGames::ButtonNextGame::NextOf(a), nullptr);  // no catalogue
    Catalogue({a, b, c});
    struct Case {
        MiniGameSO* current;
        MiniGameSO* next;
    };
    // After the last game comes the first. A game outside the catalogue and a null game also lead
    // to the first one.
    for (const Case& k : {Case{a, b}, Case{b, c}, Case{c, a}, Case{outside, a}, Case{nullptr, a}})
        EXPECT_EQ(MiniGames::ButtonNextGame::NextOf(k.current), k.next);
}

TEST(NextGame, OfferedAfterFiveSecondsThenLoadsTheNextGame) {
    engine::testing::Harness h;
    ServicesScope scope;
    RecordingServices& services = scope.services;
    PlayFixture play;
    MiniGameSO *a = PlayFixture::Game("A"), *b = PlayFixture::Game("B");
    Catalogue({a, b});
    play.gpm->LoadGame(b);
    std::vector<std::string> loads;
    // Added after b was loaded, so the list holds only loads caused by the button.
    GetAsset<LoadEventChannelSO>("load")->OnLoadingRequested.Add(
        [&](GameSceneSO* s, bool, bool) { loads.push_back(s->name()); });

    auto* go = GameObject::Create("next");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* img = go->AddComponent<Image>();
    auto* button = go->AddComponent<MiniGames::ButtonNextGame>([&](MiniGames::ButtonNextGame& n) {
        n._canvasGroup = group;
        n._img = img;
    });
    // The button starts invisible and does not take clicks.
    h.RunFrames(1);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable);
    h.RunFor(5.0f);
    EXPECT_EQ(button->_nextMiniGame.get(), a);  // B is last: the first is offered
    EXPECT_TRUE(img->sprite);
    EXPECT_FALSE(group->interactable);  // still fading in
    // The fade is over within about half a second, and only then does the group become
    // interactable.
    h.RunFor(0.55f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable);

    button->OnClick();
    EXPECT_EQ(play.gpm->CurrentGame(), a);
    EXPECT_EQ(loads, (std::vector<std::string>{"AScene"}));
    // The placement names the game being opened, A, and not the one being left.
    EXPECT_EQ(services.interstitials, (std::vector<std::string>{"Next_MiniGame_A"}));
    EXPECT_TRUE(services.events.empty());
}

TEST(FavouriteButton, ShowsAndTogglesTheFavourite) {
    engine::testing::Harness h;
    MiniGameSO* game = PlayFixture::Game("Glass Bridge");
    auto* config = Catalogue({game});
    // Saved before the button exists, so the toggle can only be on after the first frame if the
    // button reads the stored state.
    config->SaveFavoriteGame("Glass Bridge");
    auto* go = GameObject::Create("fav");
    auto* toggle = go->AddComponent<Toggle>();
    auto* button = go->AddComponent<Button>();
    go->AddComponent<MiniGames::FavouriteButton>([&](MiniGames::FavouriteButton& f) {
        f._favoriteToggle = toggle;
        f._favoriteBtn = button;
        f._currentGame = game;
    });
    h.RunFrames(1);
    EXPECT_TRUE(toggle->isOn());

    toggle->set_isOn(false);  // the toggle flips itself on the click
    // The toggle has already changed when the click is handled, as it would on a real tap. Off
    // must therefore remove the favourite, and on must add it again.
    button->onClick.Invoke();
    EXPECT_FALSE(config->IsFavorited("Glass Bridge"));
    toggle->set_isOn(true);
    button->onClick.Invoke();
    EXPECT_TRUE(config->IsFavorited("Glass Bridge"));
    auto stored = SaveStore::Default().Load<std::map<std::string, int64_t>>(MiniGamesConfig::KEY_FAVORITES, {});
    EXPECT_EQ(stored.count("Glass Bridge"), 1u);
}

TEST(CameraButton, TogglesTheWebcamAndLogsTheNewState) {
    engine::testing::Harness h;
    ServicesScope scope;
    RecordingServices& services = scope.services;
    PlayFixture play;
    // Two different sprites, so comparing the icon's sprite tells the states apart.
    auto on = SpriteFactory::Circle(64, Color::green()), off = SpriteFactory::Circle(64, Color::red());
    GameObject* go = GameObject::Create("camera button");
    auto* icon = go->AddComponent<Image>();
    go->AddComponent<Button>();
    auto* cameraButton = go->AddComponent<UIButtonCamera>([&](UIButtonCamera& b) {
        b.onWebCamChanged = GetAsset<BoolEventChannelSO>("webcamOff");
        b.icon = icon;
        b.sprOn = on;
        b.sprOff = off;
        b.button = go->GetComponent<Button>();
    });
    int clicked = 0;
    cameraButton->OnClicked.AddListener([&] { ++clicked; });
    EXPECT_EQ(icon->sprite, off);  // the camera starts off

    cameraButton->button->onClick.Invoke();
    // The click changes the manager's state, and the icon follows it in the same call.
    EXPECT_TRUE(play.gpm->IsWebCamEnabled);
    EXPECT_EQ(icon->sprite, on);
    cameraButton->button->onClick.Invoke();
    EXPECT_FALSE(play.gpm->IsWebCamEnabled);
    EXPECT_EQ(icon->sprite, off);
    using E = RecordingServices::Event;
    // The event names the state after the click, so the first one says CameraOn. The ad placement
    // below is the same in both directions.
    EXPECT_EQ(services.events, (std::vector<E>{{"Button_Click", "Button_Name", "PanelGameplay_CameraOn"},
                                               {"Button_Click", "Button_Name", "PanelGameplay_CameraOff"}}));
    EXPECT_EQ(services.interstitials, (std::vector<std::string>{"PanelGameplay_Camera", "PanelGameplay_Camera"}));
    EXPECT_EQ(clicked, 2);

    // Disabled, it neither listens nor answers clicks.
    go->SetActive(false);
    // Raised while the object is inactive; the icon has to keep the sprite from the last click.
    GetAsset<BoolEventChannelSO>("webcamOff")->RaiseEvent(false);
    EXPECT_EQ(icon->sprite, off);
}
