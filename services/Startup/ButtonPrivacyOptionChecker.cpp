#include "services/Startup/ButtonPrivacyOptionChecker.h"

#include "engine/core/GameObject.h"
#include "services/Startup/AdsConsentController.h"

namespace Telvar::Ads {

void ButtonPrivacyOptionChecker::Awake() { Check(); }

void ButtonPrivacyOptionChecker::OnEnable() {
    AdsConsentController::OnChangePrivacyButtonStatus.Add(this, &ButtonPrivacyOptionChecker::Check);
}

void ButtonPrivacyOptionChecker::OnDisable() {
    AdsConsentController::OnChangePrivacyButtonStatus.Remove(this, &ButtonPrivacyOptionChecker::Check);
}

void ButtonPrivacyOptionChecker::Check() {
    auto* consent = AdsConsentController::Instance.get();
    bool on = consent && consent->PrivacyButtonStatus();
    if (auto* b = _buttonPrivacyOption.get()) b->gameObject()->SetActive(on);
    if (on)
        _onButtonStatusOn.Invoke();
    else
        _onButtonStatusOff.Invoke();
}

}  // namespace Telvar::Ads
