#pragma once
#include <string>

#include "engine/assets/Prefab.h"
#include "framework/Manager/TypeEffect.h"

// One effect kind in the effect manager's list: its template and how many copies to make at start.
struct EffectObject {
    std::string Name;
    TypeEffect Type = TypeEffect::Eff_SugarCollisionWater;
    engine::Prefab Obj;
    int CountInit = 0;
};
