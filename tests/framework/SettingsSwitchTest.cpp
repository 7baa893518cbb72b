/*
 * Checks that the settings switches read their state from the save data, write it back when
 * tapped, raise the new value on a channel, ask for a click sound and redraw. The helpers supply a
 * sound manager whose effect channel counts requests, and a colour switch that can be built for
 * any setting. A switch picks up the save data in a frame update, so the tests run frames between
 * building one and reading it. The last test covers the two other ways of drawing the state: a
 * pair of objects and a sliding knob.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/device/Haptics.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "framework/Audio/SoundManager.h"
#include "framework/Manager/DataManager.h"
#include "framework/Manager/HapticManager.h"
#include "framework/Settings/ToggleSoundHapticColor.h"
#include "framework/Settings/ToggleSoundHapticSceneObject.h"
#include "framework/Settings/ToggleSoundHapticSide.h"
#include "tests/framework/PanelTestScene.h"

using namespace engine;

namespace {

// A sound facade whose effect channel counts the click requests.
struct Clicks {
    int count = 0;
    Clicks() {
        auto* channel = GetAsset<AudioCueEventChannelSO>("SettingsTestSFX");
        // The handler keeps a pointer to this object and is not removed here, so a Clicks must
        // stay at its address for as long as the channel can be raised.
        channel->OnAudioCuePlayRequested.Add([this](AudioCueSO*, AudioConfigurationSO*, Vector3) {
            ++count;
            return AudioCueKey::Invalid;
        });
        GameObject::Create("Sound")->AddComponent<SoundManager>([channel](SoundManager& sm) {
            sm._playSFXOn = channel;
            sm._mapper[TypeSound::SFX_Click] = GetAsset<AudioCueSO>("SettingsTestClick");
        });
    }
};

// Neither colour is white, the colour of an undrawn image, so a test can tell "not drawn yet" from
// "drawn as off".
const Color kOn = Color(0.2f, 0.8f, 0.3f, 1), kOff = Color(0.5f, 0.5f, 0.5f, 1);

// Builds a switch on a canvas of its own. With the default null channel a tap still changes the
// setting but raises nothing.
ToggleSoundHapticColor* MakeColorSwitch(TypeToogle type, FloatEventChannelSO* channel = nullptr) {
    auto* go = paneltest::MakeRect("Switch", paneltest::MakeCanvas())->gameObject();
    auto* img = go->AddComponent<Image>();
    return go->AddComponent<ToggleSoundHapticColor>([=](ToggleSoundHapticColor& t) {
        t._type = type;
        t._event = channel;
        t._img = img;
        t._colorOnOff = {kOn, kOff};
    });
}

}  // namespace

TEST(ToggleSoundHapticTest, WaitsForTheRecordThenShowsAndWritesEachSetting) {
    struct Case {
        TypeToogle type;
        float* volume;  // the record field of the volume switches, else null
        bool* flag;
    };
    engine::testing::Harness h;
    Clicks clicks;
    auto* sw = MakeColorSwitch(TypeToogle::ToggleMusic);
    h.RunFrames(3);  // no save-data manager yet: nothing read, nothing drawn
    EXPECT_FALSE(sw->IsOn());
    EXPECT_EQ(sw->_img->color(), Color::white());

    auto* dm = GameObject::Create("Data")->AddComponent<DataManager>();
    SaveData& data = dm->SaveData();
    // A volume counts as on only when it equals 1, so 0.5 reads as off and the first tap on the
    // music switch below writes 1, not 0.
    data.MusicVolume = 0.5f;  // never written by a switch: reads as off
    h.RunFrames(1);
    EXPECT_FALSE(sw->IsOn());
    EXPECT_EQ(sw->_img->color(), kOff);

    for (Case c : {Case{TypeToogle::ToggleMusic, &data.MusicVolume, nullptr},
                   Case{TypeToogle::ToggleSound, &data.SoundVolume, nullptr},
                   Case{TypeToogle::ToggleMasterSound, &data.MasterVolume, nullptr},
                   Case{TypeToogle::ToggleHapic, nullptr, &data.IsHaptic},
                   Case{TypeToogle::ToggleFlash, nullptr, &data.IsFlash}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* channel = GetAsset<FloatEventChannelSO>("SettingsTestVolume");
        // -1 is a value no switch raises, so a tap that raised nothing fails the check below
        // instead of passing as 0.
        float raised = -1;
        auto key = channel->OnEventRaised.Add([&](float v) { raised = v; });
        auto* t = MakeColorSwitch(c.type, channel);
        h.RunFrames(1);
        bool wasOn = t->IsOn();
        EXPECT_EQ(wasOn, c.volume ? *c.volume == 1.0f : *c.flag);
        int before = clicks.count;
        t->Select_OnClick();
        EXPECT_EQ(t->IsOn(), !wasOn);
        EXPECT_EQ(t->_img->color(), wasOn ? kOff : kOn);
        if (c.volume) {
            EXPECT_EQ(*c.volume, wasOn ? 0.0f : 1.0f);
        }
        if (c.flag) {
            EXPECT_EQ(*c.flag, !wasOn);
        }
        // Flag settings raise a float too: 1 for on and 0 for off, just like the volumes.
        EXPECT_EQ(raised, wasOn ? 0.0f : 1.0f);
        EXPECT_EQ(clicks.count, before + 1);
        // The handler refers to a local of this pass, so it has to go before the pass ends; a
        // later raise would write to a dead variable.
        channel->OnEventRaised.Remove(key);
    }
}

TEST(ToggleSoundHapticTest, HapticOffSilencesVibrationsButTheClickStillPlays) {
    engine::testing::Harness h;
    Clicks clicks;
    GameObject::Create("Data")->AddComponent<DataManager>();
    auto* haptics = GameObject::Create("Haptics")->AddComponent<HapticManager>();
    auto* sw = MakeColorSwitch(TypeToogle::ToggleHapic);  // no channel wired: nothing raised
    h.RunFrames(1);
    ASSERT_TRUE(sw->IsOn());
    sw->Select_OnClick();
    // Counted after the tap, so a vibration from the tap itself could not disturb the comparison.
    size_t before = Haptics::played().size();
    haptics->PlayHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Haptics::played().size(), before);
    EXPECT_EQ(clicks.count, 1);
}

TEST(ToggleSoundHapticTest, OtherKindsDrawTheirState) {
    engine::testing::Harness h;
    auto* dm = GameObject::Create("Data")->AddComponent<DataManager>();
    dm->SaveData().SoundVolume = 0.0f;
    auto* canvas = paneltest::MakeCanvas();
    auto* on = GameObject::Create("On", canvas);
    auto* off = GameObject::Create("Off", canvas);
    auto* objects = GameObject::Create("Objects", canvas)->AddComponent<ToggleSoundHapticSceneObject>(
        [&](ToggleSoundHapticSceneObject& t) {
            t._type = TypeToogle::ToggleSound;
            t._objectOnOff = {on, off};
        });
    auto* knob = paneltest::MakeRect("Knob", canvas);
    auto* side = GameObject::Create("Side", canvas)->AddComponent<ToggleSoundHapticSide>([&](ToggleSoundHapticSide& t) {
        t._type = TypeToogle::ToggleSound;
        t._scrollRect = knob;
        // The on position is the initial x of 30, and off lies one delta to the left: 30 - 60 =
        // -30.
        t._deltaScroll = 60.0f;
        t._initPos = {30, 0, 0};
    });
    h.RunFor(0.6f);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_NEAR(knob->anchoredPosition().x, -30.0f, 1e-3f);
    objects->Select_OnClick();
    // Both switches edit the same volume. The first tap has already set it to 1, yet this one
    // flips from its own off state, so both end up on.
    side->Select_OnClick();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    h.RunFor(0.25f);
    EXPECT_GT(knob->anchoredPosition().x, -30.0f);  // sliding over half a second
    EXPECT_LT(knob->anchoredPosition().x, 30.0f);
    h.RunFor(0.3f);
    EXPECT_NEAR(knob->anchoredPosition().x, 30.0f, 1e-3f);
}
