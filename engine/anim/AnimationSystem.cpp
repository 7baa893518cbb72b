/*
 * Keeps the lists of enabled players and steps them with the frame's delta time, Animators before
 * Animations. Adding a listed player again changes nothing.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
template <class T>
void AddTo(std::vector<Ref<T>>& list, T* a) {
    for (auto& r : list)
        if (r.get() == a) return;
    list.emplace_back(a);
}
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* a) {
    // Entries whose object is gone are dropped along the way.
    std::erase_if(list, [a](const Ref<T>& r) { return !r || r.get() == a; });
}
}  // namespace

void AnimationSystem::Add(Animation* a) { AddTo(_animations, a); }
void AnimationSystem::Remove(Animation* a) { RemoveFrom(_animations, a); }
void AnimationSystem::Add(Animator* a) { AddTo(_animators, a); }
void AnimationSystem::Remove(Animator* a) { RemoveFrom(_animators, a); }

void AnimationSystem::AfterLateUpdate() {
    float dt = Time::deltaTime();
    // Copies: a step may enable or disable players.
    auto animators = _animators;
    for (auto& a : animators)
        if (a && a->isActiveAndEnabled()) a->Step(dt);
    // Copied only after the Animators have run, so an Animation they caused to be added is still
    // stepped this frame.
    auto animations = _animations;
    for (auto& a : animations)
        if (a && a->isActiveAndEnabled()) a->Step(dt);
}

}  // namespace engine
