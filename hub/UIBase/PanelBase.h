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

// The hub's panels and popups stand on this small base until the framework's
// panel registry is in the build; it keeps the same operations.
namespace hubui {

// A full-screen panel, shown and hidden through its canvas group.
class PanelBase : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("PanelBase")
    engine::WiredEvent<> _onShow;
    engine::WiredEvent<> _onHide;
    float _timeDelayHide = 0.0f;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    static inline engine::Multicast<> OnEventShow;
    static inline engine::Multicast<> OnEventHide;

    bool IsShow() const { return _isShow; }
    virtual void Show(std::function<void()> callBack = {});
    virtual void Hide(std::function<void()> callBack = {});

protected:
    void Awake() override { OnCreate(); }
    void OnDestroy() override { OnDestroyed(); }
    virtual void OnCreate();
    virtual void OnDestroyed() {}

private:
    void SetVisible(bool visible);
    bool _isShow = false;
    engine::TweenPtr _timer;
};

}  // namespace hubui
