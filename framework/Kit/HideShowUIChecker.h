#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "engine/ui/CanvasGroup.h"

// Shows or hides its canvas group together with every other checker: one tap
// flips the shared flag and tells them all.
class HideShowUIChecker : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("HideShowUIChecker")
    static constexpr const char* kTutState = "TutState";
    static inline bool IsShow = true;
    static inline engine::Multicast<> OnHideShowUI;

    engine::Ref<engine::CanvasGroup> _canvasGroup;

    void ShowHide_OnClick() {
        IsShow = !IsShow;
        OnHideShowUI.Raise();
    }

protected:
    void OnEnable() override { OnHideShowUI.Add(this, &HideShowUIChecker::Apply); }
    void OnDisable() override { OnHideShowUI.Remove(this, &HideShowUIChecker::Apply); }
    void Start() override;

private:
    void Apply() {
        if (_canvasGroup) _canvasGroup->set_alpha(IsShow ? 1.0f : 0.0f);
    }
};
