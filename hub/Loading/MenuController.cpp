/*
 * Steers the loading scene along two lines that meet in LoadToGame: the managers scene loading in
 * the background, and timed stages with texts, tips and a bar. IE_FirstStage leads either to the
 * age popup or straight to IE_AfterAge; the popup returns through one of the two close methods.
 * LoadToGame goes through once, and only when the managers are in. The stage texts follow fixed
 * waits, not the progress of any service.
 */
#include "hub/Loading/MenuController.h"

#include "engine/core/Core.h"
#include "engine/render/Screen.h"
#include "engine/persist/SaveStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "framework/Manager/Static.h"
#include "hub/Scenes/HubNames.h"
#include "hub/Services/HubServices.h"
#include "hub/VarnelLib/Extension.h"

void MenuController::Start() {
    Static::IsUseNewLoading = true;
    engine::Application::set_targetFrameRate(60);
    engine::Application::set_vSyncCount(0);
    if (_managersScene) {
        engine::Ref<MenuController> self(this);
        auto op = _managersScene->LoadSceneAsync();
        // Runs at once for a finished or absent operation, otherwise on completion. If the stages
        // ended first, it makes the LoadToGame call that was held back.
        auto done = [self] {
            if (!self) return;
            self->_managersLoaded = true;
            self->_onLoadManagerDone.Invoke();
            if (self->_waitingForManagers) self->LoadToGame();
        };
        if (!op || op->isDone)
            done();
        else
            op->completed.Add([done](engine::AsyncOperation*) { done(); });
    } else {
        _managersLoaded = true;
    }
    if (SkipStages) {
        LoadToGame();
        return;
    }
    StartCoroutine(IE_FirstStage());
}

bool MenuController::RemoteBool(int organicKey, int paidKey) {
    auto& s = HubServices::Get();
    // A value that is not a boolean, or a read that throws, counts as off, so an ad needs an
    // explicit true.
    try {
        nlohmann::json v = s.GetRemoteValue(s.IsUserOrganic() ? organicKey : paidKey);
        return v.is_boolean() && v.get<bool>();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Remote switch unavailable: ") + ex.what());
        return false;
    }
}

bool MenuController::IsEnableMrecLoading() {
    return RemoteBool(HubServices::kMrecLoadingOrganic, HubServices::kMrecLoadingPaid);
}

bool MenuController::IsEnableInterLoading() {
    return RemoteBool(HubServices::kInterLoadingOrganic, HubServices::kInterLoadingPaid);
}

std::string MenuController::GetTip() { return Varnel::Extension::GetRandom(allTips); }

void MenuController::SetTip() {
    // A new tip differs from the one shown, drawn from the others.
    _currentTip = _currentTip.empty() ? GetTip() : Varnel::Extension::GetRandomExcept(allTips, _currentTip);
    if (_tmpDesLoading) _tmpDesLoading->text = _currentTip;
}

void MenuController::FillBar(float seconds) {
    if (!_imgLoadingFill) return;
    // A bar still filling from the stage before would fight the new tween over the fill amount.
    if (_barTween) _barTween->Kill();
    _imgLoadingFill->set_fillAmount(0.0f);
    _barTween = engine::Tweens::FillAmount(_imgLoadingFill.get(), 1.0f, seconds);
    _barTween->SetEase(engine::Ease::Linear);
}

static void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

engine::Routine MenuController::IE_FirstStage() {
    SetText(_tmpTopBar, "Checking ATT");
    SetText(_tmpTitleLoading, "Loading...");
    SetTip();
    FillBar(10.0f);
    co_await engine::WaitForSeconds(2.5f);
    SetText(_tmpTopBar, "Admob initialize ...");
    co_await engine::WaitForSeconds(2.5f);
    SetText(_tmpTopBar, "Firebase manager getting remote config...");
    co_await engine::WaitForSeconds(2.5f);
    HubServices::Get().ShowAOA(false);
    SetText(_tmpTopBar, "Checking ... Resource data ...");
    co_await engine::WaitForSeconds(2.5f);
    auto& store = engine::SaveStore::Default();
    // True means the age popup was shown on an earlier run. It is saved when the popup opens, not
    // when it is answered, so leaving the app there does not bring it back next time.
    if (store.Load<bool>(KEY_FIRST_TIME, false)) {
        StartCoroutine(IE_AfterAge());
        co_return;
    }
    if (_popupAgeSelect) _popupAgeSelect->SetActive(true);
    if (_popupLoading) _popupLoading->SetActive(false);
    if (IsEnableMrecLoading()) {
        auto& s = HubServices::Get();
        engine::Rect safe = engine::Screen::safeArea();
        engine::Vector2 mrec = s.MrecPixelSize();
        // Centres the ad across and leaves a fifth of the free height on one side: a 1000 by 1850
        // safe area with a 300 by 250 ad gives (350, 320).
        s.ShowMRec({(safe.width - mrec.x) * 0.5f, (safe.height - mrec.y) * 0.2f});
    }
    SetText(_tmpTopBar, "Thanks for choosing our game!");
    store.Save(KEY_FIRST_TIME, true);
    StartCoroutine(IE_StatusLater("Choosing your birth year!", 1.5f));
}

engine::Routine MenuController::IE_StatusLater(std::string text, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetText(_tmpTopBar, text);
}

void MenuController::ClosePopupSelectAge() {
    HubServices::Get().HideMRec();
    if (_popupAgeSelect) _popupAgeSelect->SetActive(false);
    if (_popupLoading) _popupLoading->SetActive(true);
    // Stops a status text still waiting to overwrite the next stage. It has to come before
    // IE_AfterAge starts, or that routine would be stopped as well.
    StopAllCoroutines();
    StartCoroutine(IE_AfterAge());
}

void MenuController::CloseSelectAgeAndShowAOA() {
    HubServices::Get().HideMRec();
    if (_popupAgeSelect) _popupAgeSelect->SetActive(false);
    if (_popupLoading) _popupLoading->SetActive(true);
    StopAllCoroutines();
    // Skips the tip stage and its interstitial, unlike ClosePopupSelectAge.
    LoadToGame();
}

engine::Routine MenuController::IE_AfterAge() {
    SetText(_tmpTopBar, "Loading game scene...");
    SetText(_tmpTitleLoading, "Tip & Trick");
    SetTip();
    FillBar(3.0f);
    co_await engine::WaitForSeconds(1.5f);
    SetText(_tmpTopBar, "Loading ... Please wait!");
    SetTip();
    co_await engine::WaitForSeconds(1.5f);
    auto& s = HubServices::Get();
    if (IsEnableInterLoading() && s.AdmobIsCanShowInterstitial()) {
        s.AdmobShowInterstitial([] {}, "FirsLoad");
        // The ad's own callback does nothing; this routine moves on by its waits, two of 1.5 s
        // under a 3 s bar.
        StartCoroutine(IE_AfterAd());
    } else {
        LoadToGame();
    }
}

engine::Routine MenuController::IE_AfterAd() {
    SetText(_tmpTopBar, "Thanks for watching video ...!");
    SetText(_tmpTitleLoading, "Tip & Trick");
    SetTip();
    FillBar(3.0f);
    co_await engine::WaitForSeconds(1.5f);
    SetTip();
    co_await engine::WaitForSeconds(1.5f);
    LoadToGame();
}

void MenuController::LoadToGame() {
    if (_requestedHub) return;
    // The scene loader lives in the managers scene: ask once it is there.
    if (!_managersLoaded) {
        _waitingForManagers = true;
        return;
    }
    // Set before the event so that a second call cannot request the hub twice.
    _requestedHub = true;
    if (_loadEventChannelSO) _loadEventChannelSO->RaiseEvent(_nextScene.get(), false, true);
    engine::SceneManager::UnloadSceneAsync(HubNames::LoadingScene);
}
