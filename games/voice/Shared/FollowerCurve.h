#pragma once
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace MiniGames {

// The multiplier curve of the voice power follower: keys of (ramp time, value),
// straight between keys and flat beyond the first and the last.
class FollowerCurve {
public:
    FollowerCurve() = default;
    explicit FollowerCurve(std::vector<std::pair<float, float>> keys);

    float Evaluate(float t) const;
    bool empty() const { return _keys.empty(); }

    // [[time, value], ...]
    void Read(const nlohmann::json& j);

private:
    std::vector<std::pair<float, float>> _keys;  // sorted by time
};

}  // namespace MiniGames
