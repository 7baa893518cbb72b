#pragma once
#include "engine/core/Behaviour.h"

// A placeholder the scenes carry; it does nothing.
class FPSDisplay : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("FPSDisplay")
};
