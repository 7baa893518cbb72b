#pragma once
#include <any>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
struct PropertyBinding;

// Property values gathered from one or more weighted clip samples, then written in
// one go. Where the weights sum to less than one the rest comes from the current
// value, so a fading-in clip blends from whatever the property holds now.
class AnimationPose {
public:
    void AddFloat(GameObject* target, const PropertyBinding* binding, int component, float value, float weight);
    void AddObject(GameObject* target, const PropertyBinding* binding, const std::any* value, float weight);
    void Apply();
    void Clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }

private:
    struct Entry {
        Ref<GameObject> target;
        const PropertyBinding* binding = nullptr;
        float sum[4] = {0, 0, 0, 0};
        float weight[4] = {0, 0, 0, 0};
        const std::any* object = nullptr;
        float objectWeight = -1;
    };
    Entry& At(GameObject* target, const PropertyBinding* binding);
    std::map<std::pair<const void*, const void*>, size_t> _index;
    std::vector<Entry> _entries;
};

}  // namespace engine
