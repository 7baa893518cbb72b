#pragma once
#include "hub/SceneKits/SOVariable.h"

namespace Varnel {

// A shared float that announces every write.
class SOFloatVariable : public SOVariable<float> {
public:
    ENGINE_TYPE_NAME("Varnel.SOFloatVariable")
};

}  // namespace Varnel
