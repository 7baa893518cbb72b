/*
 * Evaluates a controller layer by layer: a step starts the layer if needed, carries out a queued
 * request, advances time, then either continues a fade or looks for a transition, and finally
 * samples and writes the pose. Public calls only change parameters or leave a request; the step is
 * what moves between states. Runtime data is built lazily from the controller, so entry points
 * bind it first. Behaviour callbacks run in the middle of a step and may destroy the animator,
 * which is why the step keeps checking a reference to itself. Animation events are held back until
 * all layers are done.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// A previous time just below zero, so that an event or exit point at exactly 0 counts as passed in
// the first step.
constexpr float kBeforeStart = -1e-5f;
using PT = AnimatorControllerParameterType;

// Lists the machines around and including m, outermost first; null gives an empty list.
std::vector<AnimatorStateMachine*> Chain(AnimatorStateMachine* m) {
    std::vector<AnimatorStateMachine*> c;
    for (; m; m = m->parent()) c.push_back(m);
    std::reverse(c.begin(), c.end());
    return c;
}

// Counts the outermost machines two chains share. Those stay active when moving from one to the
// other, so they get neither exit nor enter calls.
size_t CommonPrefix(const std::vector<AnimatorStateMachine*>& a, const std::vector<AnimatorStateMachine*>& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

template <class F>
void ForEachMachine(const AnimatorStateMachine& m, F&& f) {
    f(m);
    for (auto& sub : m.stateMachines()) ForEachMachine(*sub, f);
}
}  // namespace

int Animator::StringToHash(const std::string& name) {
    // FNV-1a: stable for the run and across runs.
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps characters above 127 from sign-extending into the upper bits
    // of the hash.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// The reset asked for by OnDisable happens here, so parameters set while the animator was disabled
// are lost with it unless keepAnimatorStateOnDisable was set.
void Animator::OnEnable() {
    Engine::Current().GetSystem<AnimationSystem>().Add(this);
    if (_resetOnEnable) ResetRuntime();
    _resetOnEnable = false;
}

void Animator::OnDisable() {
    if (auto* sys = Engine::Current().FindSystem<AnimationSystem>()) sys->Remove(this);
    if (!keepAnimatorStateOnDisable) _resetOnEnable = true;
}

// Binds the assigned controller, and does nothing while it stays the same one. A swapped
// controller gets new behaviour instances and fresh runtime data, which invalidates pointers into
// the parameter and layer lists.
void Animator::EnsureInit() {
    if (_boundController == runtimeAnimatorController) return;
    _boundController = runtimeAnimatorController;
    _behaviours.clear();
    if (_boundController) {
        for (auto& layer : _boundController->layers()) {
            ForEachMachine(*layer.stateMachine, [this](const AnimatorStateMachine& m) {
                // The stored items are factories, so this animator owns its own instances, keyed
                // by the address of the machine or state they belong to.
                for (auto& f : m.behaviours) _behaviours[&m].push_back(f());
                for (auto& s : m.states())
                    for (auto& f : s->behaviours) _behaviours[s.get()].push_back(f());
            });
        }
    }
    ResetRuntime();
}

// Rebuilds parameters and layers from the bound controller. Layers come back not started, so the
// next step enters them through their root machine again. Queued requests and running fades are
// dropped without exit calls, and the behaviour instances are kept.
void Animator::ResetRuntime() {
    _params.clear();
    _layers.clear();
    if (!_boundController) return;
    for (auto& p : _boundController->parameters()) {
        Param q;
        q.def = p;
        q.f = p.defaultFloat;
        q.i = p.defaultInt;
        q.b = p.defaultBool;
        _params.push_back(q);
    }
    for (auto& l : _boundController->layers()) {
        LayerRun r;
        r.weight = l.defaultWeight;
        _layers.push_back(r);
    }
    // The base layer has full weight whatever its default says, matching what Step samples it
    // with.
    if (!_layers.empty()) _layers.front().weight = 1.0f;
}

void Animator::Rebind() {
    EnsureInit();
    ResetRuntime();
}

// --- parameters ---

Animator::Param* Animator::FindParam(const std::string& name, PT type) {
    // Binding first lets parameters be set before the first step.
    EnsureInit();
    for (auto& p : _params)
        if (p.def.name == name) {
            // A parameter of the right name but another type ends the search and is reported like
            // a missing one.
            if (p.def.type == type) return &p;
            break;
        }
    Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name() : std::string()) + "': parameter '" +
                      name + "' does not exist");
    return nullptr;
}

Animator::Param* Animator::FindParam(int id, PT type) {
    EnsureInit();
    // Parameter names are hashed again on each lookup, so the cost grows with the number of
    // parameters.
    for (auto& p : _params)
        if (StringToHash(p.def.name) == id && p.def.type == type) return &p;
    Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name() : std::string()) +
                      "': parameter hash " + std::to_string(id) + " does not exist");
    return nullptr;
}

// The trigger stays set until a transition that names it is taken, or until it is reset by hand.
void Animator::SetTrigger(const std::string& n) {
    if (Param* p = FindParam(n, PT::Trigger)) p->b = true;
}
void Animator::SetTrigger(int id) {
    if (Param* p = FindParam(id, PT::Trigger)) p->b = true;
}
void Animator::ResetTrigger(const std::string& n) {
    if (Param* p = FindParam(n, PT::Trigger)) p->b = false;
}
void Animator::ResetTrigger(int id) {
    if (Param* p = FindParam(id, PT::Trigger)) p->b = false;
}
void Animator::SetBool(const std::string& n, bool v) {
    if (Param* p = FindParam(n, PT::Bool)) p->b = v;
}
void Animator::SetBool(int id, bool v) {
    if (Param* p = FindParam(id, PT::Bool)) p->b = v;
}
bool Animator::GetBool(const std::string& n) {
    Param* p = FindParam(n, PT::Bool);
    // A missing parameter reads as false; the numeric getters likewise give zero.
    return p && p->b;
}
bool Animator::GetBool(int id) {
    Param* p = FindParam(id, PT::Bool);
    return p && p->b;
}
void Animator::SetInteger(const std::string& n, int v) {
    if (Param* p = FindParam(n, PT::Int)) p->i = v;
}
void Animator::SetInteger(int id, int v) {
    if (Param* p = FindParam(id, PT::Int)) p->i = v;
}
int Animator::GetInteger(const std::string& n) {
    Param* p = FindParam(n, PT::Int);
    return p ? p->i : 0;
}
int Animator::GetInteger(int id) {
    Param* p = FindParam(id, PT::Int);
    return p ? p->i : 0;
}
void Animator::SetFloat(const std::string& n, float v) {
    if (Param* p = FindParam(n, PT::Float)) p->f = v;
}
void Animator::SetFloat(int id, float v) {
    if (Param* p = FindParam(id, PT::Float)) p->f = v;
}
float Animator::GetFloat(const std::string& n) {
    Param* p = FindParam(n, PT::Float);
    return p ? p->f : 0.0f;
}
float Animator::GetFloat(int id) {
    Param* p = FindParam(id, PT::Float);
    return p ? p->f : 0.0f;
}

// --- requests ---

void Animator::Queue(const std::string& stateName, int layer, float normalizedTime, float duration, bool normalized) {
    EnsureInit();
    if (!_boundController) return;
    // A negative layer searches all layers from the base up and stops at the first with the state;
    // otherwise only the given layer is tried. An index past the end skips the loop and ends in
    // the warning.
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? static_cast<int>(_layers.size()) - 1 : layer;
    for (int l = first; l <= last && l < static_cast<int>(_layers.size()); ++l) {
        AnimatorState* s = _boundController->layers()[static_cast<size_t>(l)].stateMachine->FindState(stateName);
        if (!s) continue;
        LayerRun& r = _layers[static_cast<size_t>(l)];
        // A later request for the same layer replaces one that is still waiting. The duration is
        // stored as given, since the length it may refer to is that of the state current when Step
        // handles it.
        r.request = Request{s, normalizedTime, duration, true};
        r.requestNormalized = normalized;
        return;
    }
    Debug::LogWarning("Animator on '" + gameObject()->name() + "': no state named '" + stateName + "'");
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    // A duration of zero makes Begin switch at once instead of fading.
    Queue(stateName, layer, normalizedTime, 0, false);
}

void Animator::CrossFade(const std::string& stateName, float d, int layer, float offset) {
    Queue(stateName, layer, offset, d, true);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float d, int layer, float offset) {
    // Only the duration is in seconds here; the offset is still a fraction of the new state's
    // length.
    Queue(stateName, layer, offset, d, false);
}

// --- info ---

float Animator::Length(const AnimatorState* s) {
    // A state without a clip still counts time, one unit per second.
    if (!s || !s->motion || s->motion->length() <= 0) return 1.0f;
    // The result is above zero in both branches, so callers can divide by it.
    return s->motion->length();
}

AnimatorStateInfo Animator::Info(const AnimatorState* s, float time) const {
    AnimatorStateInfo i;
    if (!s) return i;
    i.fullPathHash = StringToHash(s->fullPath());
    i.shortNameHash = StringToHash(s->name);
    i.tagHash = StringToHash(s->tag);
    i.length = s->motion ? s->motion->length() : 0.0f;
    // The time is not wrapped: 5 seconds into a 2 second clip gives 2.5, half way through the
    // third pass. Without a clip the divisor is 1, although the reported length is 0.
    i.normalizedTime = time / Length(s);
    i.speed = s->speed;
    i.loop = s->motion && s->motion->isLooping();
    return i;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    EnsureInit();
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    const LayerRun& r = _layers[static_cast<size_t>(layer)];
    // Before the first step no state has been entered, so the root's default state is reported at
    // time 0.
    if (!r.started) return Info(_boundController->layers()[static_cast<size_t>(layer)].stateMachine->defaultState, 0);
    return Info(r.current, r.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
    EnsureInit();
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    const LayerRun& r = _layers[static_cast<size_t>(layer)];
    return r.next ? Info(r.next, r.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) {
    EnsureInit();
    return layer >= 0 && layer < static_cast<int>(_layers.size()) && _layers[static_cast<size_t>(layer)].next;
}

int Animator::layerCount() const { return _boundController ? static_cast<int>(_boundController->layers().size()) : 0; }

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_layers.size()) ? _layers[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureInit();
    // The base layer's weight cannot be changed.
    if (layer > 0 && layer < static_cast<int>(_layers.size()))
        _layers[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

bool Animator::HasState(int layer, int hash) {
    EnsureInit();
    if (!_boundController || layer < 0 || layer >= layerCount()) return false;
    bool found = false;
    ForEachMachine(*_boundController->layers()[static_cast<size_t>(layer)].stateMachine,
                   [&](const AnimatorStateMachine& m) {
                       // The hash may be of the short name or of the full path, and nested
                       // machines are searched too.
                       for (auto& s : m.states())
                           if (StringToHash(s->name) == hash || StringToHash(s->fullPath()) == hash) found = true;
                   });
    return found;
}

// --- behaviours ---

std::vector<std::unique_ptr<StateMachineBehaviour>>* Animator::BehavioursOf(const void* owner) {
    auto it = _behaviours.find(owner);
    return it == _behaviours.end() ? nullptr : &it->second;
}

// The value of which selects the call: 0 enter, 1 update, anything else exit. Info is taken once,
// so all behaviours called here get the same snapshot.
void Animator::CallState(int layer, const AnimatorState* s, float time, int which) {
    if (!s) return;
    AnimatorStateInfo info = Info(s, time);
    // The state's own behaviours, then those of the machines around it.
    std::vector<const void*> owners{s};
    auto chain = Chain(s->stateMachine());
    // The chain is outermost first, so it is walked backwards to call the innermost machine first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) owners.push_back(*it);
    for (const void* o : owners) {
        auto* list = BehavioursOf(o);
        if (!list) continue;
        for (auto& b : *list) {
            if (which == 0) b->OnStateEnter(*this, info, layer);
            else if (which == 1) b->OnStateUpdate(*this, info, layer);
            else b->OnStateExit(*this, info, layer);
        }
    }
}

// A machine without behaviours, or a null one, is passed over.
void Animator::CallMachine(AnimatorStateMachine* m, bool enter) {
    auto* list = BehavioursOf(m);
    if (!list) return;
    int hash = StringToHash(m->fullPath());
    for (auto& b : *list) {
        if (enter) b->OnStateMachineEnter(*this, hash);
        else b->OnStateMachineExit(*this, hash);
    }
}

// --- transitions ---

bool Animator::ConditionsHold(const AnimatorTransition& t) {
    // All conditions must hold, so an empty list passes. A condition on an unknown parameter fails
    // the whole transition.
    for (const auto& c : t.conditions) {
        const Param* p = nullptr;
        for (auto& q : _params)
            if (q.def.name == c.parameter) p = &q;
        if (!p) return false;
        float num = p->def.type == PT::Int ? static_cast<float>(p->i) : p->f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = (p->def.type == PT::Bool || p->def.type == PT::Trigger) && p->b; break;
            case AnimatorConditionMode::IfNot: ok = (p->def.type == PT::Bool || p->def.type == PT::Trigger) && !p->b; break;
            case AnimatorConditionMode::Greater: ok = num > c.threshold; break;
            case AnimatorConditionMode::Less: ok = num < c.threshold; break;
            // Equality is tested on the integer value, with the threshold's fraction cut off: 2.7
            // compares as 2.
            case AnimatorConditionMode::Equals: ok = p->i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = p->i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimePassed(const AnimatorTransition& t, float prevN, float curN) const {
    float e = t.exitTime;
    // An exit time of one or more is a single point on the unwrapped time. With 2.5, a step from
    // 2.4 to 2.6 passes it, and later passes do not.
    if (e >= 1.0f) return prevN < e && e <= curN;
    // Below one the exit point comes round on every pass of the clip.
    float k = std::max(0.0f, std::floor(prevN - e) + 1.0f);
    // k is the first pass whose exit point lies after prevN. For exit time 0.75 and a step from
    // 0.9 to 1.8, k is floor(0.15) + 1 = 1, and 1.75 <= 1.8 passes. The lower bound of 0 rules out
    // exit points before the start.
    return k + e <= curN;
}

// Run only for a transition that is taken, so a trigger tested by a rejected one stays set. Bool
// parameters keep their value.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions)
        for (auto& p : _params)
            if (p.def.name == c.parameter && p.def.type == PT::Trigger) p.b = false;
}

// Follows entries down until a state is found. The first entry transition whose conditions hold
// wins, then the default state, then the first nested machine; null means there is nothing to
// enter.
AnimatorState* Animator::EnterMachine(AnimatorStateMachine* m, std::vector<AnimatorStateMachine*>& entered,
                                     bool callEnter) {
    if (!m) return nullptr;
    if (callEnter) {
        // Recorded so that callers know which machines have had their enter call. The call comes
        // before the entry conditions are tested, so a behaviour can still set the parameters that
        // decide them.
        entered.push_back(m);
        CallMachine(m, true);
    }
    for (const auto& t : m->entryTransitions) {
        if (!ConditionsHold(t)) continue;
        ConsumeTriggers(t);
        if (t.destinationStateMachine) return EnterMachine(t.destinationStateMachine, entered);
        if (t.destinationState) return t.destinationState;
    }
    if (m->defaultState) return m->defaultState;
    if (!m->stateMachines().empty()) return EnterMachine(m->stateMachines().front().get(), entered);
    return nullptr;
}

// Makes dest the layer's state, by a switch or by starting a fade. A non-null reentered says the
// caller has already made the machine exit and enter calls; with null they are worked out here. A
// null dest leaves the layer's states as they are.
void Animator::Begin(int layer, AnimatorState* dest, float normalizedStart, float duration,
                     std::vector<AnimatorStateMachine*> entered, AnimatorStateMachine* reentered) {
    LayerRun& r = _layers[static_cast<size_t>(layer)];
    AnimatorState* old = r.current;
    float oldTime = r.time;
    if (!dest) return;
    // Machines left and entered on the way; those entered through an entry already ran.
    if (!reentered) {
        auto from = Chain(old ? old->stateMachine() : nullptr);
        auto to = Chain(dest->stateMachine());
        // From Root/A/B to Root/A/C two machines are shared, so only B is exited and only C
        // entered. Exits run from the inside out, enters from the outside in.
        size_t common = CommonPrefix(from, to);
        for (size_t i = from.size(); i-- > common;) CallMachine(from[i], false);
        for (size_t i = common; i < to.size(); ++i)
            if (std::find(entered.begin(), entered.end(), to[i]) == entered.end()) CallMachine(to[i], true);
    }
    // The start is a fraction of the new state's length: 0.5 of a 2 second clip is 1 second.
    // Negative values start at 0.
    float start = std::max(0.0f, normalizedStart) * Length(dest);
    if (!old || duration <= 0) {
        r.next = nullptr;
        r.current = dest;
        r.time = start;
        r.fresh = true;
        // The layer already holds the new state when behaviours run, and the new state's enter
        // comes before the old one's exit.
        CallState(layer, dest, start, 0);
        if (old) CallState(layer, old, oldTime, 2);
    } else {
        // The old state stays current and keeps playing through the fade; its exit call is made by
        // Finish.
        r.next = dest;
        r.nextTime = start;
        r.nextFresh = true;
        r.fadeTime = 0;
        r.fadeDuration = duration;
        CallState(layer, dest, start, 0);
    }
}

void Animator::StartTransition(int layer, const AnimatorTransition& t) {
    LayerRun& r = _layers[static_cast<size_t>(layer)];
    ConsumeTriggers(t);
    // A relative duration is scaled by the state being left: 0.25 of a 2 second clip fades for 0.5
    // seconds.
    float duration = t.hasFixedDuration ? t.duration : t.duration * Length(r.current);
    if (t.destinationState) {
        Begin(layer, t.destinationState, t.offset, duration, {}, nullptr);
        return;
    }
    // Into a machine through its entry: leave what is left first, then enter.
    AnimatorStateMachine* target = t.destinationStateMachine;
    AnimatorStateMachine* root = _boundController->layers()[static_cast<size_t>(layer)].stateMachine.get();
    if (t.isExit) {
        AnimatorStateMachine* own = r.current ? r.current->stateMachine() : root;
        if (own && own->parent()) {
            // Out of a nested machine: leave it (and what is inside), then the parent's
            // entry picks the next state without the parent being left or entered.
            auto from = Chain(own);
            // The chain ends with own, and its parent comes just before, so the loop stops after
            // exiting own.
            for (size_t i = from.size(); i-- > 0 && from[i] != own->parent();) CallMachine(from[i], false);
            std::vector<AnimatorStateMachine*> entered;
            AnimatorState* dest = EnterMachine(own->parent(), entered, false);
            // Passing the parent keeps Begin from making machine calls a second time.
            Begin(layer, dest, t.offset, duration, entered, own->parent());
            return;
        }
        // An exit at the top level has no parent to go to, so it starts over at the root's entry.
        target = root;
    }
    if (!target) return;
    auto from = Chain(r.current ? r.current->stateMachine() : nullptr);
    auto to = Chain(target);
    size_t common = CommonPrefix(from, to);
    // This happens when the target already surrounds the current state. From Root/A/B into A,
    // common drops from 2 to 1, so B and A are both exited and A is then entered afresh.
    if (common == to.size()) --common;  // the target is re-entered
    for (size_t i = from.size(); i-- > common;) CallMachine(from[i], false);
    std::vector<AnimatorStateMachine*> entered;
    // Stops one short of the target, because EnterMachine makes the target's own enter call.
    for (size_t i = common; i + 1 < to.size(); ++i) {
        CallMachine(to[i], true);
        entered.push_back(to[i]);
    }
    AnimatorState* dest = EnterMachine(target, entered);
    Begin(layer, dest, t.offset, duration, entered, target);
}

// Ends a fade by making the next state current. The exit call comes last, so behaviours already
// see the new state, and the old state's time is saved beforehand for them.
void Animator::Finish(int layer) {
    LayerRun& r = _layers[static_cast<size_t>(layer)];
    AnimatorState* old = r.current;
    float oldTime = r.time;
    r.current = r.next;
    r.time = r.nextTime;
    r.fresh = r.nextFresh;
    r.next = nullptr;
    CallState(layer, old, oldTime, 2);
}

// --- the frame ---

void Animator::Step(float dt) {
    EnsureInit();
    if (!_boundController || _playback || !gameObject()) return;
    // Becomes empty if a callback destroys this animator; members must not be touched after that.
    Ref<Animator> self(this);
    std::vector<const AnimationEvent*> events;
    float sdt = dt * speed;
    for (size_t li = 0; li < _layers.size(); ++li) {
        int L = static_cast<int>(li);
        AnimatorStateMachine* root = _boundController->layers()[li].stateMachine.get();
        if (!_layers[li].started) {
            _layers[li].started = true;
            std::vector<AnimatorStateMachine*> entered;
            AnimatorState* s = EnterMachine(root, entered);
            // Root is passed as reentered because EnterMachine has just made the enter calls.
            Begin(L, s, 0, 0, entered, root);
            if (!self) return;
        }
        if (_layers[li].request.active) {
            Request q = _layers[li].request;
            // Cleared on a copy before any callback runs, so a request queued by a behaviour
            // survives for the next step.
            _layers[li].request.active = false;
            // A fade still running is completed first, so the request starts from its target state
            // and r.current below is that state.
            if (_layers[li].next) Finish(L);
            LayerRun& r = _layers[li];
            // Negative infinity means no time was given. If the state is already current it simply
            // plays on; any other state starts at 0.
            bool keep = q.state == r.current && std::isinf(q.normalizedTime) && q.normalizedTime < 0;
            if (!keep) {
                float d = _layers[li].requestNormalized ? q.duration * Length(r.current) : q.duration;
                Begin(L, q.state, std::isinf(q.normalizedTime) ? 0.0f : q.normalizedTime, d, {}, nullptr);
            }
            if (!self) return;
        }
        LayerRun& r = _layers[li];
        if (!r.current) continue;
        // Advance the playing states and gather the events passed.
        float len = Length(r.current);
        float prevT = r.fresh ? kBeforeStart : r.time;
        // Time keeps growing past the clip's length and is wrapped only for sampling. A negative
        // speed runs it backwards.
        r.time += sdt * r.current->speed;
        r.fresh = false;
        if (r.current->motion)
            r.current->motion->EventsBetween(prevT, r.time, r.current->motion->isLooping(), events);
        if (r.next) {
            float nprev = r.nextFresh ? kBeforeStart : r.nextTime;
            r.nextTime += sdt * r.next->speed;
            r.nextFresh = false;
            if (r.next->motion) r.next->motion->EventsBetween(nprev, r.nextTime, r.next->motion->isLooping(), events);
            // The absolute value lets a fade move forward and finish even when the animator plays
            // backwards.
            r.fadeTime += std::fabs(sdt);
            if (r.fadeTime >= r.fadeDuration) Finish(L);
        } else {
            // Transitions are looked for only while no fade is running, so only a request can cut
            // a fade short.
            float prevN = prevT / len, curN = r.time / len;
            auto passes = [&](const AnimatorTransition& t) {
                // A transition with neither an exit time nor conditions is never taken.
                if (!t.hasExitTime && t.conditions.empty()) return false;
                if (t.hasExitTime && !ExitTimePassed(t, prevN, curN)) return false;
                return ConditionsHold(t);
            };
            const AnimatorTransition* chosen = nullptr;
            // Transitions from any state go before the current state's own, and in both lists the
            // first that passes wins.
            for (const auto& t : root->anyStateTransitions) {
                if (!t.canTransitionToSelf && t.destinationState == r.current) continue;
                if (passes(t)) {
                    chosen = &t;
                    break;
                }
            }
            if (!chosen)
                for (const auto& t : r.current->transitions)
                    if (passes(t)) {
                        chosen = &t;
                        break;
                    }
            if (chosen) StartTransition(L, *chosen);
        }
        if (!self) return;
        LayerRun& run = _layers[li];
        // Comes after transitions, so a state entered in this step also gets its first update in
        // it.
        CallState(L, run.current, run.time, 1);
        if (run.next) CallState(L, run.next, run.nextTime, 1);
        if (!self) return;
        // Sample: the current state, fading into the next one.
        float w = li == 0 ? 1.0f : run.weight;
        // The share of the next state: 0.1 seconds into a 0.4 second fade gives 0.25. A fade begun
        // in this step is still at 0 and shows only the old state.
        float f = run.next ? (run.fadeDuration > 0 ? std::min(1.0f, run.fadeTime / run.fadeDuration) : 1.0f) : 0.0f;
        auto sample = [&](const AnimatorState* s, float t, float weight) {
            if (!s || !s->motion || weight <= 0) return;
            // Clips that do not loop hold their last pose, whatever their own wrap mode.
            WrapMode m = s->motion->isLooping() ? s->motion->wrapMode : WrapMode::ClampForever;
            s->motion->Sample(_pose, *gameObject(), WrapClipTime(t, s->motion->length(), m), weight);
        };
        sample(run.current, run.time, w * (1.0f - f));
        sample(run.next, run.nextTime, w * f);
        // Written layer by layer, so a layer with weight below one blends over what the layers
        // beneath it have just written.
        _pose.Apply();
    }
    // Sent last, when the whole pose is in place. A receiver may destroy the object, so this is
    // checked before each event.
    for (const AnimationEvent* e : events) {
        if (!self || !gameObject()) return;
        AnimationEvents::Send(*gameObject(), *e);
    }
}

}  // namespace engine
