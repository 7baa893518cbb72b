#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/events/WiredEvent.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween configured by the scene (what to animate, to what, how) and played
// from code. The tween is created on Start (or on first play) and dies with the object.
class TweenAnimation : public Behaviour {
public:
    ENGINE_TYPE_NAME("TweenAnimation")
    enum class Kind { Move, LocalMove, Rotate, LocalRotate, Scale, Float, Color };

    Kind animationType = Kind::Move;
    Vector3 endValueV3{0, 0, 0};
    float endValueFloat = 0;
    engine::Color endValueColor = engine::Color::white();
    float duration = 1.0f;
    float delay = 0.0f;
    Ease easeType = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isFrom = false;
    bool autoPlay = true;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    std::string id;
    // For Float and Color: where the value comes from and goes to.
    std::function<float()> floatGetter;
    std::function<void(float)> floatSetter;
    std::function<engine::Color()> colorGetter;
    std::function<void(engine::Color)> colorSetter;

    WiredEvent<> onStart, onComplete, onStepComplete;

    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    void Kill();
    void PlayForward();
    void PlayBackwards();
    void TogglePause();
    TweenPtr tween() const { return _tween; }
    // Builds the tween now (Start does it when autoPlay is set).
    TweenPtr CreateTween();

    void Start() override;
    void OnDestroy() override;

private:
    TweenPtr _tween;
};

}  // namespace engine
