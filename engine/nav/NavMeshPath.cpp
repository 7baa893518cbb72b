/*
 * Measures a path; with fewer than two corners the length is 0.
 */
#include "engine/nav/NavMeshPath.h"

namespace engine {

float NavMeshPath::Length() const {
    float d = 0;
    for (size_t i = 1; i < _corners.size(); ++i) d += glm::length(_corners[i] - _corners[i - 1]);
    return d;
}

}  // namespace engine
