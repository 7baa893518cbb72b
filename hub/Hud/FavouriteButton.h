/*
 * Pairs a toggle that holds the favourite state with a button that reports the click; the two are
 * joined in OnStart and the listener is dropped in OnDestroy.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/Manager/MiniGameSO.h"
#include "hub/BaseLib/GameBehaviour.h"

namespace MiniGames {

// The favourite toggle inside a mini-game scene.
class FavouriteButton : public MyLib::GameBehaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.FavouriteButton")
    engine::Ref<engine::Toggle> _favoriteToggle;
    engine::Ref<engine::Button> _favoriteBtn;
    engine::Ref<MiniGameSO> _currentGame;

    void OnFavoriteClicked();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace MiniGames
