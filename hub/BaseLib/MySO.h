#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace MyLib {

// Base of the hub's and the mini-games' data assets: a generated name.
class MySO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("MyLib.MySO")
    std::string Name;

    virtual void Reset() {}
    // Subclasses compute Name from their content, then call the base.
    virtual void RenameSO() {}
    void SaveSO(const std::string&) {}
};

}  // namespace MyLib
