#pragma once
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Audio/AudioCueKey.h"
#include "framework/Audio/AudioCueSO.h"
#include "framework/Manager/MiniGameSO.h"
#include "framework/UI/PanelBase.h"

class PopupSetting;
class UIMiniGame;

// The hub's catalogue: one cell per mini-game, sorted, scrolled to the last game
// played; a tap on a cell loads that game.
class PanelSelectMiniGames : public PanelBase {
public:
    ENGINE_TYPE_NAME("PanelSelectMiniGames")
    engine::Prefab _miniGameTemplate;  // builds a cell (its root carries a UIMiniGame)
    engine::Ref<engine::RectTransform> _miniGameContainer;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<PopupSetting> _popupSetting;
    engine::Ref<AudioCueSO> _sfxBG;

    // Cell layout in the container: two columns below the two fixed children.
    engine::Vector2 _cellSize{472, 560};
    engine::Vector2 _cellSpacing{40, 40};
    float _topInset = 300.0f;
    float _bottomInset = 420.0f;  // clear of the bottom ad zone

    void Init();
    void UpdateSorting();
    void OnGameSelected(MiniGameSO* gameConfig);
    void SettingOnClick();
    void Show(std::function<void()> callBack = {}) override;
    void Hide(std::function<void()> callBack = {}) override;

    const std::vector<engine::Ref<UIMiniGame>>& Cells() const { return _miniGameUIs; }
    // The cells in display order.
    std::vector<UIMiniGame*> SortedCells() const;

protected:
    void OnDestroyed() override;

private:
    void Layout();
    engine::Routine IE_ScrollTo(engine::Ref<engine::RectTransform> cell, float speed);

    std::vector<engine::Ref<UIMiniGame>> _miniGameUIs;
    AudioCueKey _musicKey = AudioCueKey::Invalid;
};
