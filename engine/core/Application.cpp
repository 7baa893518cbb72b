/*
 * Keeps application-wide settings in one shared state and passes quit, focus and data-path
 * requests to the current Engine. Frame rate, vsync and reachability are plain stored values:
 * setting one triggers nothing by itself here. Link opening goes through a scheme check, then to
 * the opener given to SetUrlOpener, or just to the log when none is set.
 */
#include "engine/core/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
struct AppState {
    int targetFrameRate = -1;
    int vSync = 1;
    NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::function<bool(const std::string&)> opener;
    std::string lastUrl;
};
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

std::string Application::persistentDataPath() { return Engine::Current().config().dataDir.string(); }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::set_targetFrameRate(int fps) { S().targetFrameRate = fps; }
int Application::vSyncCount() { return S().vSync; }
void Application::set_vSyncCount(int n) { S().vSync = n; }
void Application::Quit() {
    if (Engine* e = Engine::TryCurrent()) e->RequestQuit();
}
bool Application::isFocused() {
    Engine* e = Engine::TryCurrent();
    // With no engine running the application counts as focused.
    return !e || e->isFocused();
}
NetworkReachability Application::internetReachability() { return S().reach; }
void Application::set_internetReachability(NetworkReachability r) { S().reach = r; }

bool Application::OpenURL(const std::string& url) {
    bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web) {
        Debug::LogWarning("OpenURL refused a non-web address");
        return false;
    }
    // Recorded before the opener runs, so lastOpenedUrl reports the address even when the opener
    // returns false.
    S().lastUrl = url;
    if (S().opener) return S().opener(url);
    Debug::Log("OpenURL: " + url);
    return true;
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { S().opener = std::move(opener); }
const std::string& Application::lastOpenedUrl() { return S().lastUrl; }

}  // namespace engine
