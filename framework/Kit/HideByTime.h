#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// Show() activates the object and hides it again _timeDelayHide seconds after the last Show.
class HideByTime : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("HideByTime")
    float _timeDelayHide = 1.0f;

    void Show() {
        CancelInvoke("Hide");
        gameObject()->SetActive(true);
        Invoke("Hide", _timeDelayHide, [this] { gameObject()->SetActive(false); });
    }
};
