#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The 2D physics settings and queries of the current engine context.
// Layer masks select colliders by their object's layer; the default mask
// leaves out the "Ignore Raycast" layer. Queries see triggers too.
class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static Vector2 gravity();
    static void set_gravity(Vector2 g);
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool v);

    // Collision matrix between object layers (every pair collides by default).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The first collider along the ray. A ray that starts inside a collider hits it
    // at its origin; a zero direction or zero distance tests the origin point alone.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                int layerMask = DefaultRaycastLayers);
    // A disc swept along the direction; one that starts overlapping a collider hits it at once.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Mathf::Infinity,
                                   int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);

    // Brings every body in line with its transform now (queries do this themselves).
    static void SyncTransforms();
};

}  // namespace engine
