/*
 * Plays the part of an ad network without a network: each request is checked for a scripted throw,
 * counted where loads are tracked, and answered later through the main-thread queue. The three
 * full-screen formats share Load, which differs only by the format name it is given; native ads
 * follow the same path with their own ad type. Load, native and initialise answers are guarded by
 * the object's lifeline, so they are dropped if the object is destroyed first. Banner views are
 * the exception, as they are returned at once.
 */
#include "services/sdk/LocalSecondAdSdk.h"

#include "services/sdk/AdScript.h"
#include "services/sdk/LocalBannerView.h"
#include "services/sdk/LocalFullScreenAd.h"
#include "services/sdk/LocalNativeAd.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

// Only 1 to 3 have names; 0 and anything else give "Unknown".
const char* AdValuePrecisionName(int precision) {
    switch (precision) {
        case 1: return "Estimated";
        case 2: return "PublisherProvided";
        case 3: return "Precise";
        default: return "Unknown";
    }
}

void LocalSecondAdSdk::SetRequestConfiguration(const std::vector<std::string>&) {
    ThrowIfScripted("SecondNetwork.SetRequestConfiguration");
}

void LocalSecondAdSdk::Initialize(std::function<void(std::optional<InitializationStatus>)> done) {
    ThrowIfScripted("SecondNetwork.Initialize");
    ++_initializeCalls;
    // Read at the call, so changing the setting during the 0.1 s wait does not alter this answer.
    bool fails = ServicesSettings::Current().ads.secondNetworkInitFails;
    MainThreadQueue::Get().PostDelayed(0.1f, _life.Watch(), [this, done, fails] {
        if (fails) {
            // An empty optional is how failure is reported; _initialized stays as it was.
            if (done) done(std::nullopt);
            return;
        }
        _initialized = true;
        InitializationStatus st;
        st.adapters["LocalTestNetwork"] = {"Ready", "Local stand-in"};
        if (done) done(st);
    });
}

// Uses find rather than operator[], which would add an entry and could not be used in a const
// method.
int LocalSecondAdSdk::loadRequests(const std::string& format) const {
    auto it = _loadRequests.find(format);
    return it == _loadRequests.end() ? 0 : it->second;
}

void LocalSecondAdSdk::Load(const std::string& format, const std::string& unit, FullScreenLoadCallback done) {
    // Counted whether or not the load fills. A scripted throw happens in the caller before this
    // point, so it is not counted.
    ++_loadRequests[format];
    MainThreadQueue::Get().PostDelayed(ServicesSettings::Current().ads.loadDelaySeconds, _life.Watch(),
                                       [format, unit, done] {
                                           if (!done) return;
                                           // Whether the ad fills is decided here, after the
                                           // delay, not when the load was requested. Without a
                                           // call-back LoadFills is not asked at all.
                                           if (AdScript::LoadFills(format))
                                               done(std::make_shared<LocalFullScreenAd>(format, unit), std::nullopt);
                                           else
                                               done(nullptr, AdError{3, "No fill."});
                                       });
}

void LocalSecondAdSdk::LoadInterstitialAd(const std::string& unit, const AdRequest&, FullScreenLoadCallback done) {
    ThrowIfScripted("SecondNetwork.LoadInterstitialAd");
    Load("interstitial", unit, std::move(done));
}
void LocalSecondAdSdk::LoadRewardedAd(const std::string& unit, const AdRequest&, FullScreenLoadCallback done) {
    ThrowIfScripted("SecondNetwork.LoadRewardedAd");
    Load("rewarded", unit, std::move(done));
}
void LocalSecondAdSdk::LoadAppOpenAd(const std::string& unit, const AdRequest&, FullScreenLoadCallback done) {
    ThrowIfScripted("SecondNetwork.LoadAppOpenAd");
    Load("appopen", unit, std::move(done));
}

std::shared_ptr<BannerView> LocalSecondAdSdk::CreateBannerView(const std::string& unit, AdSize size, AdPosition position) {
    ThrowIfScripted("SecondNetwork.CreateBannerView");
    return std::make_shared<LocalBannerView>(unit, size, position);
}

void LocalSecondAdSdk::LoadNativeAd(const std::string&,
                                    std::function<void(std::shared_ptr<NativeAd>, std::optional<AdError>)> done) {
    ThrowIfScripted("SecondNetwork.LoadNativeAd");
    ++_loadRequests["native"];
    MainThreadQueue::Get().PostDelayed(ServicesSettings::Current().ads.loadDelaySeconds, _life.Watch(), [done] {
        if (!done) return;
        if (AdScript::LoadFills("native"))
            done(std::make_shared<LocalNativeAd>(), std::nullopt);
        else
            done(nullptr, AdError{3, "No fill."});
    });
}

void LocalSecondAdSdk::OpenAdInspector(std::function<void(std::optional<AdError>)> done) {
    ThrowIfScripted("SecondNetwork.OpenAdInspector");
    // Needs no lifeline guard: the lambda holds only done, not this, so it may run after the
    // object is gone.
    MainThreadQueue::Get().Post([done] {
        if (done) done(AdError{0, "The ad inspector is not available in the local stand-in."});
    });
}

}  // namespace sdk
