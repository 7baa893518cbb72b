/*
 * Runs the life of a tween: setup, delay, start, looping, completion and kill. Step turns frame
 * time into elapsed time and hands it to GotoElapsed, which works out loop and position, calls the
 * subclass's ApplyAt and then fires the call-backs. Start values are captured once, on first use,
 * by EnsureStarted. A call-back may kill the tween, so _active is tested again after user code has
 * run.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// An exception derived from std::exception stops here: it is logged and the tween carries on.
void Call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& ex) {
        Debug::LogError(fmt::format("Exception in tween {}: {}", what, ex.what()));
    }
}
}  // namespace

TweenPtr Tween::SetEase(Ease e, float overshoot) {
    _ease = e;
    _overshoot = overshoot;
    return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
    _loops = loops == 0 ? 1 : loops;
    _loopType = type;
    return shared_from_this();
}
TweenPtr Tween::SetDelay(float s) {
    _delay = s > 0 ? s : 0;
    return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
    _realtime = ignoreTimeScale;
    return shared_from_this();
}
TweenPtr Tween::SetId(std::string id) {
    _id = std::move(id);
    return shared_from_this();
}
TweenPtr Tween::SetTarget(const Object* target) {
    // The pointer serves only as a lookup key; whether the object still exists is read from its
    // shared life record.
    _targetKey = target;
    _targetLife = target ? target->life() : nullptr;
    return shared_from_this();
}
TweenPtr Tween::SetTargetKey(const void* key) {
    _targetKey = key;
    return shared_from_this();
}
TweenPtr Tween::SetLink(const Object* obj) {
    _linkLife = obj ? obj->life() : nullptr;
    return shared_from_this();
}
TweenPtr Tween::SetAutoKill(bool a) {
    _autoKill = a;
    return shared_from_this();
}
TweenPtr Tween::OnStart(std::function<void()> fn) {
    _onStart = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(std::function<void()> fn) {
    _onUpdate = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> fn) {
    _onComplete = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnStepComplete(std::function<void()> fn) {
    _onStepComplete = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnKill(std::function<void()> fn) {
    _onKill = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::Pause() {
    _playing = false;
    return shared_from_this();
}
TweenPtr Tween::Play() {
    if (_active) _playing = true;
    return shared_from_this();
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return _duration;
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _duration * static_cast<float>(_loops);
}

float Tween::ElapsedPercentage() const {
    float d = Duration(true);
    // Endless loops have no total, so this is the fraction of the current loop: 2.5 s into 1 s
    // loops gives 0.5.
    if (!std::isfinite(d)) return _duration > 0 ? std::fmod(_elapsed, _duration) / _duration : 1.0f;
    return d > 0 ? _elapsed / d : 1.0f;
}

bool Tween::TargetAlive() const {
    if (_targetLife && !_targetLife->object) return false;
    if (_linkLife && !_linkLife->object) return false;
    return true;
}

void Tween::EnsureStarted() {
    if (_started) return;
    // Set before Startup and the call-back, so that a nested call returns at once.
    _started = true;
    Startup();
    Call(_onStart, "OnStart");
}

void Tween::Step(float dt) {
    if (!_active || !_playing) return;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    if (_backwards) {
        float e = _elapsed - dt;
        if (e <= 0) {
            e = 0;
            _playing = false;
        }
        GotoElapsed(e, true);
        return;
    }
    if (_delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay) return;
        // Carries the surplus into playback: with a delay of 0.5, 0.4 already waited and dt = 0.2,
        // the tween begins 0.1 s in.
        dt = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    EnsureStarted();
    if (!_active) return;
    GotoElapsed(_elapsed + dt, true);
}

void Tween::GotoElapsed(float e, bool fire) {
    EnsureStarted();
    if (!_active) return;
    float full = Duration(true);
    bool done = std::isfinite(full) && e >= full;
    if (done) e = full;
    if (e < 0) e = 0;
    _elapsed = e;
    int loop = 0;
    float pos = 0;
    if (_duration <= 0) {
        loop = done ? std::max(0, _loops - 1) : 0;
        pos = _duration;
        done = std::isfinite(full);
    } else if (done) {
        // The end belongs to the last loop, not to a new one: 3 loops of 2 s at e = 6 give loop 2
        // and pos 2, where the division below would give loop 3 and pos 0.
        loop = std::max(0, _loops - 1);
        pos = _duration;
    } else {
        loop = static_cast<int>(std::floor(e / _duration));
        pos = e - static_cast<float>(loop) * _duration;
    }
    int before = _completedLoops;
    _completedLoops = done ? std::max(1, _loops) : loop;
    ApplyAt(pos, loop);
    if (!fire) return;
    Call(_onUpdate, "OnUpdate");
    // One call for each loop passed, so a long frame that crosses two loop ends reports both;
    // moving back reports none.
    for (int i = before; i < _completedLoops && _active; ++i) Call(_onStepComplete, "OnStepComplete");
    if (done && !_complete && !_backwards) {
        _complete = true;
        Call(_onComplete, "OnComplete");
        // Children of a sequence stay active, since the sequence may move them back or replay
        // them.
        if (_autoKill && !_inSequence) Kill(false);
    }
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    if (complete && !_complete) Complete();
    // Complete may already have killed the tween through auto-kill, and OnKill must not run twice.
    if (!_active) return;
    _active = false;
    _playing = false;
    OnKilled();
    Call(_onKill, "OnKill");
}

void Tween::Complete() {
    if (!_active || _complete) return;
    if (!TargetAlive()) return;
    float full = Duration(true);
    if (!std::isfinite(full)) full = _duration * static_cast<float>(_completedLoops + 1);
    bool autoKill = _autoKill;
    _autoKill = false;
    _backwards = false;
    float saveLoops = static_cast<float>(_loops);
    // An endless tween completes at the end of its current loop. The count is made finite for the
    // jump so that GotoElapsed sees an end, and is restored before auto-kill is applied.
    if (_loops < 0) _loops = _completedLoops + 1;
    GotoElapsed(full, true);
    _loops = static_cast<int>(saveLoops);
    _complete = true;
    _autoKill = autoKill;
    if (_autoKill && !_inSequence) Kill(false);
}

void Tween::Restart() {
    if (!_active) return;
    _complete = false;
    _backwards = false;
    _delayElapsed = 0;
    _completedLoops = 0;
    // Goes back to the start value captured earlier; Startup does not run again.
    if (_started) GotoElapsed(0, false);
    _elapsed = 0;
    _playing = true;
}

void Tween::Rewind() {
    if (!_active) return;
    _complete = false;
    if (_started) GotoElapsed(0, false);
    _elapsed = 0;
    _completedLoops = 0;
    _delayElapsed = 0;
    _playing = false;
}

void Tween::PlayForward() {
    _backwards = false;
    Play();
}

void Tween::PlayBackwards() {
    _backwards = true;
    _complete = false;
    Play();
}

void Tween::TogglePause() {
    if (_playing) {
        Pause();
    } else {
        Play();
    }
}

void Tween::Goto(float elapsed, bool andPlay) {
    if (!_active) return;
    // A jump skips whatever delay is left. Of the tween's own call-backs only OnStart can run
    // here, if it had not started yet.
    _delayElapsed = _delay;
    GotoElapsed(elapsed, false);
    _playing = andPlay;
}

}  // namespace engine
