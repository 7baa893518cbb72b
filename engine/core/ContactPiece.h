#pragma once
#include <vector>

namespace engine {

// What one physics step found touching between two colliders (a has the lower
// instance id). Contact points are gathered only for solid contacts someone
// listens to; several pieces of one pair are folded into one.
template <class C, class V>
struct ContactPiece {
    C* a = nullptr;
    C* b = nullptr;
    bool trigger = false;
    std::vector<V> points;
    std::vector<float> separations;
    V normal = V(0);

    void Absorb(const ContactPiece& g) {
        trigger = trigger || g.trigger;
        if (!g.points.empty()) normal = g.normal;
        points.insert(points.end(), g.points.begin(), g.points.end());
        separations.insert(separations.end(), g.separations.begin(), g.separations.end());
    }
};

}  // namespace engine
