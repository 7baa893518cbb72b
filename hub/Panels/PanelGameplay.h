#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/UI/PanelBase.h"

class PopupMoreChance;

// The screen over a play: the back button (home or the game's own menu) and the
// start button; it opens the revive offer for the voice games.
class PanelGameplay : public PanelBase {
public:
    ENGINE_TYPE_NAME("PanelGameplay")
    engine::Ref<engine::Button> _backButton;
    engine::Ref<PopupMoreChance> _moreChancePopup;
    bool _backToHome = true;

    void PlayGame();
    void OnBackClicked();
    void ShowMoreChance(std::function<void(bool)> callback);
    void Show(std::function<void()> callBack = {}) override;

protected:
    void Start() override { OnStart(); }
    virtual void OnStart();
};
