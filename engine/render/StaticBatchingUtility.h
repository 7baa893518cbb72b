#pragma once
#include <vector>

namespace engine {

class GameObject;

// Combines the static geometry under an object for batched drawing: the meshes of
// the active static MeshFilters below root become one mesh per material (of their
// objects' MeshRenderers), each on a new child of root ("Combined Mesh (root:
// <name>)") in root's space, drawn by a MeshRenderer with that material. The source
// filters and renderers are disabled so nothing is drawn twice.
class StaticBatchingUtility {
public:
    // Returns the combined objects made.
    static std::vector<GameObject*> Combine(GameObject* root);
};

}  // namespace engine
