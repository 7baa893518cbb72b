#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/events/Multicast.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace Varnel {

// Small helpers the hub's and the mini-games' components share.
class Extension {
public:
    // Activates or deactivates the component's whole object.
    static void SetActive(engine::Component* component, bool active);
    // Inserts c before the last character of sb.
    static void InsertAtLast(std::string& sb, char c);
    static engine::HandlerKey AddListener(engine::Button* button, std::function<void()> action);
    static void RemoveListener(engine::Button* button, const engine::HandlerKey& action);
    // A copy with the given components replaced.
    static engine::Color With(engine::Color c, std::optional<float> r = {}, std::optional<float> g = {},
                              std::optional<float> b = {}, std::optional<float> a = {});
    static engine::Vector3 With(engine::Vector3 v, std::optional<float> x = {}, std::optional<float> y = {},
                                std::optional<float> z = {});
    // Plays the source's clip stretched to last durationRequire seconds (pitch 1 when not positive).
    static void PlaySoundInDuration(engine::AudioSource* source, float durationRequire);

    // The last element; the default value when empty.
    template <class T>
    static T GetLast(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    // A uniformly drawn element; the default value when empty.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    // A uniformly drawn element other than current, drawn from the remaining ones
    // (so it ends however short the list is); current itself when it is the only choice.
    template <class T>
    static T GetRandomExcept(const std::vector<T>& list, const T& current) {
        std::vector<T> rest;
        for (const T& v : list)
            if (!(v == current)) rest.push_back(v);
        if (rest.empty()) return list.empty() ? T{} : current;
        return GetRandom(rest);
    }
};

}  // namespace Varnel
