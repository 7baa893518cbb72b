#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// A running animation of a value over time. Created by Tweens::To and the
// shortcuts, played at once by the context's TweenManager (after LateUpdate).
//  - game time by default; SetUpdate(true) runs in real time (also while the time scale is 0);
//  - Kill() never runs OnComplete; Kill(true) completes first;
//  - a tween whose target or link object is destroyed dies with it (no OnComplete).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    TweenPtr SetEase(Ease e, float overshoot = 1.70158f);
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetDelay(float seconds);
    TweenPtr SetUpdate(bool ignoreTimeScale);
    TweenPtr SetId(std::string id);
    TweenPtr SetTarget(const Object* target);
    TweenPtr SetTargetKey(const void* key);
    TweenPtr SetLink(const Object* obj);
    TweenPtr SetAutoKill(bool autoKill);
    TweenPtr OnStart(std::function<void()> fn);
    TweenPtr OnUpdate(std::function<void()> fn);
    TweenPtr OnComplete(std::function<void()> fn);
    TweenPtr OnStepComplete(std::function<void()> fn);
    TweenPtr OnKill(std::function<void()> fn);
    TweenPtr Pause();
    TweenPtr Play();

    void Kill(bool complete = false);
    void Complete();
    void Restart();
    void Rewind();
    void PlayForward();
    void PlayBackwards();
    void TogglePause();
    // Jumps to the given elapsed time (within all loops).
    void Goto(float elapsed, bool andPlay = false);

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing; }
    bool IsComplete() const { return _complete; }
    bool IsRealtime() const { return _realtime; }
    bool IsBackwards() const { return _backwards; }
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return _elapsed; }
    float ElapsedPercentage() const;
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    int CompletedLoops() const { return _completedLoops; }
    const std::string& id() const { return _id; }
    const void* target() const { return _targetKey; }
    Ease ease() const { return _ease; }

    // Advances a top-level tween by dt seconds (called by TweenManager).
    void Step(float dt);
    // Applies the tween at an elapsed time; used by sequences for nested tweens.
    void GotoElapsed(float elapsed, bool fireCallbacks = true);
    void EnsureStarted();
    bool inSequence() const { return _inSequence; }
    bool TargetAlive() const;

protected:
    // Captures start values (the first time the tween runs).
    virtual void Startup() {}
    // Applies the value at a position within one loop (0..duration), loop index given.
    virtual void ApplyAt(float position, int loop) = 0;
    virtual void OnKilled() {}

    float _duration = 0;
    Ease _ease = Ease::OutQuad;
    float _overshoot = 1.70158f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _started = false;
    bool _inSequence = false;
    friend class Sequence;

private:
    float _delay = 0, _delayElapsed = 0;
    float _elapsed = 0;
    int _completedLoops = 0;
    bool _realtime = false;
    bool _autoKill = true;
    bool _active = true;
    bool _playing = true;
    bool _complete = false;
    bool _backwards = false;
    std::string _id;
    const void* _targetKey = nullptr;
    std::shared_ptr<ObjectLife> _targetLife, _linkLife;
    std::function<void()> _onStart, _onUpdate, _onComplete, _onStepComplete, _onKill;
};

}  // namespace engine
