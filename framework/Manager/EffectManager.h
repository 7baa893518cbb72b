#pragma once
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/Manager/EffectObject.h"
#include "framework/Manager/Singleton.h"

// Keeps ready-made copies of effect objects per kind and shows them at a point for a while.
class EffectManager : public Singleton<EffectManager> {
public:
    ENGINE_TYPE_NAME("EffectManager")
    std::vector<EffectObject> _effects;

    engine::GameObject* PlayEffect(TypeEffect type, engine::Vector3 position, float time);
    void HideEffectOne(TypeEffect type);
    void HideEffectAll();
    size_t CountOf(TypeEffect type) const;

protected:
    void OnCreate() override;

private:
    std::map<TypeEffect, std::vector<engine::Ref<engine::GameObject>>> _mapper;
};
