#pragma once
#include <string>

namespace engine {

// Opens web addresses in the desktop's browser: "xdg-open" started directly
// (no shell) with the address as its one argument, detached from the game.
class UrlOpener {
public:
    // Makes Application::OpenURL use it.
    static void Install();
    static bool Launch(const std::string& url);
};

}  // namespace engine
