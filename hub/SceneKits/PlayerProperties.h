#pragma once

namespace BasePlayer {

// The tuning of a 2D player, set in the scene.
struct PlayerProperties {
    float MoveSpeed = 0.0f;
    float MoveForce = 0.0f;
    float JumpForce = 0.0f;
};

}  // namespace BasePlayer
