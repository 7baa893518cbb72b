/*
 * Runs one long coroutine that walks through the catalogue and saves numbered screenshots. It
 * polls the state of the panel and the loader between steps, and uses AutoPlay::OpenFromHub to
 * enter each game. The waits have no limit of their own, so a run that must end needs one on the
 * main loop.
 */
#include "app/TourDirector.h"

#include <filesystem>

#include "app/AutoPlay.h"
#include "engine/core/Core.h"
#include "engine/render/RenderSystem.h"
#include "framework/Manager/GamePlayManager.h"
#include "framework/SceneManagement/SceneLoader.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Catalogue/PanelSelectMiniGames.h"

namespace app {

namespace {
// The panel alone is not enough: it can be showing while the loader is still at work. A missing
// panel or loader counts as not ready.
bool HubReady() {
    auto* panel = engine::FindObjectOfType<PanelSelectMiniGames>();
    auto* loader = engine::FindObjectOfType<SceneLoader>();
    return panel && panel->IsShow() && loader && !loader->IsLoading();
}

// Works byte by byte, so "Car Race!" becomes "Car_Race_" and a letter of several UTF-8 bytes
// becomes several underscores. Names that end up equal still give different files thanks to the
// shot number.
std::string FileSafe(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}
}  // namespace

void TourDirector::Start() { StartCoroutine(IE_Tour()); }

engine::Routine TourDirector::IE_Shot(std::string file) {
    // Waits until the frame is complete, so the picture doesn't show a half-finished one.
    co_await engine::WaitForEndOfFrame();
    // The number grows even when saving fails: 00-launch.png, 01-hub.png, then 02 for the first
    // game.
    auto path = std::filesystem::path(directory) / fmt::format("{:02d}-{}.png", _shots++, file);
    if (auto* rs = engine::RenderSystem::Find(); rs && rs->SaveScreenshot(path.string()))
        engine::Debug::Log("Tour: " + path.string());
}

engine::Routine TourDirector::IE_Tour() {
    std::filesystem::create_directories(directory);
    co_await engine::WaitForSecondsRealtime(2.0f);
    co_await IE_Shot("launch");
    while (!HubReady()) co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(1.0f);
    co_await IE_Shot("hub");
    // Names are copied out first, so the loop doesn't hold on to the config while scenes come and
    // go.
    std::vector<std::string> names;
    if (auto* games = MiniGamesConfig::I())
        for (auto& g : games->MiniGames)
            if (g) names.push_back(g->gameName);
    for (const std::string& name : names) {
        while (!AutoPlay::OpenFromHub(name)) co_await engine::NextFrame();
        // Looked up again for each game, after the click. Without a loader the wait below is
        // skipped.
        auto* loader = engine::FindObjectOfType<SceneLoader>();
        co_await engine::NextFrame();
        while (loader && loader->IsLoading()) co_await engine::NextFrame();
        co_await engine::WaitForSecondsRealtime(secondsPerGame);
        co_await IE_Shot(FileSafe(name));
        // Without a manager nothing is quit here, and the tour waits below for the hub to return
        // by itself.
        if (auto* gm = GamePlayManager::I()) {
            gm->ResumeGame();
            gm->QuitGame(true);
        }
        // One frame passes before the hub is polled, so the quit can take effect first.
        co_await engine::NextFrame();
        while (!HubReady()) co_await engine::NextFrame();
        co_await engine::WaitForSecondsRealtime(1.0f);
        co_await IE_Shot("hub");
    }
    engine::Debug::Log("Tour done");
    engine::Application::Quit();
}

}  // namespace app
