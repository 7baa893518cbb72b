#pragma once
#include <string>

#include "engine/assets/Asset.h"

// Base data asset of most event channels. The description is an editor note.
class EventChannelBaseSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("EventChannelBaseSO")
    std::string description;
};
