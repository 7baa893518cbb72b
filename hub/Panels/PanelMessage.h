#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/UI/PanelBase.h"

// A short toast: the message pops in, stays a moment and the panel hides again.
class PanelMessage : public PanelBase {
public:
    ENGINE_TYPE_NAME("PanelMessage")
    engine::Ref<engine::Text> _messageText;
    float _showSeconds = 1.5f;  // real time

    void ShowMessage(const std::string& msg, engine::Color color);
    // The end of the show animation.
    void OnHide();

private:
    engine::TweenPtr _pending;
};
