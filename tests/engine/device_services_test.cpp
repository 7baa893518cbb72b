/*
 * Exercises the device services a game calls directly: saving pictures, toasts, haptics and
 * opening addresses. Files go into the harness's data folder and addresses are recorded or handed
 * to a script, so the outcome can be read back. Some tests change environment variables, which
 * belong to the whole process, and put them back before they end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Core.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Gallery.h"
#include "engine/device/Haptics.h"
#include "engine/device/Toast.h"
#include "engine/device/UrlOpener.h"

#include <unistd.h>
#include "engine/testing/Harness.h"

using namespace engine;

TEST(Gallery, OnlyPlainNamesAreAccepted) {
    struct Case {
        const char* name;
        bool plain;
    };
    // Two dots in a row are refused even inside a name, as in x..png, and a backslash counts as a
    // separator on this platform too. Brackets, spaces and a missing extension are accepted.
    const Case cases[] = {
        {"photo.png", true},        {"3f2b8c1e-aaaa-bbbb-cccc-0123456789ab.png", true},
        {"Merrowfest", true},       {"my photo (1).png", true},
        {"", false},                {".", false},
        {"..", false},              {"../evil.png", false},
        {"a/b.png", false},         {"a\\b.png", false},
        {"/etc/passwd", false},     {"x..png", false},
        {"line\nbreak.png", false}, {std::string(300, 'a').c_str(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Gallery::IsPlainName(c.name), c.plain) << c.name;
}

TEST(Gallery, SavesIntoTheAlbumAndNeverOverwrites) {
    engine::testing::Harness h;
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 1, 2, 3};
    std::vector<std::string> saved;
    auto cb = [&](bool ok, const std::string& path) { saved.push_back(ok ? path : "failed"); };
    ASSERT_TRUE(Gallery::SaveImageToGallery(png, "Merrowfest", "shot.png", cb));
    ASSERT_TRUE(Gallery::SaveImageToGallery(png, "Merrowfest", "shot.png", cb));
    auto album = h.dataDir() / "Pictures" / "Merrowfest";
    // No frame has run yet, so both callbacks were made before SaveImageToGallery returned.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], (album / "shot.png").string());
    EXPECT_EQ(saved[1], (album / "shot (1).png").string());
    std::ifstream in(album / "shot.png", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(back, png);

    // The file name and the album name are both checked. A refusal returns false and also reaches
    // the callback, which is why the last entry becomes "failed".
    EXPECT_FALSE(Gallery::SaveImageToGallery(png, "Merrowfest", "../escape.png", cb));
    EXPECT_FALSE(Gallery::SaveImageToGallery(png, "../Merrowfest", "ok.png", cb));
    EXPECT_EQ(saved.back(), "failed");
    // These are the places the two refused names would have resolved to: one level above the
    // album, and one above Pictures.
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "Pictures" / "escape.png"));
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "Merrowfest"));
}

TEST(Gallery, UserPicturesFolderFollowsXdg) {
    const char* saved = std::getenv("XDG_PICTURES_DIR");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer serves just to tell whether the variable was set at all.
    std::string keep = saved ? saved : "";
    setenv("XDG_PICTURES_DIR", "/srv/photos", 1);
    EXPECT_EQ(Gallery::UserPicturesFolder(), std::filesystem::path("/srv/photos"));
    setenv("XDG_PICTURES_DIR", "relative/not/used", 1);
    EXPECT_NE(Gallery::UserPicturesFolder(), std::filesystem::path("relative/not/used"));
    if (saved) {
        setenv("XDG_PICTURES_DIR", keep.c_str(), 1);
    } else {
        unsetenv("XDG_PICTURES_DIR");
    }
}

TEST(Toast, MessagesShowInTurnForTheirDurationsInRealTime) {
    engine::testing::Harness h;
    EXPECT_EQ(Toast::Current(), nullptr);
    Toast::Show("SAVE COMPLETED!");
    Toast::Show("PLEASE ALLOW MICROPHONE ACCESS", Toast::kLong);
    Time::set_timeScale(0);  // a paused game still lets toasts go
    h.RunFrames(1);
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(Toast::Current()->text, "SAVE COMPLETED!");
    // After 2 s the first message has run out and the queued one has taken its place; another 3.5
    // s covers the long duration.
    h.RunFor(2.0f);
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(Toast::Current()->text, "PLEASE ALLOW MICROPHONE ACCESS");
    h.RunFor(3.5f);
    EXPECT_EQ(Toast::Current(), nullptr);
}

TEST(Haptics, PresetsAreRecordedAndPulseBriefly) {
    engine::testing::Harness h;
    Haptics::Play(4);
    // Presets -1 and 42 are dropped without a record, so the list holds one entry.
    Haptics::Play(-1);  // None
    Haptics::Play(42);
    ASSERT_EQ(Haptics::played().size(), 1u);
    EXPECT_EQ(Haptics::played()[0].preset, 4);
    EXPECT_GT(Haptics::PulseStrength(), 0.0f);
    h.RunFor(0.2f);
    EXPECT_EQ(Haptics::PulseStrength(), 0.0f);
    Haptics::Play(6);
    // Turning the pulse off silences it at once, but the play is still recorded with its frame
    // number.
    Haptics::SetPulseEnabled(false);
    EXPECT_EQ(Haptics::PulseStrength(), 0.0f);
    EXPECT_EQ(Haptics::played().back().frame, Time::frameCount());
}

TEST(OpenURL, HeadlessRunsRecordTheAddressOnly) {
    engine::testing::Harness h;
    EXPECT_TRUE(Application::OpenURL("https://example.org/privacy"));
    EXPECT_EQ(Application::lastOpenedUrl(), "https://example.org/privacy");
    // A refused address returns false and leaves the last opened one unchanged.
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
    EXPECT_EQ(Application::lastOpenedUrl(), "https://example.org/privacy");
}

// The opener runs xdg-open itself, with the whole address as one argument: a
// stand-in xdg-open on PATH writes down what it was given.
TEST(OpenURL, OpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    engine::testing::Harness h;
    auto bin = h.dataDir() / "bin";
    std::filesystem::create_directories(bin);
    auto seen = h.dataDir() / "seen.txt";
    {
        std::ofstream s(bin / "xdg-open");
        // The script writes its argument count and first argument to a temporary file, then
        // renames it. The loop below waits for the final name, so it cannot pick up a half-written
        // file.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << seen.string() << ".tmp'\nmv '" << seen.string()
          << ".tmp' '" << seen.string() << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The new folder goes first so that its xdg-open is found before an installed one. The old
    // entries stay because the script itself needs mv.
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    // A shell would split this at the space and act on the semicolon, ampersand and $(id). Passed
    // directly, it arrives unchanged as a single argument.
    const std::string url = "https://example.org/a b?x=1;touch /tmp/pwned&y=$(id)";
    bool started = UrlOpener::Launch(url);
    // PATH is restored before the ASSERT, which would leave the test early on failure.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(started);
    // Polls for up to 200 * 10 ms = 2 s, since the script may finish after Launch has returned.
    for (int i = 0; i < 200 && !std::filesystem::exists(seen); ++i) usleep(10000);
    std::ifstream in(seen);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(UrlOpener::Launch("https://example.org/\nsecond"));
}
