#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Multicast.h"
#include "engine/events/WiredEvent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/UI/IShowHide.h"
#include "framework/UI/UIElementAnim.h"

// A full-screen panel. It stays active; showing and hiding go through its canvas
// group (opacity, input) and the canvases under it, with element animations.
// Its timers run in game time and die with the panel.
class PanelBase : public engine::Behaviour, public IShowHide {
public:
    ENGINE_TYPE_NAME("PanelBase")
    std::vector<engine::Ref<UIElementAnim>> _uiAnimElements;
    engine::WiredEvent<> _onShow;
    engine::WiredEvent<> _onHide;
    // Least time between Hide and the panel becoming invisible.
    float _timeDelayHide = 0.0f;

    static inline engine::Multicast<> OnEventShow;
    static inline engine::Multicast<> OnEventHide;

    bool IsShow() const { return _isShow; }
    void Show(std::function<void()> callBack = {}) override;
    void Hide(std::function<void()> callBack = {}) override;

protected:
    void Awake() override { OnCreate(); }
    void OnDestroy() override { OnDestroyed(); }
    virtual void OnCreate();
    virtual void OnDestroyed();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<engine::Canvas>> _canvases;

private:
    void SetVisible(bool visible);
    float LongestAnimation() const;

    bool _isShow = false;
    engine::TweenPtr _showTimer;
    std::vector<engine::TweenPtr> _hideTimers;
};
