/*
 * Weighted samples are summed per target and binding, and one write per pair is made at the end.
 * Entries keep plain pointers to bindings and object values, so both must live until Apply has
 * run.
 */
#include "engine/anim/AnimationPose.h"

#include <algorithm>

#include "engine/anim/PropertyBinding.h"
#include "engine/core/GameObject.h"

namespace engine {

AnimationPose::Entry& AnimationPose::At(GameObject* target, const PropertyBinding* binding) {
    auto key = std::make_pair(static_cast<const void*>(target), static_cast<const void*>(binding));
    auto it = _index.find(key);
    if (it != _index.end() && it->second < _entries.size()) return _entries[it->second];
    _index[key] = _entries.size();
    Entry& e = _entries.emplace_back();
    e.target = Ref<GameObject>(target);
    e.binding = binding;
    return e;
}

void AnimationPose::AddFloat(GameObject* target, const PropertyBinding* b, int c, float value, float weight) {
    if (!target || !b || c < 0 || c >= 4 || weight <= 0) return;
    Entry& e = At(target, b);
    e.sum[c] += value * weight;
    e.weight[c] += weight;
}

void AnimationPose::AddObject(GameObject* target, const PropertyBinding* b, const std::any* value, float weight) {
    if (!target || !b || !value || weight <= 0) return;
    Entry& e = At(target, b);
    // The heaviest sample decides an object value; it cannot be blended.
    if (weight > e.objectWeight) {
        e.object = value;
        e.objectWeight = weight;
    }
}

void AnimationPose::Apply() {
    for (auto& e : _entries) {
        GameObject* go = e.target.get();
        if (!go) continue;
        const PropertyBinding& b = *e.binding;
        if (b.size == 0) {
            if (e.object && b.setObject) b.setObject(*go, *e.object);
            continue;
        }
        float v[4] = {0, 0, 0, 0};
        // Starting from the current values lets components without a sample be written back
        // unchanged.
        if (!b.get(*go, v)) continue;
        for (int c = 0; c < b.size; ++c) {
            float w = e.weight[c];
            if (w <= 0) continue;
            // With a total weight of at least one this is a weighted mean; below that the current
            // value fills the gap. Current 10 and a sample of 20 at weight 0.25 give 10 * 0.75 + 5
            // = 12.5.
            v[c] = w >= 1.0f ? e.sum[c] / w : v[c] * (1.0f - w) + e.sum[c];
        }
        if (b.set) b.set(*go, v);
    }
    _entries.clear();
    _index.clear();
}

}  // namespace engine
