#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/tween/Tween.h"

namespace MiniGames::SoundChallenge {

// A numbered wall of a course. Its solid part (the first mesh collider on it or
// below it) stops the runner until the wall opens; the checkpoint zone in front
// of it carries this component's object as a parent.
class Wall : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.SoundChallenge.Wall")
    int number = 1;
    // What folds flat into the ground when the wall opens (nothing moves when unset).
    engine::Ref<engine::Transform> _door;
    float _foldSeconds = 0.3f;

    // Lets the runner through: the collider goes off and the door folds away.
    void Open();
    bool IsOpen() const { return _isOpen; }
    engine::MeshCollider* Collider() const { return _collider.get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::MeshCollider> _collider;
    engine::TweenPtr _fold;
    bool _isOpen = false;
};

}  // namespace MiniGames::SoundChallenge
