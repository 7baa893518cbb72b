#include "services/Startup/AdsStartupController.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "services/Ads/Admob/AdmobManager.h"
#include "services/Ads/AdsManager.h"
#include "services/sdk/MainThreadQueue.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"
#include "services/sdk/ServicesSettings.h"

namespace Telvar::Ads {

std::vector<std::string> AdsStartupController::TestDeviceIds() { return sdk::ServicesSettings::Current().testDeviceIds; }

void AdsStartupController::Awake() {
    Instance.Reset(this);
    _isInitialized.reset();
}
void AdsStartupController::OnDestroy() {
    if (Instance.get() == this) Instance.Reset();
}

void AdsStartupController::Start() {
    engine::Time::set_timeScale(0.0f);
    StartCoroutine(IE_ReleaseTime());
    auto ids = TestDeviceIds();
    sdk::SafeCall("Ad SDK request configuration", [&] {
        auto& m = sdk::SdkHost::Get().Mediation();
        m.SetPauseAppInBackground(true);
        m.SetInvokeEventsOnMainThread(true);
        m.SetTestDeviceAdvertisingIdentifiers(ids);
        auto& s = sdk::SdkHost::Get().SecondNetwork();
        s.SetiOSAppPauseOnBackground(true);
        s.RaiseAdEventsOnUnityMainThread(true);
        s.SetRequestConfiguration(ids);
    });
    if (auto* c = _consentController.get(); c && c->CanRequestAds()) InitializeAds();
    InitializeConsent();
}

engine::Routine AdsStartupController::IE_ReleaseTime() {
    co_await engine::WaitForSecondsRealtime(ReleaseSeconds);
    if (!_isDidResumeGame) engine::Time::set_timeScale(1.0f);
}

void AdsStartupController::InitializeConsent() {
    engine::Debug::Log("Initializing consent gathering.");
    auto* c = _consentController.get();
    if (!c) {
        engine::Debug::LogError("Failed to gather consent with error: no consent controller");
        InitializeAds();
        return;
    }
    engine::Ref<AdsStartupController> self(this);
    c->GatherConsent([self](std::optional<std::string> error) {
        if (self) self->OnConsent(error);
    });
}

void AdsStartupController::OnConsent(std::optional<std::string> error) {
    if (error) {
        engine::Debug::LogError("Failed to gather consent with error: " + *error);
    } else {
        auto status = sdk::SafeCallOr("Consent status", sdk::ConsentStatus::Unknown,
                                      [] { return sdk::SdkHost::Get().Consent().GetConsentStatus(); });
        engine::Debug::Log(std::string("Consent has been gathered: ") + sdk::ConsentStatusName(status));
    }
    InitializeAds();
}

void AdsStartupController::InitializeAds() {
    if (!_isDidResumeGame) {
        _isDidResumeGame = true;
        engine::Time::set_timeScale(1.0f);
    }
    if (_isInitialized.has_value()) return;
    if (auto* ads = AdsManager::Instance.get()) ads->Init();
    _isInitialized = false;
    engine::Debug::Log("Initializing the second ad network.");
    engine::Ref<AdsStartupController> self(this);
    try {
        sdk::SdkHost::Get().SecondNetwork().Initialize([self](std::optional<sdk::InitializationStatus> status) {
            sdk::MainThreadQueue::Get().Post([self, status] {
                if (!status) {
                    engine::Debug::LogError("Second ad network initialization failed.");
                    _isInitialized.reset();
                    return;
                }
                for (auto& [name, adapter] : status->adapters) engine::Debug::LogF("Adapter {0} is {1}", name, adapter.state);
                engine::Debug::Log("Second ad network initialization complete.");
                _isInitialized = true;
                if (auto* admob = AdmobManager::Instance.get()) admob->Init();
            });
        });
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Second ad network initialization failed: ") + ex.what());
        _isInitialized.reset();
    }
}

void AdsStartupController::OpenPrivacyOptions() {
    auto* c = _consentController.get();
    if (!c) return;
    c->ShowPrivacyOptionsForm([](std::optional<std::string> error) {
        if (error)
            engine::Debug::LogError("Failed to show consent privacy form with error: " + *error);
        else
            engine::Debug::Log("Privacy form opened successfully.");
    });
}

void AdsStartupController::OpenAdInspector() {
    engine::Debug::Log("Opening ad Inspector.");
    sdk::SafeCall("Ad inspector", [] {
        sdk::SdkHost::Get().SecondNetwork().OpenAdInspector([](std::optional<sdk::AdError> error) {
            if (error)
                engine::Debug::LogError("Ad Inspector failed to open with error: " + error->ToString());
            else
                engine::Debug::Log("Ad Inspector opened successfully.");
        });
    });
}

}  // namespace Telvar::Ads
