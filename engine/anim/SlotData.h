#pragma once
#include <string>

#include "engine/core/Color.h"

namespace engine {

// A place for one sprite part on a bone, in draw order, with its setup attachment and colour.
struct SlotData {
    std::string name;
    std::string bone;
    std::string attachment;  // "" for none
    Color color = Color::white();
};

}  // namespace engine
