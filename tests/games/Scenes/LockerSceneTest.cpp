/*
 * Plays the code lock through taps on its on-screen keypad and compares the rules, the drawn
 * widgets and the game state. Play is off while the code falls and starts when it lands, so the
 * tests wait for Playing before they read the code and type it. A right code leads to the popup
 * and a new falling code, a wrong one to the lose panel.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "games/puzzle/Locker/CustomLevelController.h"
#include "games/puzzle/Locker/LockerScene.h"
#include "tests/games/Scenes/PlaySceneKit.h"

using namespace MiniGames::Locker;

namespace {
// Keys 1 to 9 fill rows of three from the top, 220 apart across and 210 down, with 0 below the 8.
// For 6 the column is 2 and the row 1, giving canvas (220, -320) and screen point (760, 640).
engine::Vector2 DigitPoint(int d) {
    if (d == 0) return PlaySceneKit::Screen({0, -740});
    return PlaySceneKit::Screen({-220.0f + 220.0f * ((d - 1) % 3), -110.0f - 210.0f * ((d - 1) / 3)});
}

struct LockerPlay : PlaySceneKit {
    LockerPlay() : PlaySceneKit(&BuildLockerScene, "Code Lock") {}
    CustomLevelController* Controller() { return Find<CustomLevelController>(); }
    void Type(const std::string& code) {
        for (char c : code) {
            h.Tap(DigitPoint(c - '0'));
            // Lets a tap take effect before the next digit, since the order of digits decides the
            // result.
            h.RunFrames(2);
        }
    }
    // A three-digit code other than the one shown.
    std::string WrongCode() {
        // Needs a landed code, as the text changes during the roll. Changing the last digit alone,
        // with 9 going to 0, turns 129 into 120 and keeps three digits.
        std::string code = Controller()->Rules().txtCode();
        code[2] = code[2] == '9' ? '0' : static_cast<char>(code[2] + 1);
        return code;
    }
};
}  // namespace

TEST(LockerScene, TypingWhileTheCodeFallsIsRefusedAndTheLandedCodeOpensTheLockThenTheNextCodeFalls) {
    LockerPlay play;
    auto* c = play.Controller();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(play.Playing());
    play.Type("1");  // still rolling: no slot is used
    EXPECT_TRUE(c->Rules().curCode().empty());
    EXPECT_FALSE(c->_inputCodes[0].Text->gameObject()->activeSelf());

    ASSERT_TRUE(play.h.RunUntil([&] { return play.Playing(); }, 3.0f));
    std::string code = c->Rules().txtCode();
    EXPECT_EQ(c->_txtCode->text, code);
    play.h.RunFor(0.3f);
    EXPECT_EQ(c->_txtCode->text, code) << "the code stays once it has landed";

    play.Type(code);
    EXPECT_EQ(play.gm->StateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(c->_locker->graphic->sprite, c->_locker->sprUnlock);
    EXPECT_EQ(c->_inputCodes[2].Text->text, std::string(1, code[2]));
    play.Type("5");  // a fourth digit changes nothing
    EXPECT_EQ(c->Rules().curCode(), code);

    ASSERT_TRUE(play.h.RunUntil([] { return PlaySceneKit::CompleteShown(); }, 3.0f));
    // A win in this game brings up the popup and leaves the win panel hidden.
    EXPECT_FALSE(PlaySceneKit::Shown(PlaySceneKit::Find<PanelGameWin>()));
    // The popup closes by itself and the next code falls with empty slots and a closed lock.
    ASSERT_TRUE(play.h.RunUntil([] { return !PlaySceneKit::CompleteShown(); }, 4.0f));
    EXPECT_TRUE(c->Rules().handleCode());
    EXPECT_TRUE(c->_inputCodes[0].Line->activeSelf());
    EXPECT_EQ(c->_locker->graphic->sprite, c->_locker->sprLock);
    ASSERT_TRUE(play.h.RunUntil([&] { return play.Playing(); }, 3.0f));
    play.Type(c->Rules().txtCode());
    EXPECT_EQ(play.gm->StateGame(), TypeStateGame::GameWin) << "the second code is judged on its own digits";
}

TEST(LockerScene, AWrongCodeLosesAndTheLosePanelFollows) {
    LockerPlay play;
    ASSERT_TRUE(play.h.RunUntil([&] { return play.Playing(); }, 3.0f));
    play.Type(play.WrongCode());
    EXPECT_EQ(play.gm->StateGame(), TypeStateGame::GameOver);
    EXPECT_EQ(play.Controller()->_locker->graphic->sprite, play.Controller()->_locker->sprLock);
    EXPECT_TRUE(PlaySceneKit::Shown(PlaySceneKit::Find<PanelGameplay>()));
    // The lose state is set at once but the panels swap later, so the gameplay panel is still up
    // just before this wait.
    play.h.RunFor(1.1f);
    EXPECT_TRUE(PlaySceneKit::Shown(PlaySceneKit::Find<PanelGameLose>()));
    EXPECT_FALSE(PlaySceneKit::Shown(PlaySceneKit::Find<PanelGameplay>()));
}
