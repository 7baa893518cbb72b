#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class GameObject;

// The named handlers that animation events call. A behaviour registers its handlers
// by name (usually in Awake); an event reaches every live handler of that name
// registered by a behaviour of the animated object. Handlers go with their behaviour.
class AnimationEvents : public EngineSystem {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    static void Register(Behaviour* owner, const std::string& functionName, Handler handler);
    template <class T>
    static void Register(T* owner, const std::string& functionName, void (T::*member)()) {
        Register(owner, functionName, [owner, member](const AnimationEvent&) { (owner->*member)(); });
    }
    template <class T>
    static void Register(T* owner, const std::string& functionName, void (T::*member)(const AnimationEvent&)) {
        Register(owner, functionName, [owner, member](const AnimationEvent& e) { (owner->*member)(e); });
    }
    static void Unregister(Behaviour* owner, const std::string& functionName);
    // Calls the handlers on the target's behaviours; warns and answers false when there is none.
    static bool Send(GameObject& target, const AnimationEvent& e);

private:
    struct Entry {
        Ref<Behaviour> owner;
        Handler handler;
    };
    std::unordered_map<std::string, std::vector<Entry>> _handlers;
};

}  // namespace engine
