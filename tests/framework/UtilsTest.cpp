/*
 * Covers small helpers that need no scene: money and name text, list shuffling, enum parsing and a
 * dictionary that is stored as two lists. Most checks are tables or fixed lists, so a changed
 * rounding or ordering rule shows up as a changed value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/testing/Harness.h"
#include "framework/Manager/TypeStateGame.h"
#include "framework/Utils/Extension.h"
#include "framework/Utils/InspectorDictionary.h"
#include "framework/Utils/UtilGame.h"

// TryParse knows the enum only through this table, and the specialization has to stand before its
// first use. Pause is left out, so its name would not parse.
template <>
const std::vector<std::pair<TypeStateGame, std::string_view>>& EnumNames<TypeStateGame>::Get() {
    static const std::vector<std::pair<TypeStateGame, std::string_view>> n = {
        {TypeStateGame::None, "None"}, {TypeStateGame::Lobby, "Lobby"}, {TypeStateGame::Playing, "Playing"}};
    return n;
}

TEST(UtilGameTest, MoneyAbbreviation) {
    struct Case {
        int64_t value;
        const char* text;
    } cases[] = {{0, "0"},        {-5, "0"},         {1, "1"},      {999, "999"},      {1000, "1K"},
                 {1049, "1K"},    {1050, "1K"},      {1051, "1.1K"}, {1500, "1.5K"},   {2000000, "2M"},
                 {999999, "1000K"}, {3250000000, "3.2B"}};
    for (auto& c : cases) EXPECT_EQ(UtilGame::ConvertMoneyToText(c.value), c.text) << c.value;
}

TEST(UtilGameTest, NamesHoldBoysThenGirlsWithOneSharedName) {
    const auto& n = UtilGame::NAMES();
    ASSERT_EQ(n.size(), 257u);
    EXPECT_EQ(n[0], "Jack");
    EXPECT_EQ(n[140], "Conor");
    EXPECT_EQ(n[141], "Olivia");
    EXPECT_EQ(n[256], "Sarah");
    // 141 boys' names and 116 girls' names make 257 entries; the shared one leaves 256 distinct.
    EXPECT_EQ(std::set<std::string>(n.begin(), n.end()).size(), 256u);
}

TEST(UtilGameTest, GeneratedNameHasHalfTheLengthInSyllables) {
    for (int len : {0, 1, 2, 5, 8}) {
        std::string name = UtilGame::GenerateName(len);
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
        int vowelsRuns = 0;
        bool inVowel = false;
        for (char ch : name) {
            bool v = std::string("aeiouy").find(static_cast<char>(std::tolower(ch))) != std::string::npos;
            if (v && !inVowel) ++vowelsRuns;
            inVowel = v;
        }
        // Integer division rounds down and at least one syllable remains: lengths 0, 1 and 2 give
        // 1, 5 gives 3 and 8 gives 4.
        EXPECT_EQ(vowelsRuns, std::max(1, (len + 1) / 2)) << name;
    }
}

TEST(ExtensionTest, ShuffleKeepsTheElementsAndLeavesShortListsAlone) {
    engine::testing::Harness h;
    std::vector<int> empty, one{7}, many{1, 2, 3, 4, 5, 6, 7, 8};
    Extension::Shuffle(empty);
    Extension::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    auto copy = Extension::GetInstanceShuffle(many);
    EXPECT_EQ(copy, many);
    std::sort(copy.begin(), copy.end());
    EXPECT_EQ(copy, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ExtensionTest, TryParseNamesMembersOnly) {
    // Starts as Pause, which neither call should yield, so both a success and a failure must write
    // the result; a failure writes the default passed first.
    TypeStateGame r = TypeStateGame::Pause;
    EXPECT_TRUE(Extension::TryParse(TypeStateGame::None, "Playing", r));
    EXPECT_EQ(r, TypeStateGame::Playing);
    EXPECT_FALSE(Extension::TryParse(TypeStateGame::None, "Flying", r));
    EXPECT_EQ(r, TypeStateGame::None);
}

TEST(InspectorDictionaryTest, ListsRoundTripAndTheLaterRepeatedKeyWins) {
    InspectorDictionary<int, std::string> d;
    // Four keys meet three values, so key 3 is dropped. Key 1 takes the later "c" but keeps its
    // first position when written back.
    d.keyData = {1, 2, 1, 3};
    d.valueData = {"a", "b", "c"};
    d.OnAfterDeserialize();
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1], "c");
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keyData, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.valueData, (std::vector<std::string>{"c", "b"}));
}
