/*
 * Drives a round of the code lock on screen. RandomCode sets the rules rolling, drops the code
 * from above and starts the play when it lands; EntryKey then passes digits to the rules and turns
 * their verdict into a win or a loss. After a win, a delayed event leads on to NextLevel, which
 * begins the same cycle again. _rules holds the state, and the label and slots are redrawn from
 * it.
 */
#include "games/puzzle/Locker/CustomLevelController.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/Manager/GamePlayManager.h"
#include "games/Shared/MiniGameScene.h"
#include "hub/Panels/PanelGameLose.h"
#include "hub/Panels/PanelGameplay.h"
#include "framework/UI/UIController.h"

namespace MiniGames::Locker {

using games::MiniGameScene;

void CustomLevelController::Start() {
    if (_txtCode) _originPosRandomCode = _txtCode->transform()->position();
    if (_locker) _locker->Lock();
    RandomCode();
}

void CustomLevelController::RandomCode() {
    _rules.RandomCode();
    ShowSlots();
    engine::RectTransform* rt = _codeRoot ? _codeRoot.get() : (_txtCode ? _txtCode->rectTransform() : nullptr);
    if (!rt) return;
    // The resting place is read once, before the first offset; reading it during a later fall
    // would take a raised position as home.
    if (!_placeTaken) {
        _codePlace = rt->anchoredPosition();
        _placeTaken = true;
    }
    if (_fall) _fall->Kill();
    rt->set_anchoredPosition(_codePlace + engine::Vector2(0, _fallHeight));
    _fall = engine::Tweens::AnchorPosY(rt, _codePlace.y, _fallSeconds);
    _fall->SetEase(engine::Ease::Linear)->SetLink(this);
    // The rules are already rolling here, so the coroutine's first check passes.
    _fall->OnStart([this] { StartCoroutine(IE_RandomCode()); });
    _fall->OnComplete([this] {
        _rules.Land();
        if (auto* gm = GamePlayManager::I()) gm->StartGame();
    });
}

// Ends by itself once Land clears the rolling flag; a 2 second fall with 0.048 second ticks shows
// at most about 42 codes.
engine::Routine CustomLevelController::IE_RandomCode() {
    while (_rules.handleCode()) {
        MiniGameScene::Play(_sfxRandomCode.get());
        _rules.RollTick(engine::Random::Range(0, 1000));
        if (_txtCode) _txtCode->text = _rules.txtCode();
        co_await engine::WaitForSeconds(_tickSeconds);
    }
}

void CustomLevelController::ShowSlots() {
    const auto& slots = _rules.inputCodes();
    // Stops at the shorter list, so having fewer views than rule slots is allowed.
    for (size_t i = 0; i < _inputCodes.size() && i < slots.size(); ++i) {
        if (_inputCodes[i].Line) _inputCodes[i].Line->SetActive(!slots[i].IsEntered);
        if (auto* t = _inputCodes[i].Text.get()) {
            t->text = slots[i].Text;
            t->gameObject()->SetActive(slots[i].IsEntered);
        }
    }
}

void CustomLevelController::EntryKey(int val) {
    auto* gm = GamePlayManager::I();
    if (!gm || gm->StateGame() != TypeStateGame::Playing) return;
    CodeLock::Entry entry = _rules.EntryKey(val);
    // An ignored key makes no sound and redraws nothing.
    if (entry == CodeLock::Entry::Ignored) return;
    ShowSlots();
    MiniGameScene::Play(_sfxInputCode.get());
    if (entry == CodeLock::Entry::Opened) gm->GameWin();
    if (entry == CodeLock::Entry::Wrong) {
        MiniGameScene::Play(_sfxWrong.get());
        if (_txtCode) engine::Tweens::ShakePosition(_txtCode->transform(), 0.4f, 12.0f, 14)->SetLink(this);
        gm->GameOver();
    }
}

void CustomLevelController::NextLevel() {
    // The slots must be emptied before RandomCode redraws them through ShowSlots.
    _rules.NextLevel();
    if (_locker) _locker->Lock();
    RandomCode();
}

void CustomLevelController::OnGameWin() { StartCoroutine(IE_GameWin()); }

void CustomLevelController::OnGameLose() { StartCoroutine(IE_GameLose()); }

engine::Routine CustomLevelController::IE_GameWin() {
    if (_locker) _locker->Unlock();
    MiniGameScene::Play(_sfxOpen.get());
    co_await engine::WaitForSeconds(2.0f);
    if (_onGameComplete) _onGameComplete->RaiseEvent();
}

engine::Routine CustomLevelController::IE_GameLose() {
    co_await engine::WaitForSeconds(1.0f);
    if (auto* ui = UIController::I()) {
        ui->Hide<PanelGameplay>();
        ui->Show<PanelGameLose>();
    }
}

}  // namespace MiniGames::Locker
