#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Events/BoolEventChannelSO.h"

// The camera toggle of the gameplay screen.
class UIButtonCamera : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UIButtonCamera")
    engine::Ref<BoolEventChannelSO> onWebCamChanged;  // true = camera off
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    std::shared_ptr<engine::Sprite> sprOn, sprOff;
    engine::WiredEvent<> OnClicked;

    // What adding the component in a scene builder runs: takes the button on the object.
    void OnEditorReset() { button.Reset(GetComponent<engine::Button>()); }
    // The argument is the camera-off flag.
    void UpdateStatusUI(bool cameraOff);
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
