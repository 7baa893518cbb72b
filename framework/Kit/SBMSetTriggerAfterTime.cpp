/*
 * Holds at most one pending delayed call, replaced on entry and killed on exit or destruction.
 */
#include "framework/Kit/SBMSetTriggerAfterTime.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

SBMSetTriggerAfterTime::~SBMSetTriggerAfterTime() { Cancel(); }

void SBMSetTriggerAfterTime::Cancel() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

void SBMSetTriggerAfterTime::OnStateMachineEnter(engine::Animator& animator, int) {
    // Entering again before an exit would otherwise leave two waits running and set the trigger
    // twice.
    Cancel();
    float wait = engine::Random::Range(_time.x, _time.y);
    // The callback captures this and a copy of the name, so it needs nothing from the behaviour
    // itself.
    engine::Ref<engine::Animator> target(&animator);
    std::string name = _paramaterName;
    _tween = engine::Tweens::DelayedCall(
        wait,
        [target, name] {
            if (target) target->SetTrigger(name);
        },
        false);
    _tween->SetLink(&animator);
}

void SBMSetTriggerAfterTime::OnStateMachineExit(engine::Animator&, int) { Cancel(); }
