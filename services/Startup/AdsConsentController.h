#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"

namespace Telvar::Ads {

// Gathers the user's consent through the consent SDK and keeps the privacy
// button status. onComplete receives an error message, or nothing on success.
class AdsConsentController : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Telvar.Ads.AdsConsentController")
    using Done = std::function<void(std::optional<std::string>)>;
    static inline engine::Ref<AdsConsentController> Instance;
    static inline engine::Multicast<> OnChangePrivacyButtonStatus;

    bool PrivacyButtonStatus() const { return _privacyButtonStatus; }
    bool CanRequestAds() const;
    void GatherConsent(Done onComplete);
    void ShowPrivacyOptionsForm(Done onComplete);
    void ResetConsentInformation();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdatePrivacyButton();
    bool _privacyButtonStatus = false;
};

}  // namespace Telvar::Ads
