#pragma once
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/persist/DateTime.h"
#include "services/sdk/ISecondAdSdk.h"

// The second network's app-open ad: one loaded ad, fresh for four hours.
class AdmobAOAManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AdmobAOAManager")
    static inline engine::Ref<AdmobAOAManager> I;
    static constexpr double TIMEOUT_HOURS = 4.0;

    void LoadAd();
    bool IsReadyToShow() const;
    void ShowAd();

    bool HasAd() const { return static_cast<bool>(_appOpenAd); }
    // Tests age the held ad.
    void SetExpireTime(engine::DateTime t) { _expireTime = t; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Register(const std::shared_ptr<sdk::FullScreenAd>& ad);
    std::optional<engine::DateTime> _expireTime;
    std::shared_ptr<sdk::FullScreenAd> _appOpenAd;
};
