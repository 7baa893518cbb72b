#pragma once
#include <functional>

#include "services/sdk/IConsentSdk.h"
#include "services/sdk/MainThreadQueue.h"

namespace sdk {

// The consent form: required or not by the settings; the answer is remembered in
// "consent.json" in the data folder. The form is answered by the settings'
// autoAnswer when one is set, else shown by whatever registered a form presenter
// (the in-game consent dialog); with neither it stays open.
class LocalConsentSdk : public IConsentSdk {
public:
    // Shows the form; the presenter calls back with the player's answer (true: consent).
    using FormPresenter = std::function<void(bool privacyOptions, std::function<void(bool)> answer)>;

    void Update(const ConsentRequestParameters& parameters, FormCallback done) override;
    bool CanRequestAds() const override;
    ConsentStatus GetConsentStatus() const override;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override;
    void LoadAndShowConsentFormIfRequired(FormCallback done) override;
    void ShowPrivacyOptionsForm(FormCallback done) override;
    void Reset() override;

    void SetFormPresenter(FormPresenter presenter) { _presenter = std::move(presenter); }
    // The remembered answer: consent given (only meaningful once obtained).
    bool ConsentGiven() const;

private:
    void ShowForm(bool privacyOptions, FormCallback done);
    bool _updated = false;
    FormPresenter _presenter;
    Lifeline _life;
};

}  // namespace sdk
