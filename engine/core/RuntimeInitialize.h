#pragma once
#include <functional>
#include <string>

namespace engine {

// Start-up entries that run once per engine context, right before the first
// scene is built (as an engine runs its "before scene load" methods).
class RuntimeInitialize {
public:
    // Registers (or replaces) an entry by name; process-wide.
    static void BeforeSceneLoad(const std::string& name, std::function<void()> entry);
    static void Remove(const std::string& name);
    // Runs every entry in name order if this context has not run them yet.
    static void RunBeforeSceneLoad();
};

}  // namespace engine
