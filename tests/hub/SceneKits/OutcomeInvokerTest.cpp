/*
 * Checks that the start, win and lose invokers move the game state at once or after a delay in
 * game time, and that late calls are ignored. PlayFixture supplies the manager and the order in
 * which its channels were raised, so the tests compare both the final state and the history. The
 * Harness comes before the fixture, which creates game objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "hub/SceneKits/GameOverInvoker.h"
#include "hub/SceneKits/GameStartInvoker.h"
#include "hub/SceneKits/GameWinInvoker.h"
#include "tests/hub/Support/PlayFixture.h"

using namespace engine;

TEST(OutcomeInvokers, DriveTheGameStateNowOrAfterGameTime) {
    engine::testing::Harness h;
    PlayFixture play;
    auto* go = GameObject::Create("invokers");
    auto* start = go->AddComponent<Varnel::GameStartInvoker>();
    auto* win = go->AddComponent<Varnel::GameWinInvoker>();
    auto* lose = go->AddComponent<Varnel::GameOverInvoker>();

    start->InvokeStart(0.5f);
    // The start is due at 0.5 s, so the state is still None at 0.4 s and Playing at 0.6 s.
    h.RunFor(0.4f);
    EXPECT_EQ(play.gpm->StateGame(), TypeStateGame::None);
    h.RunFor(0.2f);
    EXPECT_EQ(play.gpm->StateGame(), TypeStateGame::Playing);

    // A paused game (time scale 0) holds the wait.
    win->InvokeWin(1.0f);
    Time::set_timeScale(0.0f);
    // Two seconds of frames would outlast the 1 s wait if it ignored the time scale. None of it
    // counts, so the 1.1 s after the scale is restored is what completes the wait.
    h.RunFor(2.0f);
    EXPECT_EQ(play.gpm->StateGame(), TypeStateGame::Playing);
    Time::set_timeScale(1.0f);
    h.RunFor(1.1f);
    EXPECT_EQ(play.gpm->StateGame(), TypeStateGame::GameWin);

    // Once the game is no longer playing a late outcome changes nothing.
    lose->InvokeLose();
    EXPECT_EQ(play.gpm->StateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(play.raised, (std::vector<std::string>{"start", "win"}));
}

TEST(OutcomeInvokers, ALateWinAfterTheGameEndedOrTheInvokerWentDoesNothing) {
    engine::testing::Harness h;
    PlayFixture play;
    auto* win = GameObject::Create("win")->AddComponent<Varnel::GameWinInvoker>();
    auto* lose = GameObject::Create("lose")->AddComponent<Varnel::GameOverInvoker>();
    play.gpm->StartGame();
    win->InvokeWin(1.0f);
    // The loss takes effect at once, while the win is still waiting. When that wait ends, the
    // state is GameOver and the win must leave it so.
    lose->InvokeLose();
    h.RunFor(1.2f);
    EXPECT_EQ(play.gpm->StateGame(), TypeStateGame::GameOver);

    // The wait dies with its invoker: a scene left behind wins no later play.
    play.gpm->StartGame();
    win->InvokeWin(1.0f);
    Destroy(win->gameObject());
    h.RunFor(1.2f);
    EXPECT_EQ(play.gpm->StateGame(), TypeStateGame::Playing);
    // The second start has no outcome after it, which shows that the destroyed invoker raised no
    // win.
    EXPECT_EQ(play.raised, (std::vector<std::string>{"start", "lose", "start"}));
}
