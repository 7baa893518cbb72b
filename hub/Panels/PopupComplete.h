#pragma once
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "hub/Panels/WinType.h"
#include "framework/UI/PopupBase.h"

namespace MiniGames {

// The level-complete popup of the games that chain their levels: a cheer, then
// (after the rate-me check has closed) the game-continue channel builds the next level.
class PopupComplete : public PopupBase {
public:
    ENGINE_TYPE_NAME("MiniGames.PopupComplete")
    engine::Ref<engine::GameObject> _view;
    engine::Ref<engine::Text> _txtWin;
    engine::Ref<VoidEventChannelSO> _onGameComplete, _onGameContinue;
    bool _autoClose = true;
    std::vector<WinType> _winTypes;

    void ShowComplete();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IE_AutoClose();
};

}  // namespace MiniGames
