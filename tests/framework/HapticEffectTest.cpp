/*
 * Checks two managers by the traces they leave: the record of played haptics, and the counts and
 * active flags of pooled effect objects. Both tests start a harness before creating objects, since
 * the managers are added to game objects as components. The haptic test changes a saved setting
 * between calls, while the effect test advances time to see a timed hide.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/device/Haptics.h"
#include "engine/testing/Harness.h"
#include "framework/Manager/DataManager.h"
#include "framework/Manager/EffectManager.h"
#include "framework/Manager/HapticManager.h"

using namespace engine;

TEST(HapticManagerTest, PlaysOnlyWhileTheSettingIsOn) {
    engine::testing::Harness h;
    auto* dm = GameObject::Create("data")->AddComponent<DataManager>();
    auto* haptics = GameObject::Create("haptics")->AddComponent<HapticManager>();
    // Later sizes are compared with this one, so plays recorded earlier do not disturb the result.
    size_t before = Haptics::played().size();
    haptics->PlayHaptic(HapticPreset::LightImpact);
    ASSERT_EQ(Haptics::played().size(), before + 1);
    EXPECT_EQ(Haptics::played().back().preset, 4);
    dm->SaveData().IsHaptic = false;
    for (auto p : {HapticPreset::LightImpact, HapticPreset::HeavyImpact, HapticPreset::SoftImpact})
        haptics->PlayHaptic(p);
    EXPECT_EQ(Haptics::played().size(), before + 1);
}

TEST(EffectManagerTest, PlaysSpareCopiesGrowsWhenAllAreShownAndHidesOnTime) {
    engine::testing::Harness h;
    LogCapture log;
    auto* em = GameObject::Create("effects")->AddComponent<EffectManager>([](EffectManager& m) {
        // Two copies are pooled, so the third play finds both shown, grows the pool to 3 and logs
        // one warning.
        m._effects.push_back(EffectObject{"Eff_EatHulu", TypeEffect::Eff_EatHulu, Prefab{"Spark", [](GameObject&) {}}, 2});
    });
    EXPECT_EQ(em->CountOf(TypeEffect::Eff_EatHulu), 2u);
    Ref<GameObject> a = em->PlayEffect(TypeEffect::Eff_EatHulu, {1, 2, 0}, 0.0f);
    Ref<GameObject> b = em->PlayEffect(TypeEffect::Eff_EatHulu, {0, 0, 0}, 0.5f);
    Ref<GameObject> c = em->PlayEffect(TypeEffect::Eff_EatHulu, {3, 0, 0}, 0.0f);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 0));
    EXPECT_EQ(em->CountOf(TypeEffect::Eff_EatHulu), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("PLEASE ADD MORE POOL: Eff_EatHulu", LogLevel::Warning));
    EXPECT_TRUE(c->activeSelf());
    // 0.6 s is past the 0.5 s given for b.
    h.RunFor(0.6f);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());  // time 0: shown until hidden
    em->HideEffectAll();
    EXPECT_FALSE(a->activeSelf());
    // No entry was registered for this type, so the result is null.
    EXPECT_EQ(em->PlayEffect(TypeEffect::Eff_AddFirstHuluToStick, {}, 0), nullptr);
}
