/*
 * Interpolates between keys that both the constructor and Read sort by time, as the binary search
 * in Evaluate requires.
 */
#include "games/voice/Shared/FollowerCurve.h"

#include <algorithm>

namespace MiniGames {

FollowerCurve::FollowerCurve(std::vector<std::pair<float, float>> keys) : _keys(std::move(keys)) {
    std::sort(_keys.begin(), _keys.end());
}

float FollowerCurve::Evaluate(float t) const {
    if (_keys.empty()) return 0.0f;
    if (t <= _keys.front().first) return _keys.front().second;
    if (t >= _keys.back().first) return _keys.back().second;
    // The returns above leave t strictly between the end keys, so hi - 1 exists. With keys (0, 1)
    // and (2, 3), t = 0.5 gives f = 0.25 and the value 1.5.
    auto hi = std::upper_bound(_keys.begin(), _keys.end(), t,
                               [](float v, const std::pair<float, float>& k) { return v < k.first; });
    auto lo = hi - 1;
    float span = hi->first - lo->first;
    float f = span > 0 ? (t - lo->first) / span : 0.0f;
    return lo->second + (hi->second - lo->second) * f;
}

void FollowerCurve::Read(const nlohmann::json& j) {
    _keys.clear();
    for (auto& k : j) _keys.emplace_back(k.at(0).get<float>(), k.at(1).get<float>());
    std::sort(_keys.begin(), _keys.end());
}

}  // namespace MiniGames
