#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Events/VoidEventChannelSO.h"

// The start button's handler: asks for a new game.
class UIMenu : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UIMenu")
    engine::Ref<VoidEventChannelSO> _startNewGameEvent;

    void StartGame_OnClick() {
        if (_startNewGameEvent) _startNewGameEvent->RaiseEvent();
    }
};
