#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Manager/MiniGameSO.h"
#include "hub/Panels/PanelGameplay.h"

namespace MiniGames::SoundChallenge {

class SoundChallenge;

// The number-wall runner's gameplay bar: back, the level, the favourite heart
// and the play button that asks for the microphone again.
class PanelGameplaySC : public PanelGameplay {
public:
    ENGINE_TYPE_NAME("MiniGames.SoundChallenge.PanelGameplaySC")
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _favoriteButton;
    engine::Ref<engine::Image> _favoriteImage;
    engine::Ref<engine::Text> _levelText;
    // 0: the favourite look, 1: not a favourite.
    std::shared_ptr<engine::Sprite> _favoriteSprites[2];
    engine::Ref<MiniGameSO> _currentGame;

    void UpdateLevelText(int level);
    void HideButtonPlay();
    void OnFavoriteClicked();
    bool IsFavorited() const { return _isFavorited; }

protected:
    void OnStart() override;

private:
    void OnPlayClicked();
    void ShowFavorite(bool favourite);

    engine::Ref<SoundChallenge> _controller;
    bool _isFavorited = false;
};

}  // namespace MiniGames::SoundChallenge
