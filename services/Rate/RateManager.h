#pragma once
#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Multicast.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/Manager/Singleton.h"
#include "services/sdk/IReviewSdk.h"

namespace Orvane::Rate {

// The rate-me popup: asked once per install after the first result of a play.
// Five stars start the store's in-app review, fewer open a feedback panel. The
// check that may show it is also what first lets interstitials show.
class RateManager : public Singleton<RateManager> {
public:
    ENGINE_TYPE_NAME("Orvane.Rate.RateManager")
    static constexpr const char* KeyIsRated = "RateManager_IsRated";
    static constexpr const char* KeyIsCallShowRate = "RateManager_IsCallShowRate";
    static inline engine::Multicast<> OnHide;

    // Editor references.
    std::vector<engine::Ref<engine::GameObject>> starsOn;
    engine::Ref<engine::RectTransform> starRow;
    engine::Ref<engine::GameObject> feedbackObj;
    engine::Ref<engine::GameObject> titleObject;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Transform> topPoint;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> btnBackdrop;
    engine::Ref<engine::GameObject> objSubmitGray;
    engine::Ref<engine::GameObject> objSubmitGreen;
    float effectTime = 0.2f;
    engine::TweenPtr sequence1, sequence2;
    bool showFB = false;
    float panelHeight = 852.0f;

    bool IsShow() const { return _isShow; }
    static bool IsRated();
    static void SetIsRated(bool value);
    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool value);
    // True while a registered popup is on screen.
    static bool IsShowing();

    void CheckShowRate();
    void ShowPopup();
    void OnStarClick(int value);
    void HidePopup();
    bool ShowPopupWithLevelCondition(int curLevel, int intervalLevelShow);

    bool HasPreparedReview() const { return static_cast<bool>(_playReviewInfo); }

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void ShowFeedback();
    void RateAndReview();
    void OpenStorePage();
    // What a review call-back hands back; shared so that a routine stopped early
    // leaves the late call-back nothing dangling to write to.
    struct ReviewWait {
        bool done = false;
        bool ok = false;
        std::shared_ptr<sdk::ReviewInfo> info;
    };
    std::shared_ptr<ReviewWait> RequestReview(bool forced);
    engine::Routine IE_PrepareReview();
    engine::Routine IE_LaunchReview();

    sdk::IReviewSdk* _reviewManager = nullptr;
    std::shared_ptr<sdk::ReviewInfo> _playReviewInfo;
    engine::Coroutine _coroutine;
    bool _isShow = false;
};

}  // namespace Orvane::Rate
