/*
 * Celebrates a finished level and then asks for the next one. The game-complete channel triggers
 * ShowComplete, which picks a cheer, opens the view and, with _autoClose on, starts the closing
 * routine. That routine waits, lets the rate prompt finish, raises the continue channel and hides
 * the view.
 */
#include "hub/Panels/PopupComplete.h"

#include "engine/core/Core.h"
#include "framework/Audio/SoundManager.h"
#include "hub/Common/HubFeedback.h"
#include "hub/Services/HubServices.h"
#include "hub/VarnelLib/Extension.h"

namespace MiniGames {

void PopupComplete::Start() {
    if (_view) _view->SetActive(false);
}

void PopupComplete::OnEnable() {
    PopupBase::OnEnable();
    if (_onGameComplete) _onGameComplete->OnEventRaised.Add(this, &PopupComplete::ShowComplete);
}

void PopupComplete::OnDisable() {
    if (_onGameComplete) _onGameComplete->OnEventRaised.Remove(this, &PopupComplete::ShowComplete);
}

void PopupComplete::ShowComplete() {
    if (!_winTypes.empty()) {
        // The upper bound is exclusive, so three cheers give an index from 0 to 2. A cheer without
        // a sound shows its text silently; the general win sound belongs to the empty list.
        const WinType& w = _winTypes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_winTypes.size())))];
        if (_txtWin) _txtWin->text = w.Text;
        if (auto* sm = SoundManager::I(); sm && w.SfxWin) sm->PlaySFX(w.SfxWin.get());
    } else {
        HubFeedback::PlaySound(TypeSound::SFX_Win);
    }
    HubFeedback::PlayHaptic(HubFeedback::Haptic::LightImpact);
    if (_view) _view->SetActive(true);
    _onShow.Invoke();
    // With _autoClose off, nothing in this class hides the view or raises the continue channel.
    if (_autoClose) StartCoroutine(IE_AutoClose());
}

engine::Routine PopupComplete::IE_AutoClose() {
    co_await engine::WaitForSeconds(_timeDelayHide);
    HubServices::Get().CheckShowRate();
    while (HubServices::Get().IsRateShowing()) co_await engine::NextFrame();
    // Raised before the view is hidden, so the listeners start on the next level while the popup
    // is still showing.
    if (_onGameContinue) _onGameContinue->RaiseEvent();
    if (_view) _view->SetActive(false);
    _onHide.Invoke();
    HubServices::ShowInterstitial("PopupComplete_Close");
}

}  // namespace MiniGames
