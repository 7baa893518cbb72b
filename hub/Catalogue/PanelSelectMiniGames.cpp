/*
 * Builds one cell per configured game, sorts the cells and lays them out in the scrolling
 * container. Init wires each cell's callbacks back to the panel, so a removed favourite runs
 * UpdateSorting again and a tap reaches OnGameSelected. The cell list keeps creation order, while
 * the display order lives in the container's sibling indices, which Layout reads back through
 * SortedCells. Show and Hide share the music key.
 */
#include "hub/Catalogue/PanelSelectMiniGames.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "framework/Audio/SoundManager.h"
#include "framework/Manager/CommonSaveVariable.h"
#include "framework/Manager/GamePlayManager.h"
#include "hub/Catalogue/CatalogueOrder.h"
#include "hub/Catalogue/MiniGamesConfig.h"
#include "hub/Catalogue/UIMiniGame.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Panels/PopupSetting.h"
#include "hub/Services/HubServices.h"

void PanelSelectMiniGames::Init() {
    HubServices::Get().ShowBanner();
    Show();
    std::string lastPlayed = CommonSaveVariable::NameMinigameJustPlay();
    engine::Ref<UIMiniGame> remembered;
    auto* games = MiniGamesConfig::I();
    if (games && _miniGameContainer && _miniGameTemplate.valid()) {
        for (auto& game : games->MiniGames) {
            if (!game) continue;
            engine::GameObject* go = engine::Instantiate(_miniGameTemplate, _miniGameContainer.get());
            auto* cell = go ? go->GetComponent<UIMiniGame>() : nullptr;
            if (!cell) continue;
            cell->Init(game.get());
            // Both callbacks hold a Ref and test it, so they do nothing once the panel is gone.
            engine::Ref<PanelSelectMiniGames> self(this);
            cell->onSelected = [self](MiniGameSO* so) {
                if (self) self->OnGameSelected(so);
            };
            cell->onFavoriteChanged = [self] {
                if (self) self->UpdateSorting();
            };
            _miniGameUIs.emplace_back(cell);
            if (game->gameName == lastPlayed) remembered.Reset(cell);
        }
    }
    // Sorting comes before the scroll because Layout sets the cell position that the scroll aims
    // at.
    UpdateSorting();
    if (remembered) StartCoroutine(IE_ScrollTo(engine::Ref<engine::RectTransform>(
                                                   static_cast<engine::RectTransform*>(remembered->transform())),
                                               50.0f));
    if (_popupSetting) _popupSetting->Setup();
}

std::vector<UIMiniGame*> PanelSelectMiniGames::SortedCells() const {
    std::vector<UIMiniGame*> out;
    if (!_miniGameContainer) return out;
    for (int i = 0; i < _miniGameContainer->childCount(); ++i)
        if (auto* cell = _miniGameContainer->GetChild(i)->gameObject()->GetComponent<UIMiniGame>()) out.push_back(cell);
    return out;
}

// Entries and cells are filled side by side, skipping empty references, so an index returned by
// Sort fits both.
void PanelSelectMiniGames::UpdateSorting() {
    std::vector<CatalogueOrder::Entry> entries;
    std::vector<UIMiniGame*> cells;
    for (auto& c : _miniGameUIs)
        if (c) {
            cells.push_back(c.get());
            entries.push_back({c->Index(), c->TimeMarkFavorite()});
        }
    auto* games = MiniGamesConfig::I();
    auto order = CatalogueOrder::Sort(entries, games ? games->IndexLevels : std::vector<int>{});
    // Slots 0 and 1 stay with the fixed children. With order {2, 0, 1}, cells[2] goes to slot 2,
    // cells[0] to 3 and cells[1] to 4.
    for (size_t i = 0; i < order.size(); ++i) cells[order[i]]->transform()->SetSiblingIndex(static_cast<int>(i) + 2);
    Layout();
}

void PanelSelectMiniGames::Layout() {
    if (!_miniGameContainer) return;
    auto cells = SortedCells();
    // Two columns about the centre line, so the layout needs no width of the container.
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* rt = static_cast<engine::RectTransform*>(cells[i]->transform());
        int col = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->set_sizeDelta(_cellSize);
        // With the default sizes the columns sit at x -256 and 256, and the first two rows at y
        // -580 and -1180.
        rt->set_anchoredPosition({(static_cast<float>(col) - 0.5f) * (_cellSize.x + _cellSpacing.x),
                                  -(_topInset + row * (_cellSize.y + _cellSpacing.y) + _cellSize.y * 0.5f)});
    }
    // An odd last cell still takes a full row: five cells give three rows and a height of 300 +
    // 1800 + 420 = 2520.
    int rows = static_cast<int>((cells.size() + 1) / 2);
    float height = _topInset + rows * (_cellSize.y + _cellSpacing.y) + _bottomInset;
    _miniGameContainer->set_sizeDelta({_miniGameContainer->sizeDelta().x, height});
}

engine::Routine PanelSelectMiniGames::IE_ScrollTo(engine::Ref<engine::RectTransform> cell, float speed) {
    co_await engine::NextFrame();  // the layout of this frame first
    float elapsed = 0.0f;
    while (cell && _scrollView && _miniGameContainer && elapsed < 1.0f) {
        engine::RectTransform* view = _scrollView->viewRect();
        float viewH = view ? view->rect().height : 0.0f;
        float contentH = _miniGameContainer->rect().height;
        // Content that fits needs no scroll, and the divisions below would get a zero or negative
        // divisor.
        if (contentH <= viewH) co_return;
        float cellTop = -cell->anchoredPosition().y;  // distance of the cell's centre below the content's top
        // Centres the cell but stays within the content. A centre at 1180 in a 1000 high view of
        // 2520 gives offset 680 and target 0.553, where 1 is the top.
        float offset = std::clamp(cellTop - viewH * 0.5f, 0.0f, contentH - viewH);
        float target = 1.0f - offset / (contentH - viewH);
        float now = _scrollView->verticalNormalizedPosition();
        // Unscaled time keeps this moving while game time is frozen. At speed 50 a frame of 0.02 s
        // or longer covers the whole distance, and the cap prevents an overshoot.
        float step = std::min(1.0f, speed * engine::Time::unscaledDeltaTime());
        float next = now + (target - now) * step;
        _scrollView->set_verticalNormalizedPosition(next);
        if (std::abs(target - next) < 0.001f) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame();
    }
}

void PanelSelectMiniGames::OnGameSelected(MiniGameSO* gameConfig) {
    // Stops the group from taking another tap while the chosen game loads.
    if (_canvasGroup) _canvasGroup->interactable = false;
    if (auto* gm = GamePlayManager::I()) gm->LoadGame(gameConfig);
    HubServices::LogEvent("Select_Game", "GameName", HubServices::EventValue(gameConfig ? gameConfig->gameName : ""));
    HubServices::ShowInterstitial("PanelHome_SelectGame");
}

void PanelSelectMiniGames::SettingOnClick() {
    HubFeedback::Tap();
    if (_popupSetting) _popupSetting->Show();
}

void PanelSelectMiniGames::Show(std::function<void()> callBack) {
    PanelBase::Show(std::move(callBack));
    if (auto* sm = SoundManager::I(); sm && _sfxBG) _musicKey = sm->PlayMusic(_sfxBG.get());
}

void PanelSelectMiniGames::Hide(std::function<void()> callBack) {
    PanelBase::Hide(std::move(callBack));
    if (auto* sm = SoundManager::I(); sm && _musicKey != AudioCueKey::Invalid) sm->StopMusic(_musicKey);
    // Forgetting the key keeps a second Hide from stopping it again.
    _musicKey = AudioCueKey::Invalid;
}

void PanelSelectMiniGames::OnDestroyed() {
    // Cuts the callbacks before the base teardown, so a surviving cell no longer calls the panel.
    for (auto& c : _miniGameUIs)
        if (c) {
            c->onSelected = nullptr;
            c->onFavoriteChanged = nullptr;
        }
    PanelBase::OnDestroyed();
}
