/*
 * Plays clips by name through a list of states, one per name. Play, CrossFade and Stop change only
 * the states' flags, times and weights; the object's properties are written when Step or Sample
 * blends the enabled states into the shared pose and applies it. Step then resets the finished
 * states and sends the events it passed last of all. While enabled, the component is listed in
 * AnimationSystem.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Stands in for the previous time on a state's first step. EventsBetween takes only times greater
// than 'from', so starting from 0 itself would skip an event placed at time 0.
constexpr float kBeforeStart = -1e-5f;
bool PlaysOnce(WrapMode m) { return m == WrapMode::Once || m == WrapMode::Default; }
}  // namespace

void Animation::Awake() {
    if (clip) EnsureState(clip, clip->name());
}

void Animation::OnEnable() {
    Engine::Current().GetSystem<AnimationSystem>().Add(this);
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    if (auto* sys = Engine::Current().FindSystem<AnimationSystem>()) sys->Remove(this);
}

// Reusing a name swaps the clip but keeps the state's time, weight and wrap mode. States sit
// behind unique_ptr, so a pointer from GetState survives growth of the list, though not RemoveClip
// on that name.
AnimationState& Animation::EnsureState(const std::shared_ptr<AnimationClip>& c, const std::string& name) {
    for (auto& s : _states)
        if (s->name == name) {
            s->clip = c;
            return *s;
        }
    auto s = std::make_unique<AnimationState>();
    s->name = name;
    s->clip = c;
    s->wrapMode = wrapMode;
    _states.push_back(std::move(s));
    return *_states.back();
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    if (!c) return;
    EnsureState(c, name);
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(_states, [&](const auto& s) { return s->name == name; });
}

AnimationState* Animation::GetState(const std::string& name) {
    for (auto& s : _states)
        if (s->name == name) return s.get();
    return nullptr;
}

// A negative speed starts at the end: a 2 second clip at speed -1 runs from 2 down to 0. Weight is
// left to the caller; Play sets it to 1 and CrossFade to 0.
void Animation::StartState(AnimationState& s) {
    s.enabled = true;
    s.time = s.speed < 0 ? s.length() : 0.0f;
    s._started = false;
    s._fadeSpeed = 0;
    s._fadeTarget = 1;
}

bool Animation::Play() {
    if (!clip) return false;
    // The clip may have been assigned after Awake, so its state is made here when needed.
    if (!GetState(clip->name())) EnsureState(clip, clip->name());
    return Play(clip->name());
}

bool Animation::Play(const std::string& name) {
    AnimationState* s = GetState(name);
    if (!s) {
        Debug::LogWarning("Animation on '" + gameObject()->name() + "': no clip named '" + name + "' to play");
        return false;
    }
    for (auto& o : _states)
        if (o.get() != s) {
            o->enabled = false;
            o->weight = 0;
        }
    // A clip already playing keeps its time, but the lines below end its fade and put it at full
    // weight at once.
    if (!s->enabled) StartState(*s);
    s->weight = 1;
    s->_fadeSpeed = 0;
    s->_fadeTarget = 1;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* s = GetState(name);
    if (!s) {
        Debug::LogWarning("Animation on '" + gameObject()->name() + "': no clip named '" + name + "' to fade to");
        return;
    }
    if (fadeLength <= 0) {
        Play(name);
        return;
    }
    // A state still fading out is picked up at its current weight and time, so fading it back in
    // causes no jump.
    if (!s->enabled) {
        StartState(*s);
        s->weight = 0;
    }
    s->_fadeTarget = 1;
    // Weight change per second: a fadeLength of 0.5 gives 2, so a state already at weight 0.5
    // arrives after 0.25 seconds.
    s->_fadeSpeed = 1.0f / fadeLength;
    for (auto& o : _states)
        if (o.get() != s && o->enabled) {
            o->_fadeTarget = 0;
            o->_fadeSpeed = 1.0f / fadeLength;
        }
}

void Animation::Stop() {
    for (auto& s : _states) {
        s->enabled = false;
        s->time = 0;
        s->weight = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
        s->weight = 0;
    }
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->time = 0;
        s->_started = false;
    }
}

bool Animation::IsPlaying(const std::string& name) const {
    for (auto& s : _states)
        if (s->name == name) return s->enabled;
    return false;
}

bool Animation::isPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Sample() {
    for (auto& s : _states) {
        if (!s->enabled || !s->clip) continue;
        s->clip->Sample(_pose, *gameObject(), WrapClipTime(s->time, s->length(), s->EffectiveWrapMode()), s->weight);
    }
    _pose.Apply();
}

void Animation::Step(float dt) {
    // An event handler may destroy this component; the Ref lets the sending loop notice and leave.
    Ref<Animation> self(this);
    std::vector<const AnimationEvent*> events;
    std::vector<AnimationState*> finished;
    for (auto& sp : _states) {
        AnimationState& s = *sp;
        if (!s.enabled || !s.clip) continue;
        WrapMode mode = s.EffectiveWrapMode();
        float len = s.length();
        float prev = s._started ? s.time : kBeforeStart;
        s._started = true;
        s.time += dt * s.speed;
        bool loop = mode == WrapMode::Loop || mode == WrapMode::PingPong;
        if (s.speed >= 0) s.clip->EventsBetween(prev, s.time, loop, events);
        if (s._fadeSpeed > 0) {
            float step = s._fadeSpeed * dt;
            // Clamping lands the weight exactly on the target, which the equality test below
            // relies on. At fade speed 2 and dt 0.1, a weight of 0.9 becomes 1, not 1.1.
            s.weight = s.weight < s._fadeTarget ? std::min(s._fadeTarget, s.weight + step)
                                                : std::max(s._fadeTarget, s.weight - step);
            if (s.weight == s._fadeTarget) s._fadeSpeed = 0;
        }
        bool ended = PlaysOnce(mode) && (s.speed >= 0 ? s.time >= len : s.time <= 0);
        s.clip->Sample(_pose, *gameObject(), WrapClipTime(s.time, len, mode), s.weight);
        if (ended || (s._fadeTarget == 0 && s.weight <= 0)) finished.push_back(&s);
    }
    _pose.Apply();
    for (AnimationState* s : finished) {
        // A clip that plays once stops after its last values were written.
        s->enabled = false;
        s->time = 0;
        s->weight = 0;
    }
    // Events go out after the finished states are reset, so a handler that plays the same clip
    // again starts it afresh and isn't undone.
    for (const AnimationEvent* e : events) {
        if (!self || !gameObject()) return;
        AnimationEvents::Send(*gameObject(), *e);
    }
}

}  // namespace engine
