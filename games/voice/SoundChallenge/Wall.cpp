#include "games/voice/SoundChallenge/Wall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace MiniGames::SoundChallenge {

void Wall::Start() {
    if (!_collider) _collider.Reset(GetComponentInChildren<engine::MeshCollider>());
}

void Wall::Open() {
    // A wall can open before its own Start (a checkpoint entered in the first step).
    if (!_collider) _collider.Reset(GetComponentInChildren<engine::MeshCollider>());
    if (_collider) _collider->set_enabled(false);
    if (_isOpen) return;
    _isOpen = true;
    if (_door) {
        _fold = engine::Tweens::ScaleY(_door.get(), 0.02f, _foldSeconds);
        _fold->SetEase(engine::Ease::InBack)->SetLink(this);
        engine::Ref<engine::Transform> door = _door;
        _fold->OnComplete([door] {
            if (door) door->gameObject()->SetActive(false);
        });
    }
}

}  // namespace MiniGames::SoundChallenge
