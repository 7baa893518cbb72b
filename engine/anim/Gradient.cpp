/*
 * Evaluates a colour ramp whose rgb and alpha have separate key lists. SetKeys leaves both lists
 * sorted and non-empty, and Sample relies on that when it scans for the neighbours of a time and
 * reads the last key.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

Gradient::Gradient() { SetKeys({}, {}); }

void Gradient::SetKeys(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a) {
    if (c.empty()) c = {{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    if (a.empty()) a = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    // The stable sort keeps keys of equal time in the given order, which allows a hard step: with
    // two keys at 0.5, times up to 0.5 lead to the first and later times start from the second.
    std::stable_sort(c.begin(), c.end(), [](auto& x, auto& y) { return x.time < y.time; });
    std::stable_sort(a.begin(), a.end(), [](auto& x, auto& y) { return x.time < y.time; });
    _colors = std::move(c);
    _alphas = std::move(a);
}

namespace {
// Index of the first key at or after t (size when none), and the blend towards it.
template <class K, class Get, class Lerp>
auto Sample(const std::vector<K>& keys, float t, GradientMode mode, Get get, Lerp lerp) {
    size_t i = 0;
    while (i < keys.size() && keys[i].time < t) ++i;
    // Past the last key its value holds; before the first key the first one does, in both modes.
    if (i == keys.size()) return get(keys.back());
    if (i == 0 || mode == GradientMode::Fixed) return get(keys[i]);
    const K& a = keys[i - 1];
    const K& b = keys[i];
    float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with t at 0.3 give 0.1 / 0.4, a blend of 0.25.
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    return lerp(get(a), get(b), f);
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    float t = Mathf::Clamp01(time);
    Color c = Sample(
        _colors, t, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color x, Color y, float f) { return Color::LerpUnclamped(x, y, f); });
    float alpha = Sample(
        _alphas, t, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float x, float y, float f) { return x + (y - x) * f; });
    // The alpha stored in the colour keys is dropped here; only the alpha keys count.
    return Color(c.r, c.g, c.b, alpha);
}

}  // namespace engine
