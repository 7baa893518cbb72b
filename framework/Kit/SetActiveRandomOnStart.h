#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

// When it starts, activates one object of the list picked uniformly at random.
class SetActiveRandomOnStart : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("SetActiveRandomOnStart")
    std::vector<engine::Ref<engine::GameObject>> _sceneObjects;

protected:
    void Start() override {
        if (_sceneObjects.empty()) return;
        auto& pick = _sceneObjects[engine::Random::Range(0, static_cast<int>(_sceneObjects.size()))];
        if (pick) pick->SetActive(true);
    }
};
