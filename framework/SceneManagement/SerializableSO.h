#pragma once
#include <string>

#include "engine/assets/Asset.h"

// A data asset with an identifier kept by the editor.
class SerializableSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("SerializableSO")
    std::string _guid;
    const std::string& Guid() const { return _guid; }
};
