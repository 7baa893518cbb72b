#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh of an object; drawn by MeshRenderer, read by colliders and navigation.
class MeshFilter : public Behaviour {
public:
    ENGINE_TYPE_NAME("MeshFilter")
    std::shared_ptr<Mesh> mesh;
    // Static geometry takes part in navigation builds and static batching.
    bool isStatic = false;
};

}  // namespace engine
