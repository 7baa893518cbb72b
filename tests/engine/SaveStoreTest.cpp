/*
 * Checks that saved values, preferences and dates survive a trip through the disk, and what the
 * store does with a wrong type, a damaged file or an interrupted write. The store tests build a
 * Harness, whose data directory holds savestore.json. What one store object wrote is mostly read
 * back through a second SaveStore on the same path, so the answer comes from the file and not from
 * memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/core/Core.h"
#include "engine/persist/AtomicFile.h"
#include "engine/persist/DateTime.h"
#include "engine/persist/PlayerPrefs.h"
#include "engine/persist/SaveStore.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
struct Record {
    int level = 0;
    std::vector<std::string> names;
    std::map<std::string, int64_t> stamps;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Record, level, names, stamps)
};

// A file that cannot be read gives the same empty string as an empty file, so compare the result
// with non-empty text.
std::string ReadFile(const std::filesystem::path& p) { return AtomicFile::Read(p).value_or(""); }
}  // namespace

TEST(SaveStore, TypedValuesRecordsAndDatesRoundTripThroughTheFile) {
    engine::testing::Harness h;
    auto when = DateTime::Local(2024, 2, 29, 13, 5, 7);
    {
        auto& s = SaveStore::Default();
        s.Save("int", 7);
        // 2 to the power 40 does not fit in 32 bits, so a store that narrowed integers to int
        // would fail here.
        s.Save("long", int64_t{1} << 40);
        s.Save("text", std::string("héllo"));
        s.Save("record", Record{3, {"a", "b"}, {{"x", 5}}});
        s.Save("when", when);
        s.Save("list", std::vector<int>{1, 2, 3});
    }
    SaveStore again(h.dataDir() / "savestore.json");
    EXPECT_EQ(again.Load("int", 0), 7);
    EXPECT_EQ(again.Load<int64_t>("long", 0), int64_t{1} << 40);
    EXPECT_EQ(again.Load<std::string>("text", ""), "héllo");
    auto r = again.Load<Record>("record", {});
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.names.size(), 2u);
    EXPECT_EQ(r.stamps["x"], 5);
    EXPECT_EQ(again.Load<DateTime>("when", {}), when);
    EXPECT_EQ(again.Load<std::vector<int>>("list", {}).size(), 3u);
    EXPECT_EQ(again.Load("missing", 42), 42);
}

TEST(SaveStore, AValueOfAnotherTypeGivesTheDefaultWithAWarning) {
    engine::testing::Harness h;
    LogCapture log;
    SaveStore::Default().Save("k", std::string("text"));
    EXPECT_EQ(SaveStore::Default().Load("k", 5), 5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(SaveStore, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    engine::testing::Harness h;
    auto file = h.dataDir() / "savestore.json";
    { std::ofstream(file) << "{\"a\": 1, broken"; }
    LogCapture log;
    SaveStore s(file);
    EXPECT_FALSE(s.KeyExists("a"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    auto aside = file;
    // Appends to the whole name, giving savestore.json.corrupt; replacing the extension would lose
    // the .json part.
    aside += ".corrupt";
    EXPECT_EQ(ReadFile(aside), "{\"a\": 1, broken");  // the only copy is not lost
    s.Save("b", 2);
    EXPECT_EQ(SaveStore(file).Load("b", 0), 2);
}

TEST(SaveStore, AWriteInterruptedBeforeTheRenameLeavesThePreviousContentReadable) {
    engine::testing::Harness h;
    auto file = h.dataDir() / "savestore.json";
    SaveStore s(file);
    s.Save("v", 1);
    // The switch is static and not tied to s, so it has to be turned off again before other code
    // saves.
    AtomicFile::SetFailBeforeRename(true);
    s.Save("v", 2);
    AtomicFile::SetFailBeforeRename(false);
    auto tmp = file;
    tmp += ".tmp";
    EXPECT_TRUE(std::filesystem::exists(tmp));  // the half-done write is left as a temporary file
    EXPECT_EQ(SaveStore(file).Load("v", 0), 1);
}

TEST(PlayerPrefs, KeepsIntsFloatsAndTextsAcrossRuns) {
    std::filesystem::path dir;
    {
        engine::testing::Harness::Options o;
        // Keeps the directory after this harness is gone, so the second one can open it; the test
        // then removes it itself.
        o.keepDataDir = true;
        engine::testing::Harness h(o);
        dir = h.dataDir();
        PlayerPrefs::SetInt("i", 3);
        PlayerPrefs::SetFloat("f", 0.5f);
        PlayerPrefs::SetString("s", "x");
    }
    {
        engine::testing::Harness::Options o;
        o.dataDir = dir;
        engine::testing::Harness h(o);
        EXPECT_EQ(PlayerPrefs::GetInt("i"), 3);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 0.5f);
        EXPECT_EQ(PlayerPrefs::GetString("s"), "x");
        EXPECT_EQ(PlayerPrefs::GetInt("s", 9), 9);  // wrong type: the default
        EXPECT_FALSE(PlayerPrefs::HasKey("none"));
    }
    std::filesystem::remove_all(dir);
}

TEST(DateTime, CalendarArithmeticAcrossMonthEndsAndLeapYears) {
    // Start date, days to add, expected date. 31 January 2026 plus 30 days: February takes 28 of
    // them, which leaves 2 March.
    struct Case {
        int y, m, d, add, ey, em, ed;
    } cases[] = {
        {2024, 2, 28, 1, 2024, 2, 29}, {2024, 2, 29, 1, 2024, 3, 1},  {2023, 2, 28, 1, 2023, 3, 1},
        {2026, 12, 31, 1, 2027, 1, 1}, {2026, 1, 31, 30, 2026, 3, 2}, {2026, 3, 1, -1, 2026, 2, 28},
    };
    for (auto& c : cases) {
        auto d = DateTime::Local(c.y, c.m, c.d, 10).AddDays(c.add);
        EXPECT_EQ(d.Year(), c.ey);
        EXPECT_EQ(d.Month(), c.em);
        EXPECT_EQ(d.Day(), c.ed) << c.y << "-" << c.m << "-" << c.d << " + " << c.add;
        // Moving by whole days must leave the time of day alone.
        EXPECT_EQ(d.Hour(), 10);
    }
    DateTime parsed;
    ASSERT_TRUE(DateTime::Parse(DateTime::Local(2025, 6, 1, 8, 30).ToIso(), parsed));
    EXPECT_EQ(parsed, DateTime::Local(2025, 6, 1, 8, 30));
    EXPECT_FALSE(DateTime::Parse("yesterday", parsed));
}
