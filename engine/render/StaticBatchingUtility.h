#pragma once
#include <functional>
#include <vector>

namespace engine {

class GameObject;
class MeshFilter;

// Combines the static geometry under an object for batched drawing: the meshes of
// the active static MeshFilters below root become one mesh per material, each on a
// new child of root ("Combined Mesh (root: <name>)"), in root's space; the source
// filters are disabled so nothing is drawn twice.
class StaticBatchingUtility {
public:
    // Returns the combined objects made.
    static std::vector<GameObject*> Combine(GameObject* root);
    // Which material a filter's object draws with (null: the default); renderers set this.
    static inline std::function<const void*(MeshFilter&)> materialOf;
};

}  // namespace engine
