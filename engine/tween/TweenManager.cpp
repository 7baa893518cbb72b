/*
 * Keeps the list of tweens and advances them on each Update, by game or real time as the tween
 * asks. Tweens inside a sequence stay listed but are skipped, since their sequence moves them. A
 * killed tween only turns inactive at first; Sweep drops it from the list after the loop.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

void TweenManager::Update(float dt, float udt) {
    // The count is fixed up front and access is by index, because a call-back may add tweens and
    // so move the vector's storage. Tweens added that way first run on the next Update.
    const size_t n = _tweens.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = _tweens[i].get();
        if (!t->IsActive() || t->inSequence()) continue;
        t->Step(t->IsRealtime() ? udt : dt);
    }
    Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(_tweens, [](const TweenPtr& t) { return !t->IsActive(); });
}

template <class Pred, class Act>
static int ForMatching(std::vector<TweenPtr>& tweens, Pred pred, Act act) {
    // A copy: kill call-backs may create or kill tweens.
    auto copy = tweens;
    int n = 0;
    for (auto& t : copy)
        if (t->IsActive() && !t->inSequence() && pred(*t)) {
            act(*t);
            ++n;
        }
    return n;
}

int TweenManager::Kill(const void* target, bool complete) {
    // A null target would otherwise match every tween that has no target.
    if (!target) return 0;
    return ForMatching(_tweens, [&](Tween& t) { return t.target() == target; },
                       [&](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillById(const std::string& id, bool complete) {
    return ForMatching(_tweens, [&](Tween& t) { return t.id() == id; }, [&](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForMatching(_tweens, [](Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
}

int TweenManager::Complete(const void* target) {
    return ForMatching(_tweens, [&](Tween& t) { return t.target() == target; }, [](Tween& t) { t.Complete(); });
}

int TweenManager::Pause(const void* target) {
    return ForMatching(_tweens, [&](Tween& t) { return t.target() == target; }, [](Tween& t) { t.Pause(); });
}

int TweenManager::Play(const void* target) {
    return ForMatching(_tweens, [&](Tween& t) { return t.target() == target; }, [](Tween& t) { t.Play(); });
}

bool TweenManager::IsTweening(const void* target) const {
    // A paused tween does not count here, though Count includes it.
    for (auto& t : _tweens)
        if (t->IsActive() && t->target() == target && t->IsPlaying()) return true;
    return false;
}

size_t TweenManager::Count() const {
    size_t n = 0;
    for (auto& t : _tweens)
        if (t->IsActive()) ++n;
    return n;
}

void TweenManager::Clear() {
    // The list is emptied first, so tweens added by kill call-backs land in the new list and
    // survive.
    auto copy = std::move(_tweens);
    _tweens.clear();
    for (auto& t : copy) t->Kill(false);
}

}  // namespace engine
