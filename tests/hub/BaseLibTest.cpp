/*
 * Checks the small helpers the hub shares: stored preferences, list and string helpers, time
 * conversion and the item pool. Most cases pin down what comes back for missing, empty or odd
 * input, since callers get a plain value and no error.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "hub/BaseLib/PrefManager.h"
#include "hub/VarnelLib/Extension.h"
#include "hub/VarnelLib/PoolGenerator.h"
#include "hub/VarnelLib/RangeFloat.h"
#include "hub/VarnelLib/TimeHelper.h"

using namespace engine;

TEST(PrefManagerTest, LongsAndBoolsReadBackAsTheirRulesSay) {
    engine::testing::Harness h;
    PrefManager::SetString("long", "abc");
    EXPECT_EQ(PrefManager::GetLong("long", 7), 0);  // text that does not parse is 0, not the default
    EXPECT_EQ(PrefManager::GetLong("missing", 7), 7);
    // This is 2^53 + 1, the first whole number a double cannot hold, so storing it through one
    // would lose the last digit.
    PrefManager::SetLong("big", 9007199254740993LL);
    EXPECT_EQ(PrefManager::GetLong("big", 0), 9007199254740993LL);
    PrefManager::SetInt("two", 2);
    // A stored 2 reads as false even with a default of true: being nonzero is not enough, and the
    // default is for missing keys.
    EXPECT_FALSE(PrefManager::GetBool("two", true));
    EXPECT_TRUE(PrefManager::GetBool("missing", true));
    PrefManager::SetBool("on", true);
    EXPECT_TRUE(PrefManager::GetBool("on", false));
    PrefManager::Clear();
    EXPECT_FALSE(PrefManager::HasKey("on"));
}

TEST(ExtensionTest, SmallHelpers) {
    engine::testing::Harness h;
    std::string s = "ab";
    Varnel::Extension::InsertAtLast(s, 'x');
    // The character goes in before the last one, not after it.
    EXPECT_EQ(s, "axb");
    EXPECT_EQ(Varnel::Extension::GetLast(std::vector<int>{}), 0);
    EXPECT_EQ(Varnel::Extension::GetLast(std::vector<int>{1, 2}), 2);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Varnel::Extension::GetRandom(std::vector<int>{9}), 9);
    // An empty optional keeps the channel as it was, so only green changes.
    Color c = Varnel::Extension::With(Color(0.1f, 0.2f, 0.3f, 0.4f), std::nullopt, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    EXPECT_FLOAT_EQ(c.b, 0.3f);
    Varnel::RangeFloat r{1.0f, 2.0f};
    EXPECT_TRUE(r.Inside(1.0f));
    EXPECT_TRUE(r.Inside(2.0f));
    EXPECT_FALSE(r.Inside(2.01f));
}

TEST(ExtensionTest, ADifferentPickEndsEvenWhenTheListIsShort) {
    engine::testing::Harness h;
    std::vector<std::string> two = {"a", "b"};
    // A pick that ignored the exception would pass all twenty draws about once in a million runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Varnel::Extension::GetRandomExcept(two, std::string("a")), "b");
    std::vector<std::string> one = {"a"};
    // With nothing else to choose, the excluded item itself comes back, so the search cannot go on
    // for ever.
    EXPECT_EQ(Varnel::Extension::GetRandomExcept(one, std::string("a")), "a");
    EXPECT_EQ(Varnel::Extension::GetRandomExcept(std::vector<std::string>{}, std::string("a")), "");
}

TEST(TimeHelperTest, UnixSecondsCountTheLocalFieldsAndComeBack) {
    DateTime t = DateTime::Local(2024, 3, 1, 12, 30, 15);
    int64_t u = Varnel::TimeHelper::ToUnixTime(t);
    // The fields are counted as if they were UTC, so the result does not depend on the machine's
    // time zone.
    EXPECT_EQ(u, 1709296215);  // 2024-03-01 12:30:15 counted as it reads
    DateTime back = Varnel::TimeHelper::ToDateTime(u);
    EXPECT_EQ(back.Year(), 2024);
    EXPECT_EQ(back.Hour(), 12);
    EXPECT_EQ(back.Second(), 15);
}

namespace {
class PoolItem : public Behaviour {
public:
    ENGINE_TYPE_NAME("Tests.PoolItem")
};
}  // namespace

TEST(PoolGeneratorTest, AnEmptyPoolMakesOneItemAndReturnedItemsComeBackLastInFirstOut) {
    engine::testing::Harness h;
    SceneManager::Register("Tests.Pool", [](Scene& s) { s.CreateGameObject("Holder"); });
    h.LoadScene("Tests.Pool");
    Varnel::PoolGenerator<PoolItem> pool;
    // The prefab must add the component itself, since GetItem hands out the PoolItem and not its
    // object.
    pool.prefab = Prefab{"Item", [](GameObject& g) { g.AddComponent<PoolItem>(); }};
    pool.Initialize(GameObject::Find("Holder")->transform());
    EXPECT_EQ(pool.AvailableCount(), 0u);
    PoolItem* a = pool.GetItem();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->gameObject()->activeSelf());  // handed out inactive
    PoolItem* b = pool.GetItem();
    pool.ReturnPool(a);
    pool.ReturnPool(b);
    EXPECT_EQ(pool.GetItem(), b);
    EXPECT_EQ(pool.GetItem(), a);
}
