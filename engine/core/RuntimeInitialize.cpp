/*
 * Keeps a process-wide table of named start-up functions and runs them once for each engine
 * context, which remembers this in its own system object. Scene building calls in here before it
 * unloads or creates anything.
 */
#include "engine/core/RuntimeInitialize.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace engine {

namespace {
std::map<std::string, std::function<void()>>& Entries() {
    // Built on first use, so entries can be registered during static initialization in whatever
    // order the files come.
    static std::map<std::string, std::function<void()>> e;
    return e;
}
// Marks a context whose entries have run.
struct RuntimeInitializeDone : EngineSystem {
    bool ran = false;
};
}  // namespace

void RuntimeInitialize::BeforeSceneLoad(const std::string& name, std::function<void()> entry) {
    Entries()[name] = std::move(entry);
}

void RuntimeInitialize::Remove(const std::string& name) { Entries().erase(name); }

void RuntimeInitialize::RunBeforeSceneLoad() {
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    auto& done = e->GetSystem<RuntimeInitializeDone>();
    if (done.ran) return;
    // Set before the entries run: one that loads a scene comes back into this method and must
    // return at once.
    done.ran = true;
    // Iterating over a copy keeps the loop valid; entries added meanwhile do not run for this
    // context.
    auto entries = Entries();  // an entry may register others
    for (auto& [name, fn] : entries) {
        try {
            if (fn) fn();
        } catch (const std::exception& ex) {
            // A standard exception is logged and the remaining entries still run.
            Debug::LogError("Start-up entry '" + name + "' failed: " + ex.what());
        }
    }
}

}  // namespace engine
