/*
 * Runs the birth-year popup: two timers start together, one revealing the buttons and one closing
 * an untouched popup. Year changes, the agree toggle and InteractWithUI set _isInteractedUI, which
 * the timeout reads once when it ends. Confirm leaves through ClosePopupSelectAge and its longer
 * path.
 */
#include "hub/Loading/UIPopupAgeSelect.h"

#include "engine/core/Core.h"
#include "hub/Loading/MenuController.h"
#include "hub/Services/HubServices.h"

void UIPopupAgeSelect::Start() {
    if (_btnContainer) _btnContainer->SetActive(false);
    UpdateLabels();
    StartCoroutine(IE_ShowButtons());
    StartCoroutine(IE_Timeout());
}

engine::Routine UIPopupAgeSelect::IE_ShowButtons() {
    // The ad state is read once here; an MREC that loads later does not shorten the wait.
    co_await engine::WaitForSeconds(HubServices::Get().IsMrecLoaded() ? 5.0f : 10.0f);
    if (_btnContainer) _btnContainer->SetActive(true);
}

engine::Routine UIPopupAgeSelect::IE_Timeout() {
    co_await engine::WaitForSeconds(20.0f);
    if (_isInteractedUI) co_return;
    if (auto* menu = MenuController::I()) menu->CloseSelectAgeAndShowAOA();
}

void UIPopupAgeSelect::UpdateLabels() {
    if (_tmpCurrentYear) _tmpCurrentYear->text = std::to_string(_currentYear);
    if (_tmpNextYear) _tmpNextYear->text = std::to_string(_currentYear + 1);
    if (_tmpPrevYear) _tmpPrevYear->text = std::to_string(_currentYear - 1);
}

void UIPopupAgeSelect::Next_OnClick() {
    // Stops at 2014 by equality, so the starting year must not lie above it; from 2007, seven
    // clicks reach it.
    if (_currentYear != 2014) ++_currentYear;
    UpdateLabels();
    _isInteractedUI = true;
}

void UIPopupAgeSelect::Prev_OnClick() {
    --_currentYear;
    UpdateLabels();
    _isInteractedUI = true;
}

void UIPopupAgeSelect::Confirm_OnClick() {
    if (auto* menu = MenuController::I()) menu->ClosePopupSelectAge();
}

void UIPopupAgeSelect::Privacy_OnClick() {
    engine::Application::OpenURL(_privacyUrl);
}
