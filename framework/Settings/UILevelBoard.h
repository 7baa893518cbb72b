#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/Events/VoidEventChannelSO.h"

// Shows "LEVEL n" (the record's level + 1) when the game is ready.
class UILevelBoard : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UILevelBoard")
    engine::Ref<engine::Text> _tmpLevel;
    engine::Ref<VoidEventChannelSO> _onGameReady;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameReady();
};
