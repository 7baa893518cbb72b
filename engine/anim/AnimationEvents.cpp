/*
 * Keeps handlers in lists by function name, each with a Ref to its owner. Send runs those whose
 * owner is alive and sits on the target object itself. Entries of dead owners are dropped when
 * their name is next registered or unregistered.
 */
#include "engine/anim/AnimationEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// A null owner or empty handler is ignored. Registering twice adds two entries, and both are
// called.
void AnimationEvents::Register(Behaviour* owner, const std::string& name, Handler handler) {
    if (!owner || !handler) return;
    auto& list = Engine::Current().GetSystem<AnimationEvents>()._handlers[name];
    std::erase_if(list, [](const Entry& e) { return !e.owner; });
    list.push_back(Entry{Ref<Behaviour>(owner), std::move(handler)});
}

void AnimationEvents::Unregister(Behaviour* owner, const std::string& name) {
    auto* sys = Engine::Current().FindSystem<AnimationEvents>();
    if (!sys) return;
    auto it = sys->_handlers.find(name);
    if (it == sys->_handlers.end()) return;
    // Removes all of the owner's handlers under this name.
    std::erase_if(it->second, [owner](const Entry& e) { return !e.owner || e.owner.get() == owner; });
}

bool AnimationEvents::Send(GameObject& target, const AnimationEvent& e) {
    auto* sys = Engine::Current().FindSystem<AnimationEvents>();
    std::vector<Entry> calls;
    if (sys) {
        auto it = sys->_handlers.find(e.functionName);
        if (it != sys->_handlers.end())
            for (const auto& h : it->second)
                if (h.owner && h.owner->gameObject() == &target) calls.push_back(h);
    }
    if (calls.empty()) {
        Debug::LogWarning("Animation event '" + e.functionName + "' on '" + target.name() + "' has no receiver");
        return false;
    }
    // The copy lets handlers register or unregister while the event runs.
    for (const auto& h : calls)
        if (h.owner) h.handler(e);
    // Owners are checked again before each call, since an earlier handler may have destroyed one.
    // The answer is true even if such a handler was skipped.
    return true;
}

}  // namespace engine
