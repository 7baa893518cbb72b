#pragma once
#include <string>

#include "framework/SceneManagement/SerializableSO.h"

// A data asset with an editor note.
class DescriptionBaseSO : public SerializableSO {
public:
    ENGINE_TYPE_NAME("DescriptionBaseSO")
    std::string description;
};
