#pragma once
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// The first-run birth-year popup. Its buttons appear after 5 s (10 s without an
// MREC); untouched for 20 s it closes itself and the hub loads. The year chosen
// is neither stored nor sent.
class UIPopupAgeSelect : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UIPopupAgeSelect")
    engine::Ref<engine::Text> _tmpCurrentYear, _tmpNextYear, _tmpPrevYear;
    engine::Ref<engine::GameObject> _btnContainer;
    engine::Ref<engine::Toggle> _toggleAgree;
    int _currentYear = 2007;
    // The makers' privacy-policy page (configuration).
    std::string _privacyUrl = "https://merrowfest.example/privacy";

    void Next_OnClick();
    void Prev_OnClick();
    void ToggleAgree_OnClick() { _isInteractedUI = true; }
    void InteractWithUI() { _isInteractedUI = true; }
    void Confirm_OnClick();
    void Privacy_OnClick();
    int CurrentYear() const { return _currentYear; }
    bool IsInteracted() const { return _isInteractedUI; }

protected:
    void Start() override;

private:
    void UpdateLabels();
    engine::Routine IE_ShowButtons();
    engine::Routine IE_Timeout();
    bool _isInteractedUI = false;
};
