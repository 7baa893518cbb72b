#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class Collider;

// The 3D physics settings and queries of the current engine context. Layer masks
// select colliders by their object's layer; the default mask leaves out the
// "Ignore Raycast" layer. Rays and casts do not see colliders they start inside.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static Vector3 gravity();
    static void set_gravity(Vector3 g);
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool v);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // A ball swept along the direction; the hit distance is how far it travelled.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers);

    // Brings every body in line with its transform now (queries do this themselves).
    static void SyncTransforms();
};

}  // namespace engine
