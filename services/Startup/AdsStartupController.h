#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/Startup/AdsConsentController.h"

namespace Telvar::Ads {

// Freezes game time, gathers consent and, whatever the outcome, starts the
// mediation SDK and then the second network's SDK. Time is released by the first
// ad start or, at the latest, after 30 s of real time.
class AdsStartupController : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Telvar.Ads.AdsStartupController")
    static inline engine::Ref<AdsStartupController> Instance;
    // No value: not asked to start (or the start failed); false: starting; true: started.
    static inline std::optional<bool> _isInitialized;
    static std::vector<std::string> TestDeviceIds();
    static constexpr float ReleaseSeconds = 30.0f;

    engine::Ref<AdsConsentController> _consentController;
    bool _isDidResumeGame = false;

    void InitializeAds();
    void OpenPrivacyOptions();
    void OpenAdInspector();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitializeConsent();
    void OnConsent(std::optional<std::string> error);
    // A timer of its own: no kill of the tweens can cancel the release.
    engine::Routine IE_ReleaseTime();
};

}  // namespace Telvar::Ads
