#pragma once
#include "hub/SceneKits/SOVariable.h"

namespace Varnel {

// A shared int that announces every write; ++ writes value + 1.
class SOIntVariable : public SOVariable<int> {
public:
    ENGINE_TYPE_NAME("Varnel.SOIntVariable")

    SOIntVariable& operator++() {
        set_Value(_value + 1);
        return *this;
    }
};

}  // namespace Varnel
