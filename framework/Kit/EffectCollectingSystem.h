#pragma once
#include <functional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// The coin burst: coins spring out around a spawn point, then fly to a target
// (the counter) and vanish; a stored call-back runs once at the end.
class EffectCollectingSystem : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("EffectCollectingSystem")
    std::vector<engine::Ref<engine::RectTransform>> _items;
    engine::Ref<engine::RectTransform> _pointSpawn;
    engine::Ref<engine::RectTransform> _pointTarget;
    float _timeExpand = 0.3f;
    float _timeMove2Target = 0.6f;
    float _radiusExpand = 150.0f;
    float _scaleExpand = 1.3f;

    void ShowEffect();
    void ShowEffect(std::function<void()> callBack);

private:
    engine::Routine IE_Burst();
    std::function<void()> _callBack;
};
