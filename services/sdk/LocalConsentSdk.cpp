/*
 * Simulates a consent flow whose state is part memory, part disk. Update marks the session as
 * updated, the two form methods check the resulting status and go on to ShowForm, and the answer
 * is saved under "obtained" and "consent". The status getters derive their result from those keys,
 * the session flag and the settings on each call, so nothing has to be refreshed after an answer.
 */
#include "services/sdk/LocalConsentSdk.h"

#include "engine/persist/SaveStore.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

namespace {
engine::SaveStore& Store() { return engine::SaveStore::Open("consent.json"); }
}  // namespace

const char* ConsentStatusName(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an int.
    return "Unknown";
}

void LocalConsentSdk::Update(const ConsentRequestParameters&, FormCallback done) {
    ThrowIfScripted("Consent.Update");
    // Copied now, so the queued callback reports the error that was set at the time of the call.
    std::string error = ServicesSettings::Current().consent.updateError;
    MainThreadQueue::Get().PostDelayed(0.0f, _life.Watch(), [this, done, error] {
        _updated = true;
        if (!done) return;
        if (!error.empty())
            done(FormError{1, error});
        else
            done(std::nullopt);
    });
}

ConsentStatus LocalConsentSdk::GetConsentStatus() const {
    // The stored answer comes first, so a player who answered in an earlier session is Obtained
    // even before Update; without one, the status stays Unknown until Update has run.
    if (Store().Load<bool>("obtained", false)) return ConsentStatus::Obtained;
    if (!_updated) return ConsentStatus::Unknown;
    return ServicesSettings::Current().consent.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

bool LocalConsentSdk::CanRequestAds() const {
    auto s = GetConsentStatus();
    // Obtained means that the form was answered, not that the answer was yes: after a decline this
    // is still true, and ConsentGiven returns false.
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

bool LocalConsentSdk::ConsentGiven() const { return Store().Load<bool>("consent", false); }

PrivacyOptionsRequirementStatus LocalConsentSdk::GetPrivacyOptionsRequirementStatus() const {
    if (!_updated && !Store().Load<bool>("obtained", false)) return PrivacyOptionsRequirementStatus::Unknown;
    return ServicesSettings::Current().consent.privacyOptionsRequired ? PrivacyOptionsRequirementStatus::Required
                                                                      : PrivacyOptionsRequirementStatus::NotRequired;
}

void LocalConsentSdk::LoadAndShowConsentFormIfRequired(FormCallback done) {
    ThrowIfScripted("Consent.LoadAndShowConsentFormIfRequired");
    if (GetConsentStatus() != ConsentStatus::Required) {
        // Not needing a form counts as success, so done gets no error. The lambda captures only
        // done, not this, so it needs no lifeline.
        MainThreadQueue::Get().Post([done] {
            if (done) done(std::nullopt);
        });
        return;
    }
    ShowForm(false, std::move(done));
}

void LocalConsentSdk::ShowPrivacyOptionsForm(FormCallback done) {
    ThrowIfScripted("Consent.ShowPrivacyOptionsForm");
    // Unknown is turned away as well, so before Update, and without a stored answer, the caller
    // gets this error.
    if (GetPrivacyOptionsRequirementStatus() != PrivacyOptionsRequirementStatus::Required) {
        MainThreadQueue::Get().Post([done] {
            if (done) done(FormError{2, "Privacy options form is not required."});
        });
        return;
    }
    ShowForm(true, std::move(done));
}

void LocalConsentSdk::ShowForm(bool privacyOptions, FormCallback done) {
    // Captures done but not this, so a presenter can keep it and call it whenever the player
    // decides.
    auto answer = [done](bool consent) {
        Store().Save("obtained", true);
        Store().Save("consent", consent);
        if (done) done(std::nullopt);
    };
    // A scripted answer stands for the player; else the dialog asks the player.
    auto& c = ServicesSettings::Current().consent;
    // Any other autoAnswer text counts as no scripted answer and leads on to the presenter.
    if (c.autoAnswer == "accept" || c.autoAnswer == "decline") {
        bool consent = c.autoAnswer == "accept";
        MainThreadQueue::Get().PostDelayed(c.autoAnswerSeconds, _life.Watch(), [answer, consent] { answer(consent); });
        return;
    }
    if (_presenter) _presenter(privacyOptions, answer);
    // Otherwise the form stays open: nobody answers it.
}

void LocalConsentSdk::Reset() {
    ThrowIfScripted("Consent.Reset");
    Store().DeleteKey("obtained");
    Store().DeleteKey("consent");
    // Together with the deleted keys this brings the status back to Unknown until the next Update;
    // the presenter stays registered.
    _updated = false;
}

}  // namespace sdk
