/*
 * Moves the runner, dresses it in the look of its number and turns physics contacts into calls on
 * _runner, whose answers decide what happens next. FixedUpdate advances z while CanMove allows it;
 * a bump hands z to a one-second tween until BackDone. Entering a checkpoint locks the number and
 * leaving it unlocks it, so UpdateNumber has no effect in between. Reaching the win point ends the
 * game through _manager.
 */
#include "games/voice/SoundChallenge/Player.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/tween/Tweens.h"
#include "games/Shared/MiniGameScene.h"
#include "games/voice/SoundChallenge/Wall.h"
#include "hub/Common/HubFeedback.h"

namespace MiniGames::SoundChallenge {

using games::MiniGameScene;

void Player::Start() {
    if (!_manager) _manager.Reset(GamePlayManager::I());
    ShowLook(_runner._currentNumber);
}

bool Player::Playing() const { return _manager && _manager->StateGame() == TypeStateGame::Playing; }

void Player::UpdateNumber(int number) {
    int before = _runner._currentNumber;
    _runner.UpdateNumber(number);
    // Comparing afterwards covers both a locked runner and a repeated number, so the pop plays
    // only on a real change.
    if (_runner._currentNumber != before) ShowLook(_runner._currentNumber);
}

void Player::ShowLook(int number) {
    for (size_t i = 0; i < _bodies.size(); ++i)
        if (_bodies[i]) _bodies[i]->SetActive(static_cast<int>(i) == number - 1);
    // Number 0 would wrap to a huge index, so the single bounds check below rejects it as well as
    // numbers past the last look.
    size_t at = static_cast<size_t>(number - 1);
    if (at >= _bodies.size() || !_bodies[at]) return;
    // A short pop tells the eye that the number changed.
    if (_pop) _pop->Kill();
    engine::Transform* look = _bodies[at]->transform();
    // Each pop starts from 0.8, so killing one halfway leaves no trace in the scale.
    look->set_localScale(engine::Vector3(0.8f));
    _pop = engine::Tweens::Scale(look, 1.0f, 0.15f);
    _pop->SetEase(engine::Ease::OutBack)->SetLink(this);
}

void Player::FixedUpdate() {
    if (_body) {
        // Contacts must not push the runner around: it only goes where the rules say.
        _body->set_velocity(engine::Vector3(0));
        _body->set_angularVelocity(engine::Vector3(0));
    }
    if (!_runner.CanMove(Playing())) return;
    engine::Vector3 p = transform()->position();
    p.z += _moveSpeed * engine::Time::fixedDeltaTime();
    transform()->set_position(p);
}

void Player::Update() {
    // Arms and legs swing while running and settle while waiting.
    bool running = _runner.CanMove(Playing());
    if (running) {
        _stride += engine::Time::deltaTime() * 9.0f;
        Pose(std::sin(_stride));
    } else if (_runner._isBack) {
        Pose(0.6f);
    } else {
        Pose(0);
    }
}

void Player::Pose(float swing) {
    size_t at = static_cast<size_t>(_runner._currentNumber - 1);
    if (at >= _bodies.size() || !_bodies[at]) return;
    engine::Transform* look = _bodies[at]->transform();
    float deg = 38.0f * swing;
    // Each arm swings with the opposite leg: a swing of 0.6 turns the left arm and right leg by
    // 22.8 degrees, the others by -22.8.
    const std::pair<const char*, float> joints[] = {
        {"LeftArm", deg}, {"RightArm", -deg}, {"LeftLeg", -deg}, {"RightLeg", deg}};
    for (auto [name, angle] : joints)
        if (auto* j = look->Find(name)) j->set_localRotation(engine::Quat::Euler(angle, 0, 0));
}

void Player::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    // Contacts during a throw-back are ignored, so touching the wall again then adds nothing to
    // _wrongCount.
    if (!other || !other->CompareTag(TagObstacle) || _runner._isBack) return;
    Bump();
}

void Player::Bump() {
    HubFeedback::PlayHaptic(HubFeedback::Haptic::MediumImpact);
    MiniGameScene::Play(_sfxBump.get());
    if (_fxBump) _fxBump->Play();
    // OnObstacle must come before the tween: it makes CanMove false, so FixedUpdate no longer adds
    // to the z that the tween drives. From z = 10 the runner lands at 6.
    _runner.OnObstacle();
    if (_back) _back->Kill();
    float z = transform()->position().z;
    _back = engine::Tweens::MoveZ(transform(), z - Runner::BackDistance, Runner::BackSeconds);
    _back->SetEase(engine::Ease::OutQuad)->SetLink(this);
    _back->OnComplete([this] { _runner.BackDone(); });
}

void Player::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (other->CompareTag(TagCheckpoint)) {
        Wall* wall = other->GetComponentInParent<Wall>();
        if (!wall) return;
        int before = _runner._currentNumber;
        if (_runner.EnterCheckpoint(wall->number)) {
            // After more than three bumps EnterCheckpoint swaps in the wall's number, so the look
            // may need to follow.
            if (_runner._currentNumber != before) ShowLook(_runner._currentNumber);
            if (!wall->IsOpen()) {
                MiniGameScene::Play(_sfxPass.get());
                if (_fxPass) _fxPass->Play();
            }
            wall->Open();
        }
    } else if (other->CompareTag(TagWinPoint)) {
        HubFeedback::PlayHaptic(HubFeedback::Haptic::MediumImpact);
        if (!Playing()) return;
        MiniGameScene::Play(_sfxFinish.get());
        if (_fxPass) _fxPass->Play();
        // A hop of joy on the line.
        engine::Tweens::Jump(transform(), transform()->position(), 0.8f, 2, 0.8f)->SetLink(this);
        _manager->GameWin();
    }
}

void Player::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag(TagCheckpoint)) _runner.ExitCheckpoint();
}

}  // namespace MiniGames::SoundChallenge
