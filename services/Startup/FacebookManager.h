#pragma once
#include "engine/core/Behaviour.h"

// Reports an app activation to the social-network SDK.
class FacebookManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("FacebookManager")

protected:
    void Awake() override;
};
