#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A placeholder the scenes carry with its two fields; it does nothing.
class ScreenShootHelper : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("ScreenShootHelper")
    std::string _path;
    engine::Ref<engine::GameObject> _obj;
};
