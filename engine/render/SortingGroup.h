#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

// Draws every 2D renderer below this object as one unit: the group sorts among
// other renderers by its own layer and order, its members sort among themselves.
class SortingGroup : public Behaviour {
public:
    ENGINE_TYPE_NAME("SortingGroup")
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void set_sortingLayerName(const std::string& name) { _sortingLayerName = name; }
    int sortingLayerValue() const;
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _sortingLayerName = "Default";
};

}  // namespace engine
