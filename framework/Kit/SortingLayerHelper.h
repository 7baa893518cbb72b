#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// Puts every sprite renderer under it on one sorting layer, or logs their layers.
class SortingLayerHelper : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("SortingLayerHelper")
    std::string _sortingLayerName = "Default";

    void SetLayer();
    void GetLayer();
};
