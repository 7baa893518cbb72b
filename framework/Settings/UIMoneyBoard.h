#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/Events/VoidEventChannelSO.h"

// The coin counter: shows the player's coins, and counts up or down to a new
// value with a pulse of the coin icon when they change.
class UIMoneyBoard : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UIMoneyBoard")
    engine::Ref<engine::Text> _tmp;
    engine::Ref<engine::Transform> _coinObject;
    engine::Ref<VoidEventChannelSO> _onChangeCoin;
    engine::Ref<VoidEventChannelSO> _onGameReady;

    // Bound to the board's add button.
    void Add_OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnGameReady() { UpdateCoin(false); }
    void OnChangeCoin() { UpdateCoin(true); }
    void UpdateCoin(bool animate);

    int64_t _oldCoin = 0;
};
