/*
 * Drives a behaviour through its life cycle and hands its coroutines and timed calls to the
 * engine's scheduler. RefreshEnabledState pairs OnEnable with OnDisable and joins or leaves the
 * update lists; set_enabled and RunDestroy both go through it. The state flags make Awake and
 * Start run once however often they are requested. Teardown asks for the engine with TryCurrent
 * and skips the engine's part when there is none.
 */
#include "engine/core/Behaviour.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/UpdateLists.h"

namespace engine {

// Covers a behaviour freed without RunDestroy: whoever holds its token still sees it cancelled.
Behaviour::~Behaviour() {
    if (_destroyCts) _destroyCts->Cancel();
}

void Behaviour::Update() { _noUpdate = true; }
void Behaviour::LateUpdate() { _noLateUpdate = true; }
void Behaviour::FixedUpdate() { _noFixedUpdate = true; }

void Behaviour::set_enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // Before Awake only the flag is stored; the first refresh after it reads the value.
    if (_awoken) RefreshEnabledState();
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && !_destroyed && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::RefreshEnabledState() {
    bool should = _enabled && _awoken && !_destroyed && gameObject() && gameObject()->activeInHierarchy();
    // Makes OnEnable and OnDisable strictly alternate: clearing enabled on an already inactive
    // object ends here.
    if (should == _onEnableCalled) return;
    // Set before the call-back, so an OnEnable that disables its own behaviour re-enters with
    // should false against true and gets its OnDisable at once.
    _onEnableCalled = should;
    Engine* e = Engine::TryCurrent();
    if (should) {
        if (e) {
            e->updates().Add(this);
            if (!_started && !_startPending) e->updates().QueueStart(this);
        }
        GuardedCall(this, "OnEnable", [this] { OnEnable(); });
    } else {
        if (e) e->updates().Remove(this);
        GuardedCall(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Behaviour::RunAwake() {
    if (_awoken) return;
    _awoken = true;
    GuardedCall(this, "Awake", [this] { Awake(); });
}

void Behaviour::RunStart() {
    if (_started) return;
    _started = true;
    GuardedCall(this, "Start", [this] { Start(); });
}

void Behaviour::RunDestroy() {
    bool wasAwake = _awoken;
    // Must precede the refresh, which then computes false: a behaviour whose OnEnable ran leaves
    // the lists and gets OnDisable before OnDestroy.
    _destroyed = true;
    RefreshEnabledState();
    if (Engine* e = Engine::TryCurrent()) {
        e->scheduler().StopAll(this);
        e->scheduler().CancelInvokes(this, nullptr);
        e->updates().Forget(this);
    }
    if (_destroyCts) _destroyCts->Cancel();
    // OnDestroy is owed only to a behaviour whose Awake ran.
    if (wasAwake) GuardedCall(this, "OnDestroy", [this] { OnDestroy(); });
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // Only the object's activity counts: a disabled behaviour on an active object can still start
    // a routine.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogWarning(fmt::format("Coroutine couldn't be started because the game object '{}' is inactive",
                                      gameObject() ? gameObject()->name() : std::string("?")));
        return Coroutine();
    }
    return Engine::Current().scheduler().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& c) {
    if (Engine* e = Engine::TryCurrent()) e->scheduler().Stop(c);
}

void Behaviour::StopAllCoroutines() {
    if (Engine* e = Engine::TryCurrent()) e->scheduler().StopAll(this);
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    Engine::Current().scheduler().AddInvoke(this, name, delay, -1.0f, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    Engine::Current().scheduler().AddInvoke(this, name, delay, rate, std::move(fn));
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (Engine* e = Engine::TryCurrent()) e->scheduler().CancelInvokes(this, &name);
}

void Behaviour::CancelInvoke() {
    if (Engine* e = Engine::TryCurrent()) e->scheduler().CancelInvokes(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    Engine* e = Engine::TryCurrent();
    return e && e->scheduler().IsInvoking(this, &name);
}

bool Behaviour::IsInvoking() const {
    Engine* e = Engine::TryCurrent();
    return e && e->scheduler().IsInvoking(this, nullptr);
}

CancellationToken Behaviour::GetCancellationTokenOnDestroy() {
    if (!_destroyCts) {
        _destroyCts = std::make_shared<CancellationTokenSource>();
        // A token first requested after RunDestroy has to start out cancelled, because that step
        // has already passed.
        if (_destroyed) _destroyCts->Cancel();
    }
    return _destroyCts->Token();
}

}  // namespace engine
