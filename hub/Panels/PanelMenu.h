#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "framework/Manager/MiniGameSO.h"
#include "framework/UI/PanelBase.h"

// A mini-game's own start menu: its name, the favourite toggle, the back button
// and the mode buttons. It takes one action at a time: after back or a mode
// it stops taking input until EnableClick(true).
class PanelMenu : public PanelBase {
public:
    ENGINE_TYPE_NAME("PanelMenu")
    engine::Ref<engine::Button> _backButton, _favoriteButton;
    engine::Ref<engine::Image> _favoriteImage;
    engine::Ref<engine::Text> _gameNameText;
    std::array<std::shared_ptr<engine::Sprite>, 2> _favoriteSprites;  // 0: a favourite, 1: not
    engine::Ref<VoidEventChannelSO> _onGameReady;

    virtual void Init();
    virtual void OnSelectGameModeClicked(int mode);
    void OnBackClicked();
    void OnFavoriteClicked();
    void EnableClick(bool enabled);
    void Show(std::function<void()> callBack = {}) override;

    bool IsFavorited() const { return _isFavorited; }
    // The mode's name in the mode event of the four games with named modes; empty for the others.
    static std::string ModeName(int gameIndex, int mode);

protected:
    void OnEnable() override { OnEnabled(); }
    void OnDisable() override { OnDisabled(); }
    void Start() override { OnStart(); }
    virtual void OnEnabled();
    virtual void OnDisabled();
    virtual void OnStart();

    engine::Ref<MiniGameSO> _currentGame;
    bool _isFavorited = false;

private:
    void ShowFavorite();
};
