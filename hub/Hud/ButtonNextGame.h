#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/Manager/MiniGameSO.h"
#include "hub/BaseLib/GameBehaviour.h"

namespace MiniGames {

// Offers the mini-game after the current one in the load order, a few seconds into the play.
class ButtonNextGame : public MyLib::GameBehaviour {
public:
    ENGINE_TYPE_NAME("MiniGames.ButtonNextGame")
    static constexpr float kOfferDelay = 5.0f;  // game time
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::Image> _img;
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<MiniGameSO> _nextMiniGame;

    // The entry after the current game, wrapping to the first; the first when the
    // current game is not in the list; null for an empty list.
    static MiniGameSO* NextOf(MiniGameSO* current);
    // Bound to the button in the scene.
    void OnClick();

protected:
    void OnStart() override;

private:
    engine::Routine IE_Offer();
    void SetTakesInput(bool on);
};

}  // namespace MiniGames
