/*
 * Starts a timer coroutine on each enable that switches the object off when it ends.
 */
#include "framework/Kit/DeActiveByTime.h"

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"

void DeActiveByTime::OnEnable() { StartCoroutine(IE_Hide()); }

engine::Routine DeActiveByTime::IE_Hide() {
    co_await engine::WaitForSeconds(_timeHide);
    gameObject()->SetActive(false);
}
