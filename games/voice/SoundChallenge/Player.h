#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/Audio/AudioCueSO.h"
#include "framework/Manager/GamePlayManager.h"
#include "games/voice/SoundChallenge/Runner.h"

namespace MiniGames::SoundChallenge {

// The runner of the number walls: shows the look of the number it carries,
// runs along world z in the physics steps once the first voice was heard, is
// thrown back by a closed wall, and opens the walls whose number it carries
// (Runner holds the rules).
class Player : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.SoundChallenge.Player")
    static constexpr const char* TagObstacle = "Obstacle";
    static constexpr const char* TagCheckpoint = "Checkpoint";
    static constexpr const char* TagWinPoint = "WinPoint";

    float _moveSpeed = 4.0f;
    // Element i is the look for number i + 1.
    std::vector<engine::Ref<engine::GameObject>> _bodies;
    engine::Ref<GamePlayManager> _manager;
    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<engine::ParticleSystem> _fxPass, _fxBump;
    engine::Ref<AudioCueSO> _sfxPass, _sfxBump, _sfxFinish;

    void UpdateNumber(int number);
    bool IsReady() const { return _runner.IsReady; }
    void SetReady(bool ready) { _runner.IsReady = ready; }
    const Runner& Rules() const { return _runner; }
    int CurrentNumber() const { return _runner._currentNumber; }
    // How far the legs have swung: the stride's phase (a presentation detail).
    float StridePhase() const { return _stride; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    bool Playing() const;
    void ShowLook(int number);
    void Bump();
    void Pose(float swing);

    Runner _runner;
    engine::TweenPtr _back, _pop;
    float _stride = 0;
};

}  // namespace MiniGames::SoundChallenge
