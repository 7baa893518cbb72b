/*
 * Repeats one sound through a coroutine that plays first, then waits a freshly drawn interval,
 * until Stop or disabling ends the behaviour's coroutines.
 */
#include "hub/SceneKits/SFXFightLoop.h"

#include "engine/core/GameObject.h"
#include "engine/async/Awaitables.h"

namespace Varnel {

void SFXFightLoop::OnEnable() {
    if (playOnEnable) Play();
}

void SFXFightLoop::Play() { StartCoroutine(IE_Loop()); }

void SFXFightLoop::Stop() { StopAllCoroutines(); }

engine::Routine SFXFightLoop::IE_Loop() {
    while (true) {
        if (source && clip) source->PlayOneShot(clip);
        co_await engine::WaitForSeconds(interval.GetRandomValue());
    }
}

}  // namespace Varnel
