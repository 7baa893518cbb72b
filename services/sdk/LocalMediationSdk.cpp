/*
 * Simulates an ad mediation service inside the process. Load makes a full-screen unit ready
 * through a delayed task on MainThreadQueue, and Show uses that readiness up and hands a
 * placeholder to PlaceholderAdPresenter, whose callbacks report the reward and the closing. Banner
 * and MREC each live in a single AdView, which SyncBox copies to the presenter after a change.
 * Loads and creates do nothing until the task posted by InitializeSdk has run. AdScript decides
 * fills and display failures, while ServicesSettings supplies delays, revenue and screen density.
 */
#include "services/sdk/LocalMediationSdk.h"

#include "engine/core/Debug.h"
#include "services/sdk/AdScript.h"
#include "services/sdk/PlaceholderAdPresenter.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ScreenMetrics.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

namespace {
// Sizes are in dp, the unit PositionDp works in. The same constant must go to PositionDp and
// SyncBox, or a box aligned to the right or bottom would miss the screen edge.
const engine::Vector2 kMrecDp{300, 250};
const engine::Vector2 kBannerDp{320, 50};
}  // namespace

void LocalMediationSdk::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>&) {
    ThrowIfScripted("Mediation.SetTestDeviceAdvertisingIdentifiers");
}

void LocalMediationSdk::SetUserId(const std::string&) { ThrowIfScripted("Mediation.SetUserId"); }

// Initialisation completes only when the queued task runs, so a load issued right after this call
// is still ignored. Callers should wait for OnSdkInitializedEvent.
void LocalMediationSdk::InitializeSdk() {
    ThrowIfScripted("Mediation.InitializeSdk");
    ++_initializeCalls;
    // Like the real SDK, every initialisation request answers with the event.
    MainThreadQueue::Get().PostDelayed(0.1f, _life.Watch(), [this] {
        // The flag is set before the event so that a handler can start loading from inside it.
        _initialized = true;
        OnSdkInitializedEvent.Raise();
    });
}

// Uses find rather than operator[] because the method is const and a query should not create an
// entry; a format with no requests yet gives 0.
int LocalMediationSdk::loadRequests(const std::string& format) const {
    auto it = _loadRequests.find(format);
    return it == _loadRequests.end() ? 0 : it->second;
}

// Revenue is read from the settings at each call, so the infos for loading and showing the same ad
// can differ if the setting changes in between.
MaxAdInfo LocalMediationSdk::Info(const std::string& format, const std::string& unit, const std::string& placement) const {
    MaxAdInfo i;
    i.adUnitIdentifier = unit;
    i.adFormat = format;
    i.networkName = "LocalTestNetwork";
    i.networkPlacement = "local_" + format;
    i.placement = placement;
    i.revenue = ServicesSettings::Current().ads.revenue;
    return i;
}

// Starts a load that ends in either OnAdLoadedEvent or OnAdLoadFailedEvent. The events reference
// is kept until the delayed task runs, so it must belong to this object, as Interstitial and
// Rewarded do.
void LocalMediationSdk::Load(const std::string& format, const std::string& unit, MaxFullScreenEvents& events) {
    // Before initialisation the request is dropped without an event and without being counted.
    if (!_initialized) return;
    auto& u = _units[format + ":" + unit];
    // One ad per unit: a repeat request while one is loading, ready or on screen is ignored and
    // not counted. After a failed fill all three flags are false, so the unit can be requested
    // again.
    if (u.loading || u.ready || u.showing) return;
    u.loading = true;
    ++_loadRequests[format];
    MainThreadQueue::Get().PostDelayed(ServicesSettings::Current().ads.loadDelaySeconds, _life.Watch(),
                                       [this, format, unit, &events] {
                                           // The entry is looked up again by key because the task
                                           // runs after the local reference has gone out of scope.
                                           auto& u2 = _units[format + ":" + unit];
                                           u2.loading = false;
                                           if (AdScript::LoadFills(format)) {
                                               // State changes before the event is raised, so a
                                               // handler that asks whether the ad is ready, or
                                               // shows it at once, sees the loaded ad.
                                               u2.ready = true;
                                               events.OnAdLoadedEvent.Raise(unit, Info(format, unit));
                                           } else {
                                               events.OnAdLoadFailedEvent.Raise(unit, MaxErrorInfo{204, "No fill"});
                                           }
                                       });
}

// Uses up a ready unit and tries to put its placeholder on screen. Failures are reported through
// OnAdDisplayFailedEvent, not to the caller directly.
void LocalMediationSdk::Show(const std::string& format, const std::string& unit, const std::string& placement,
                             MaxFullScreenEvents& events, bool rewarded) {
    // A reference into a std::map stays valid when other entries are added, so u can still be used
    // after the presenter call below.
    auto& u = _units[format + ":" + unit];
    auto info = Info(format, unit, placement);
    // Queues the failure event with zero delay so that it is not raised inside Show. Unit, info
    // and message are copied because the task outlives this call.
    auto fail = [this, &events, unit, info](int code, std::string msg) {
        MainThreadQueue::Get().PostDelayed(0.0f, _life.Watch(), [&events, unit, info, code, msg] {
            events.OnAdDisplayFailedEvent.Raise(unit, MaxErrorInfo{code, msg}, info);
        });
    };
    if (!u.ready) {
        fail(-24, "Ad not ready");
        return;
    }
    // Readiness is spent before the scripted failure is tested, so a scripted failure costs the ad
    // and a new load is needed.
    u.ready = false;
    if (AdScript::ShowFails(format)) {
        fail(-23, "Scripted display failure");
        return;
    }
    PlaceholderAdPresenter::FullScreen ad;
    ad.network = "Mediation";
    ad.format = format;
    ad.placement = placement;
    ad.seconds = ServicesSettings::Current().ads.showSeconds;
    ad.autoClose = ServicesSettings::Current().ads.autoClose;
    // The presenter holds the callbacks below and is not owned by this object, so each one checks
    // this watch before touching a member or an event.
    std::weak_ptr<void> alive = _life.Watch();
    // The reward hangs on the end of the countdown, separately from closing. Interstitials leave
    // the callback unset and so can never raise a reward.
    if (rewarded)
        ad.onCountdownEnd = [alive, &events, unit, info] {
            if (!alive.expired()) events.OnAdReceivedRewardEvent.Raise(unit, MaxReward{"coins", 1}, info);
        };
    ad.onClosed = [this, alive, &events, unit, info, format] {
        if (alive.expired()) return;
        // Clearing the flag before the event lets a handler for the hidden ad load the next one
        // immediately; otherwise Load would ignore the request.
        _units[format + ":" + unit].showing = false;
        events.OnAdHiddenEvent.Raise(unit, info);
    };
    // If the presenter refuses, the ad was not used: readiness is restored, so the same unit can
    // be shown later without another load.
    if (!PlaceholderAdPresenter::Get().ShowFullScreen(std::move(ad))) {
        u.ready = true;
        fail(-23, "Another ad is on screen");
        return;
    }
    // Set only once the presenter has accepted the ad. It blocks Load for this unit until onClosed
    // clears it.
    u.showing = true;
    // Displayed is raised before revenue, both from one task, so no other queued task can come
    // between them.
    MainThreadQueue::Get().PostDelayed(0.0f, _life.Watch(), [&events, unit, info] {
        events.OnAdDisplayedEvent.Raise(unit, info);
        events.OnAdRevenuePaidEvent.Raise(unit, info);
    });
}

void LocalMediationSdk::LoadInterstitial(const std::string& unit) {
    ThrowIfScripted("Mediation.LoadInterstitial");
    Load("interstitial", unit, Interstitial);
}
// The "interstitial:" prefix must match the format string passed to Load and Show, which build the
// same key. A unit never requested gives false.
bool LocalMediationSdk::IsInterstitialReady(const std::string& unit) const {
    ThrowIfScripted("Mediation.IsInterstitialReady");
    auto it = _units.find("interstitial:" + unit);
    return it != _units.end() && it->second.ready;
}
void LocalMediationSdk::ShowInterstitial(const std::string& unit, const std::string& placement) {
    ThrowIfScripted("Mediation.ShowInterstitial");
    Show("interstitial", unit, placement, Interstitial, false);
}
void LocalMediationSdk::LoadRewardedAd(const std::string& unit) {
    ThrowIfScripted("Mediation.LoadRewardedAd");
    Load("rewarded", unit, Rewarded);
}
// Same lookup as for interstitials under the "rewarded:" prefix, so the same unit id can be used
// in both formats without a clash.
bool LocalMediationSdk::IsRewardedAdReady(const std::string& unit) const {
    ThrowIfScripted("Mediation.IsRewardedAdReady");
    auto it = _units.find("rewarded:" + unit);
    return it != _units.end() && it->second.ready;
}
void LocalMediationSdk::ShowRewardedAd(const std::string& unit, const std::string& placement) {
    ThrowIfScripted("Mediation.ShowRewardedAd");
    Show("rewarded", unit, placement, Rewarded, true);
}

// Returns the top-left corner of a box in dp, with y growing downwards. For a 1080 x 1920 px
// screen at density 2 the screen is 540 x 960 dp, so a 300 x 250 box at BottomCenter starts at x =
// (540 - 300) / 2 = 120 and y = 960 - 250 = 710.
engine::Vector2 LocalMediationSdk::PositionDp(AdViewPosition p, engine::Vector2 sizeDp) {
    float d = ServicesSettings::Current().ads.screenDensity;
    float w = static_cast<float>(ScreenMetrics::WidthPx()) / d, h = static_cast<float>(ScreenMetrics::HeightPx()) / d;
    float x = (w - sizeDp.x) * 0.5f, y = (h - sizeDp.y) * 0.5f;
    switch (p) {
        case AdViewPosition::TopLeft: return {0, 0};
        case AdViewPosition::TopCenter: return {x, 0};
        case AdViewPosition::TopRight: return {w - sizeDp.x, 0};
        case AdViewPosition::Centered: return {x, y};
        case AdViewPosition::CenterLeft: return {0, y};
        case AdViewPosition::CenterRight: return {w - sizeDp.x, y};
        case AdViewPosition::BottomLeft: return {0, h - sizeDp.y};
        case AdViewPosition::BottomCenter: return {x, h - sizeDp.y};
        case AdViewPosition::BottomRight: return {w - sizeDp.x, h - sizeDp.y};
    }
    // Reached only for a value outside the listed enumerators, which is then centred.
    return {x, y};
}

// Pushes the whole state of a view to the presenter. The box name comes from id, so the same id
// must be used each time for one view.
void LocalMediationSdk::SyncBox(const char* id, const AdView& v, engine::Vector2 sizeDp) {
    PlaceholderAdPresenter::Box b;
    b.label = std::string(id) == "mrec" ? "MREC" : "BANNER";
    b.positionDp = v.positionDp;
    b.sizeDp = sizeDp;
    // Shown and loaded may become true in either order; the box appears when the second one does.
    // Showing before the load finishes is therefore fine.
    b.visible = v.shown && v.loaded;
    PlaceholderAdPresenter::Get().SetBox(std::string("mediation_") + id, b);
}

// Extras, background colour and width are not used. Before initialisation the call leaves no trace
// and raises no event.
void LocalMediationSdk::CreateBanner(const std::string& unit, BannerPosition position,
                                     const std::map<std::string, std::string>&, engine::Color, float) {
    ThrowIfScripted("Mediation.CreateBanner");
    if (!_initialized) return;
    _banner.unit = unit;
    _banner.created = true;
    _banner.positionDp = PositionDp(position, kBannerDp);
    ++_banner.creates;
    ++_loadRequests["banner"];
    // The task captures the unit by value, so the event names the unit of the request that started
    // it even if _banner.unit has been replaced since.
    MainThreadQueue::Get().PostDelayed(ServicesSettings::Current().ads.loadDelaySeconds, _life.Watch(), [this, unit] {
        if (AdScript::LoadFills("banner")) {
            _banner.loaded = true;
            SyncBox("banner", _banner, kBannerDp);
            Banner.OnAdLoadedEvent.Raise(unit, Info("banner", unit));
        } else {
            Banner.OnAdLoadFailedEvent.Raise(unit, MaxErrorInfo{204, "No fill"});
        }
    });
}
// The unit argument is ignored because there is a single banner. The flag is kept even if the
// banner has not been created or loaded yet.
void LocalMediationSdk::ShowBanner(const std::string&) {
    ThrowIfScripted("Mediation.ShowBanner");
    _banner.shown = true;
    SyncBox("banner", _banner, kBannerDp);
}
void LocalMediationSdk::HideBanner(const std::string&) {
    ThrowIfScripted("Mediation.HideBanner");
    _banner.shown = false;
    SyncBox("banner", _banner, kBannerDp);
}
void LocalMediationSdk::UpdateBannerPosition(const std::string&, BannerPosition position) {
    ThrowIfScripted("Mediation.UpdateBannerPosition");
    _banner.positionDp = PositionDp(position, kBannerDp);
    SyncBox("banner", _banner, kBannerDp);
}

// Creating again reuses the one MREC and keeps its shown flag, so a view that was already shown
// reappears by itself once the new load fills.
void LocalMediationSdk::CreateMRec(const std::string& unit, AdViewPosition position) {
    ThrowIfScripted("Mediation.CreateMRec");
    if (!_initialized) return;
    _mrec.unit = unit;
    _mrec.created = true;
    _mrec.loaded = false;
    _mrec.positionDp = PositionDp(position, kMrecDp);
    ++_mrec.creates;
    ++_loadRequests["mrec"];
    // With loaded just reset, this hides the box of an earlier MREC until the new one has filled.
    SyncBox("mrec", _mrec, kMrecDp);
    MainThreadQueue::Get().PostDelayed(ServicesSettings::Current().ads.loadDelaySeconds, _life.Watch(), [this, unit] {
        if (AdScript::LoadFills("mrec")) {
            _mrec.loaded = true;
            SyncBox("mrec", _mrec, kMrecDp);
            MRec.OnAdLoadedEvent.Raise(unit, Info("mrec", unit));
            // Revenue is paid at load only if the MREC is already showing. If it is hidden,
            // ShowMRec pays when it is shown.
            if (_mrec.shown) MRec.OnAdRevenuePaidEvent.Raise(unit, Info("mrec", unit));
        } else {
            MRec.OnAdLoadFailedEvent.Raise(unit, MaxErrorInfo{204, "No fill"});
        }
    });
}
// Revenue is raised only on the change from hidden to shown with a loaded ad. Two calls in a row
// pay once, while show, hide, show pays twice.
void LocalMediationSdk::ShowMRec(const std::string& unit) {
    ThrowIfScripted("Mediation.ShowMRec");
    // The old value has to be read before the flag is set, or the change could not be detected.
    bool was = _mrec.shown;
    _mrec.shown = true;
    SyncBox("mrec", _mrec, kMrecDp);
    if (!was && _mrec.loaded)
        MainThreadQueue::Get().PostDelayed(0.0f, _life.Watch(),
                                           [this, unit] { MRec.OnAdRevenuePaidEvent.Raise(unit, Info("mrec", unit)); });
}
void LocalMediationSdk::HideMRec(const std::string&) {
    ThrowIfScripted("Mediation.HideMRec");
    _mrec.shown = false;
    SyncBox("mrec", _mrec, kMrecDp);
}
void LocalMediationSdk::UpdateMRecPosition(const std::string&, AdViewPosition position) {
    ThrowIfScripted("Mediation.UpdateMRecPosition");
    _mrec.positionDp = PositionDp(position, kMrecDp);
    SyncBox("mrec", _mrec, kMrecDp);
}
// Takes the top-left corner directly in dp, without clamping it to the screen.
void LocalMediationSdk::UpdateMRecPosition(const std::string&, float xDp, float yDp) {
    ThrowIfScripted("Mediation.UpdateMRecPosition");
    _mrec.positionDp = {xDp, yDp};
    SyncBox("mrec", _mrec, kMrecDp);
}
float LocalMediationSdk::GetScreenDensity() const {
    ThrowIfScripted("Mediation.GetScreenDensity");
    return ServicesSettings::Current().ads.screenDensity;
}

}  // namespace sdk
