/*
 * Redraws the coin label from the current total, at once on start and game ready, or as a
 * one-second count when the coin channel fires. Every path goes through UpdateCoin, which
 * remembers the last total as the start of the next count.
 */
#include "framework/Settings/UIMoneyBoard.h"

#include <cmath>
#include <string>

#include "engine/tween/Tweens.h"
#include "framework/Audio/SoundManager.h"
#include "framework/Manager/DataManager.h"
#include "framework/Manager/GamePlayManager.h"

namespace {
// The gameplay manager's count takes precedence over the saved record; with neither present the
// total is 0.
int64_t CurrentCoin() {
    if (auto* gpm = GamePlayManager::I()) return gpm->COIN();
    auto* dm = DataManager::I();
    return dm ? dm->SaveData().Coin : 0;
}
}  // namespace

void UIMoneyBoard::OnEnable() {
    if (_onChangeCoin) _onChangeCoin->OnEventRaised.Add(this, &UIMoneyBoard::OnChangeCoin);
    if (_onGameReady) _onGameReady->OnEventRaised.Add(this, &UIMoneyBoard::OnGameReady);
}

void UIMoneyBoard::OnDisable() {
    if (_onChangeCoin) _onChangeCoin->OnEventRaised.Remove(this, &UIMoneyBoard::OnChangeCoin);
    if (_onGameReady) _onGameReady->OnEventRaised.Remove(this, &UIMoneyBoard::OnGameReady);
}

void UIMoneyBoard::Start() {
    if (DataManager::I()) UpdateCoin(false);
}

void UIMoneyBoard::UpdateCoin(bool animate) {
    int64_t coin = CurrentCoin();
    if (!animate) {
        if (_tmp) _tmp->text = std::to_string(coin);
    } else {
        if (engine::Transform* icon = _coinObject.get()) {
            // Two yoyo loops of 0.15 s grow the icon by 15 percent and bring it back.
            engine::Tweens::Scale(icon, icon->localScale() * 1.15f, 0.15f)
                ->SetLoops(2, engine::LoopType::Yoyo)
                ->SetLink(this);
        }
        int64_t from = _oldCoin;
        engine::Ref<engine::Text> label = _tmp;
        engine::Tweens::Virtual(0.0f, 1.0f, 1.0f,
                                [label, from, coin](float t) {
                                    // The signed difference serves both directions: from 100 to 40
                                    // at t = 0.5 gives 100 - 30 = 70.
                                    auto value = from + static_cast<int64_t>(std::llround(double(coin - from) * t));
                                    if (label) label->text = std::to_string(value);
                                })
            ->SetLink(this);
    }
    // Stored at once, not when the count ends, so the next count starts from this total even if
    // the label has not reached it.
    _oldCoin = coin;
}

void UIMoneyBoard::Add_OnClick() {
    if (auto* sm = SoundManager::I()) sm->PlaySFX(TypeSound::SFX_Click);
}
