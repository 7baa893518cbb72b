/*
 * Checks the shared variable assets, whose writes go to registered listeners. The listeners
 * collect the values they are given, so a test can compare the announcements with the stored
 * value. GetAsset returns the same object for the same name, which is how separate components
 * share one value.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/testing/Harness.h"
#include "hub/SceneKits/SOBoolVariable.h"
#include "hub/SceneKits/SOFloatVariable.h"
#include "hub/SceneKits/SOIntVariable.h"

using namespace engine;

TEST(SharedVariable, EveryWriteIsAnnouncedAlsoWhenUnchanged) {
    engine::testing::Harness h;
    auto* flag = GetAsset<Varnel::SOBoolVariable>("flag");
    std::vector<bool> seen;
    // The key identifies this listener and is needed later to remove it.
    auto key = flag->RegisterValueChanged([&](bool v) { seen.push_back(v); });
    flag->set_Value(true);
    flag->set_Value(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_TRUE(flag->Value());
    flag->UnregisterValueChanged(key);
    // The write still changes the value, but seen stays at 2 entries because its listener has
    // gone.
    flag->set_Value(false);
    EXPECT_EQ(seen.size(), 2u);
    // The same asset is what every component sees.
    EXPECT_FALSE(GetAsset<Varnel::SOBoolVariable>("flag")->Value());

    auto* speed = GetAsset<Varnel::SOFloatVariable>("speed");
    float last = 0;
    speed->RegisterValueChanged([&](float v) { last = v; });
    speed->set_Value(2.5f);
    EXPECT_EQ(last, 2.5f);
}

TEST(SharedVariable, IncrementWritesTheNextValueAndReturnsTheSameAsset) {
    engine::testing::Harness h;
    auto* count = GetAsset<Varnel::SOIntVariable>("count");
    // The value is set before the listener is registered, so 4 is not among the values seen.
    count->set_Value(4);
    std::vector<int> seen;
    count->RegisterValueChanged([&](int v) { seen.push_back(v); });
    // Each increment is a write of its own: 4 becomes 5, then 6, and both are announced. Returning
    // a reference to the asset, not a copy, is what lets the calls be chained.
    Varnel::SOIntVariable& same = ++(++*count);
    EXPECT_EQ(&same, count);
    EXPECT_EQ(count->Value(), 6);
    EXPECT_EQ(seen, (std::vector<int>{5, 6}));
}
