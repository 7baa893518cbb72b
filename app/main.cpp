/*
 * Reads the options, brings up the engine and its systems, loads the first scene and runs the main
 * loop. Options that name a game, script or file are checked before the window opens, so a typing
 * mistake ends the run early. Content is registered before the scene is looked up, and the objects
 * that drive a run are added after the load is asked for. A bad option or input gives exit code 2,
 * a failure to render or to save the final screenshot gives 1, and otherwise the loop's own code
 * is returned.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fstream>
#include <sstream>

#include "app/AutoPlay.h"
#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/TourDirector.h"
#include "app/content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/MicrophoneSystem.h"
#include "engine/device/PermissionSystem.h"
#include "engine/device/UrlOpener.h"
#include "engine/core/Core.h"
#include "engine/core/MainLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenshotRecorder.h"
#include "services/sdk/ServicesSettings.h"
#include "engine/assets/Resources.h"
#include "framework/Manager/MiniGameSO.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Loading/MenuController.h"
#include "hub/Services/ServicesForHub.h"
#include "services/sdk/ServicesSettings.h"

namespace {
// Follows the XDG convention: with HOME=/home/me and no XDG_DATA_HOME the result is
// /home/me/.local/share/merrowfest. A variable that is set but empty counts as unset, and the
// temporary directory is the last resort.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "merrowfest";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "merrowfest";
    return std::filesystem::temp_directory_path() / "merrowfest";
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = app::CommandLine::Parse(args, error);
    if (!cl) {
        // Errors go to stderr, while the help that was asked for goes to stdout and ends with 0.
        std::fprintf(stderr, "merrowfest: %s\n%s", error.c_str(), app::CommandLine::Usage().c_str());
        return 2;
    }
    if (cl->help) {
        std::printf("%s", app::CommandLine::Usage().c_str());
        return 0;
    }
    // Done before the engine is built, so messages from its start can reach the file too.
    if (!cl->logFile.empty()) engine::Debug::SetLogFile(cl->logFile);

    engine::EngineConfig cfg;
    cfg.dataDir = cl->dataDir.empty() ? DefaultDataDir() : std::filesystem::path(cl->dataDir);
    cfg.headless = cl->headless;
    cfg.fast = cl->fast;
    cfg.randomSeed = cl->seed;
    // A local of main, so it outlives everything below, including the last screenshot. The
    // resources and systems used from here on need it.
    engine::Engine engine(cfg);
    if (cl->listGames || !cl->play.empty()) {
        auto games = engine::Resources::LoadAll<MiniGameSO>(MiniGamesConfig::kFolder);
        // Listing wins over --play when both are given, and returns before any window opens.
        if (cl->listGames) {
            for (auto* g : games) std::printf("%d\t%s\n", g->index, g->gameName.c_str());
            return 0;
        }
        bool found = false;
        // The match is exact, including case. An unknown name must stop here, because AutoPlay
        // would go on looking for it frame after frame.
        for (auto* g : games) found = found || g->gameName == cl->play;
        if (!found) {
            std::fprintf(stderr, "merrowfest: no mini-game named '%s' (see --list-games)\n", cl->play.c_str());
            return 2;
        }
    }
    std::vector<app::InputStep> inputSteps;
    if (!cl->inputFile.empty()) {
        std::ifstream in(cl->inputFile);
        if (!in) {
            std::fprintf(stderr, "merrowfest: cannot read the --input file '%s'\n", cl->inputFile.c_str());
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string why;
        auto steps = app::InputScript::Parse(text.str(), why);
        if (!steps) {
            std::fprintf(stderr, "merrowfest: %s\n", why.c_str());
            return 2;
        }
        inputSteps = std::move(*steps);
    }
    // The sound device opens with the game, not with the first sound.
    auto& audio = engine.GetSystem<engine::AudioSystem>();
    // Recording is set up before any scene loads, so the file can hold the sound from the start.
    if (!cl->audioWav.empty() && !audio.RecordOutput(cl->audioWav)) return 2;
    if (!cl->mic.empty()) {
        // Refuses a folder as well as a missing path.
        if (!std::filesystem::is_regular_file(cl->mic)) {
            std::fprintf(stderr, "merrowfest: cannot read the --mic file '%s'\n", cl->mic.c_str());
            return 2;
        }
        engine.GetSystem<engine::MicrophoneSystem>().UseFile(cl->mic);
    }
    if (!cl->remoteConfig.empty()) {
        if (!std::filesystem::is_regular_file(cl->remoteConfig)) {
            std::fprintf(stderr, "merrowfest: cannot read the --remote-config file '%s'\n", cl->remoteConfig.c_str());
            return 2;
        }
        // Written into the shared settings before InstallForRun is called below.
        sdk::ServicesSettings::Current().remoteConfig.file = cl->remoteConfig;
    }
    auto& permissions = engine.GetSystem<engine::PermissionSystem>();
    permissions.prompt().set_appName("Merrowfest");
    // Parse lets through only these three words or nothing. Without the option the mode stays as
    // it was.
    if (cl->permissions == "grant") permissions.set_mode(engine::PermissionMode::Grant);
    if (cl->permissions == "deny") permissions.set_mode(engine::PermissionMode::Deny);
    if (cl->permissions == "ask") permissions.set_mode(engine::PermissionMode::Ask);
    if (!cfg.headless) engine::UrlOpener::Install();

    auto& render = engine.GetSystem<engine::RenderSystem>();
    // Failing to open a window is not fatal: isOpen() is then still false and the headless path
    // below is tried. Only when that fails too does the run end.
    if (!cl->headless && !render.OpenWindow("Merrowfest")) {
        engine::Debug::LogWarning("No display: rendering headless");
    }
    if (!render.isOpen() && !render.OpenHeadless()) {
        std::fprintf(stderr, "merrowfest: cannot render\n");
        return 1;
    }
    // The default is -1, so 0 counts as given.
    if (cl->screenshotEvery >= 0)
        engine.GetSystem<engine::ScreenshotRecorder>().Start(cl->screenshotEvery, cl->screenshotDir);
    if (!cl->tourDir.empty()) std::printf("Tour screenshots in %s\n", cl->tourDir.c_str());

    app::RegisterContent();
    ServicesForHub::InstallForRun();
    if (cl->headless) {
        // Nobody answers forms in a headless run: the consent form is accepted (unless
        // the settings name an answer) and full-screen test ads close by themselves.
        auto& settings = sdk::ServicesSettings::Current();
        if (settings.consent.autoAnswer.empty()) settings.consent.autoAnswer = "accept";
        settings.ads.autoClose = true;
    }
    std::string first = cl->scene.empty() ? app::FirstScene() : cl->scene;
    // Can only be asked once RegisterContent has run, which also makes a mistyped --scene end
    // here.
    if (!engine::SceneManager::IsRegistered(first)) {
        std::fprintf(stderr, "merrowfest: no scene named '%s'\n", first.c_str());
        return 2;
    }
    // Set ahead of LoadScene, so it already holds when the first scene starts.
    MenuController::SkipStages = cl->skipLoading;
    engine::SceneManager::LoadScene(first);
    // Drivers of the run that live across every scene change.
    if (!cl->play.empty() || !inputSteps.empty() || !cl->tourDir.empty()) {
        // One object carries whichever drivers were asked for, and it is made only if there is at
        // least one. It has to survive scene loads, because the tour and the input script run on
        // through many of them.
        auto* driver = engine::GameObject::Create("AppDriver");
        engine::DontDestroyOnLoad(driver);
        // The callback fills in the fields as the component is added. TourDirector needs this, as
        // its coroutine uses directory right from the start.
        if (!cl->play.empty()) driver->AddComponent<app::AutoPlay>([&](app::AutoPlay& a) { a.gameName = cl->play; });
        if (!inputSteps.empty())
            driver->AddComponent<app::InputScriptPlayer>([&](app::InputScriptPlayer& p) { p.steps = inputSteps; });
        if (!cl->tourDir.empty())
            driver->AddComponent<app::TourDirector>([&](app::TourDirector& t) { t.directory = cl->tourDir; });
    }

    engine::MainLoopOptions loop;
    loop.fast = cl->fast;
    // Negative means no limit, for frames and seconds alike. For a tour without either, the cap of
    // 900 seconds is 15 minutes; a game takes at least 4 + 1 seconds plus loading, so it leaves
    // room for fewer than 180 games.
    loop.maxFrames = cl->frames;
    loop.maxSeconds = cl->seconds;
    // The tour quits by itself when it has been through the catalogue; the cap only
    // ends a tour that got stuck.
    if (!cl->tourDir.empty() && loop.maxFrames < 0 && loop.maxSeconds < 0) loop.maxSeconds = 900;
    int rc = engine::MainLoop::Run(engine, loop);
    // Taken after the loop has ended, so it shows the last state of the run. A failure here
    // replaces the loop's own exit code with 1.
    if (!cl->screenshot.empty()) {
        if (!render.SaveScreenshot(cl->screenshot)) return 1;
        engine::Debug::LogF("Screenshot written to {}", cl->screenshot);
    }
    return rc;
}
