#pragma once
#include "engine/assets/Asset.h"

namespace engine {

// Surface of a 2D collider: friction and bounciness, shared by the colliders that use it.
class PhysicsMaterial2D : public Asset {
public:
    ENGINE_TYPE_NAME("PhysicsMaterial2D")
    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(float friction_, float bounciness_) : friction(friction_), bounciness(bounciness_) {}
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace engine
