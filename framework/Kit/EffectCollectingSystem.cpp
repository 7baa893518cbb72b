/*
 * Runs the burst as one coroutine: scatter the items, wait, fly them to the target, wait, hide
 * them, then call back. Each wait equals the length of the tweens started just before it, so the
 * phases follow one another.
 */
#include "framework/Kit/EffectCollectingSystem.h"

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

void EffectCollectingSystem::ShowEffect(std::function<void()> callBack) {
    _callBack = std::move(callBack);
    ShowEffect();
}

void EffectCollectingSystem::ShowEffect() { StartCoroutine(IE_Burst()); }

engine::Routine EffectCollectingSystem::IE_Burst() {
    engine::Vector2 spawn = _pointSpawn ? _pointSpawn->anchoredPosition() : engine::Vector2(0);
    for (auto& item : _items) {
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->set_anchoredPosition(spawn);
        item->set_localScale(engine::Vector3(1));
        // With a radius of 150, an item lands at most 150 units from the spawn point.
        engine::Vector2 to = spawn + engine::Random::insideUnitCircle() * _radiusExpand;
        engine::Tweens::AnchorPos(item, to, _timeExpand);
        engine::Tweens::Scale(item, _scaleExpand, _timeExpand);
    }
    co_await engine::WaitForSeconds(_timeExpand);
    // Read after the expansion, so a target that moved meanwhile is still met.
    engine::Vector3 target = _pointTarget ? _pointTarget->position() : transform()->position();
    for (auto& item : _items) {
        if (!item) continue;
        engine::Tweens::Move(item, target, _timeMove2Target);
        engine::Tweens::Scale(item, 1.0f, _timeMove2Target);
    }
    co_await engine::WaitForSeconds(_timeMove2Target);
    for (auto& item : _items)
        if (item) item->gameObject()->SetActive(false);
    if (_callBack) {
        // Moved out before the call, so the call-back can start another burst with its own
        // call-back.
        auto cb = std::move(_callBack);
        _callBack = nullptr;
        cb();
    }
}
