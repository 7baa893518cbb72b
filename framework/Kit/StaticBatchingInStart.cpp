/*
 * Waits as a coroutine, so Start returns at once, then combines with this object as root.
 */
#include "framework/Kit/StaticBatchingInStart.h"

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/render/StaticBatchingUtility.h"

engine::Routine StaticBatchingInStart::IE_Combine() {
    co_await engine::WaitForSecondsRealtime(_delayStart);
    engine::StaticBatchingUtility::Combine(gameObject());
}
