#include "services/Startup/AdsConsentController.h"

#include "engine/core/Debug.h"
#include "services/sdk/MainThreadQueue.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"
#include "services/sdk/ServicesSettings.h"

namespace Telvar::Ads {

namespace {
sdk::IConsentSdk& Consent() { return sdk::SdkHost::Get().Consent(); }
std::optional<std::string> Message(const std::optional<sdk::FormError>& e) {
    if (!e) return std::nullopt;
    return e->message;
}
}  // namespace

void AdsConsentController::Awake() { Instance.Reset(this); }
void AdsConsentController::OnDestroy() {
    if (Instance.get() == this) Instance.Reset();
}

void AdsConsentController::Start() {
    _privacyButtonStatus = false;
    OnChangePrivacyButtonStatus.Raise();
}

bool AdsConsentController::CanRequestAds() const {
    return sdk::SafeCallOr("Consent state", false, [] { return Consent().CanRequestAds(); });
}

void AdsConsentController::UpdatePrivacyButton() {
    _privacyButtonStatus = sdk::SafeCallOr("Consent privacy status", false, [] {
        return Consent().GetPrivacyOptionsRequirementStatus() == sdk::PrivacyOptionsRequirementStatus::Required;
    });
    OnChangePrivacyButtonStatus.Raise();
}

void AdsConsentController::GatherConsent(Done onComplete) {
    engine::Debug::Log("Gathering consent.");
    sdk::ConsentRequestParameters params;
    params.tagForUnderAgeOfConsent = false;
    params.testDeviceHashedIds = sdk::ServicesSettings::Current().testDeviceIds;
    // A second, idle listener gets the same message.
    Done idle = [](std::optional<std::string>) {};
    Done complete = [onComplete, idle](std::optional<std::string> m) {
        if (onComplete) onComplete(m);
        idle(m);
    };
    engine::Ref<AdsConsentController> self(this);
    auto onMain = [](std::function<void()> fn) { sdk::MainThreadQueue::Get().Post(std::move(fn)); };
    try {
        Consent().Update(params, [self, complete, onMain](std::optional<sdk::FormError> error) {
            onMain([self, complete, error, onMain] {
                if (!self) return;
                self->UpdatePrivacyButton();
                if (error) {
                    complete(error->message);
                    return;
                }
                if (self->CanRequestAds()) {
                    complete(std::nullopt);
                    return;
                }
                try {
                    Consent().LoadAndShowConsentFormIfRequired([self, complete, onMain](std::optional<sdk::FormError> e) {
                        onMain([self, complete, e] {
                            if (self) self->UpdatePrivacyButton();
                            complete(Message(e));
                        });
                    });
                } catch (const std::exception& ex) {
                    complete(std::string(ex.what()));
                }
            });
        });
    } catch (const std::exception& ex) {
        complete(std::string(ex.what()));
    }
}

void AdsConsentController::ShowPrivacyOptionsForm(Done onComplete) {
    engine::Debug::Log("Showing privacy options form.");
    engine::Ref<AdsConsentController> self(this);
    try {
        Consent().ShowPrivacyOptionsForm([self, onComplete](std::optional<sdk::FormError> e) {
            sdk::MainThreadQueue::Get().Post([self, onComplete, e] {
                if (self) self->UpdatePrivacyButton();
                if (onComplete) onComplete(Message(e));
            });
        });
    } catch (const std::exception& ex) {
        if (onComplete) onComplete(std::string(ex.what()));
    }
}

void AdsConsentController::ResetConsentInformation() {
    sdk::SafeCall("Consent reset", [] { Consent().Reset(); });
    UpdatePrivacyButton();
}

}  // namespace Telvar::Ads
