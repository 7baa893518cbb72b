#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// The bottom ad zone of the hub and menus: alternates the MREC (bottom centre)
// with the native banner on the remote cycle, or shows the native banner alone.
class MrecBannerController : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MrecBannerController")
    static inline engine::Ref<MrecBannerController> I;

    engine::Ref<engine::GameObject> _mrecBannerZone;
    engine::Ref<engine::RectTransform> _mrecBannerRect;
    engine::Ref<engine::RectTransform> _canvasRect;

    void ShowBanner();
    void ShowSmallBanner();
    void HideBanner();
    void CollapseOnClick();

    bool IsShow() const { return _isShow; }
    bool IsBottomMrecShown() const { return _bottomMrecShown; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine IE_Cycle();
    void OnShowMREC();
    void OnLoadingOverlay(bool on);
    void SetZone(bool on);
    void ShowNative();
    void HideNative();
    void HideBottomMrec();

    bool _isShow = false;
    // The MREC is on screen at the bottom (not the panel MREC).
    bool _bottomMrecShown = false;
};
