/*
 * Declares a mediation service that keeps all of its state in memory. Full-screen formats share
 * Load and Show, which work on a map of units and raise events on the set passed in. Banner and
 * MREC have one AdView each, so creating another replaces the unit in place. Delayed work is tied
 * to the object through its lifeline.
 */
#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "services/sdk/IMediationSdk.h"
#include "services/sdk/MainThreadQueue.h"

namespace sdk {

// The mediation network's local stand-in: units load after the configured delay
// with the configured fill rate or scripted failures; full-screen ads show as
// placeholder ads; MREC and banner are framed boxes. Every event is raised from
// the main-thread queue, never inside the call that caused it.
class LocalMediationSdk : public IMediationSdk {
public:
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override;
    void SetUserId(const std::string& id) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }

    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit, const std::string& placement) override;
    void LoadRewardedAd(const std::string& unit) override;
    bool IsRewardedAdReady(const std::string& unit) const override;
    void ShowRewardedAd(const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, BannerPosition position, const std::map<std::string, std::string>& extras,
                      engine::Color background, float width) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void UpdateBannerPosition(const std::string& unit, BannerPosition position) override;

    void CreateMRec(const std::string& unit, AdViewPosition position) override;
    void ShowMRec(const std::string& unit) override;
    void HideMRec(const std::string& unit) override;
    void UpdateMRecPosition(const std::string& unit, AdViewPosition position) override;
    void UpdateMRecPosition(const std::string& unit, float xDp, float yDp) override;
    float GetScreenDensity() const override;

    // Inspection for tests and the placeholder drawing.
    int initializeCalls() const { return _initializeCalls; }
    // Counts accepted requests, whether or not they fill. Keys are "interstitial", "rewarded",
    // "banner" and "mrec".
    int loadRequests(const std::string& format) const;
    bool mrecShown() const { return _mrec.shown; }
    engine::Vector2 mrecPositionDp() const { return _mrec.positionDp; }
    bool mrecLoaded() const { return _mrec.loaded; }
    int mrecCreates() const { return _mrec.creates; }

private:
    // At most one flag is true. A unit goes from loading to ready to showing and back to all
    // false; a failed fill returns it there directly.
    struct FullScreenUnit {
        bool loading = false, ready = false, showing = false;
    };
    // Loaded and shown are independent: one follows the fill, the other the show and hide calls.
    struct AdView {
        std::string unit;
        bool created = false, loaded = false, shown = false;
        engine::Vector2 positionDp{0, 0};
        int creates = 0;
    };
    void Load(const std::string& format, const std::string& unit, MaxFullScreenEvents& events);
    void Show(const std::string& format, const std::string& unit, const std::string& placement,
              MaxFullScreenEvents& events, bool rewarded);
    // Placement stays empty for load events and for banner and MREC, which have no placement.
    MaxAdInfo Info(const std::string& format, const std::string& unit, const std::string& placement = "") const;
    // Call after any change to position, shown or loaded; the presenter is given a copy of the
    // values, not the view.
    void SyncBox(const char* id, const AdView& v, engine::Vector2 sizeDp);
    // Computed from the screen size at the time of the call, so the stored position does not
    // follow a later resize.
    static engine::Vector2 PositionDp(AdViewPosition p, engine::Vector2 sizeDp);

    // Never returns to false once set.
    bool _initialized = false;
    int _initializeCalls = 0;
    // An entry is created with all flags false when Load or Show first uses a unit.
    std::map<std::string, FullScreenUnit> _units;  // "format:unit"
    std::map<std::string, int> _loadRequests;
    AdView _mrec, _banner;
    // Declared last and therefore destroyed first, so watches expire before the state that delayed
    // tasks use is gone.
    Lifeline _life;
};

}  // namespace sdk
