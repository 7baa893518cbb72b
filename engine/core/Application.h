#pragma once
#include <functional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { Android, LinuxPlayer };

// The running application: data folder, frame rate, quit, focus, reachability, links.
class Application {
public:
    static std::string persistentDataPath();
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
    static int vSyncCount();
    static void set_vSyncCount(int n);
    static void Quit();
    static bool isPlaying() { return true; }
    static bool isFocused();
    static bool isMobilePlatform() { return true; }
    static RuntimePlatform platform() { return RuntimePlatform::Android; }
    static std::string version() { return "1.0.0"; }
    static std::string identifier() { return "com.merrowfest.minigames"; }
    static NetworkReachability internetReachability();
    static void set_internetReachability(NetworkReachability r);
    // Opens a web address in the system browser (http and https only); false if refused.
    static bool OpenURL(const std::string& url);
    // The platform layer's way to open links (the device module sets it).
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    static const std::string& lastOpenedUrl();
};

}  // namespace engine
