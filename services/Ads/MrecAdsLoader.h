#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/BaseClasses/ServiceHooks.h"
#include "framework/Manager/Singleton.h"
#include "framework/UI/PanelBase.h"

// Places the one mediation MREC over panels and popups, near the bottom of the
// safe area; keeps it off while a listed panel or the rate-me popup shows.
class MrecAdsLoader : public Singleton<MrecAdsLoader>, public IMrecAdsLoader {
public:
    ENGINE_TYPE_NAME("MrecAdsLoader")
    std::vector<engine::Ref<PanelBase>> _panelNotShows;

    bool IsMrecShowed() const { return _isMrecShow; }
    void ShowMREC(bool isForce) override;
    void HideMREC() override;
    void ShowMRECIgnoreCheck();
    bool CanShowMREC(const PanelBase* panel) const;
    bool IsShowingMREC() override { return _isMrecShow; }

    engine::Vector2 MrecPosition() const { return _mrecPosition; }
    bool IgnoreCheck() const { return _ignoreCheck; }

protected:
    void OnCreate() override;
    void OnDestroyed() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanShow() const;
    void OnPanelEvent();
    void OnLoadingOverlay(bool on);

    engine::Vector2 _mrecPosition{0, 0};
    bool _isMrecShow = false;
    bool _ignoreCheck = false;
};
