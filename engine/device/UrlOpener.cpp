#include "engine/device/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace engine {

void UrlOpener::Install() { Application::SetUrlOpener(&UrlOpener::Launch); }

bool UrlOpener::Launch(const std::string& url) {
    // Application::OpenURL lets only http and https through; a control character
    // has no place in an address either.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return false;
    std::string arg = url;
    char* argv[] = {const_cast<char*>("xdg-open"), arg.data(), nullptr};
    pid_t child = ::fork();
    if (child < 0) {
        Debug::LogWarning("OpenURL could not start xdg-open");
        return false;
    }
    if (child == 0) {
        // The grandchild runs the opener; the child leaves at once so nothing is
        // left to reap.
        if (::fork() == 0) {
            ::execvp("xdg-open", argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
