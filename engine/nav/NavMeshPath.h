#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A computed path: its corner points from start to end, and whether it reaches the target.
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return _corners; }
    NavMeshPathStatus status() const { return _status; }
    void ClearCorners() {
        _corners.clear();
        _status = NavMeshPathStatus::PathInvalid;
    }
    // Sum of the straight legs between the corners.
    float Length() const;

private:
    friend class NavMesh;
    std::vector<Vector3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
