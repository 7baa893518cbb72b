#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

// A data asset: a named object that lives for the whole run, read from JSON
// (Resources) or created by code and registered by name (channels).
class Asset : public Object {
public:
    ENGINE_TYPE_NAME("Asset")
    // Reads the asset's fields from its JSON file; unknown fields are ignored.
    virtual void Read(const nlohmann::json&) {}
};

}  // namespace engine
