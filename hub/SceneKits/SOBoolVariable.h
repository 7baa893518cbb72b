#pragma once
#include "hub/SceneKits/SOVariable.h"

namespace Varnel {

// A shared bool that announces every write.
class SOBoolVariable : public SOVariable<bool> {
public:
    ENGINE_TYPE_NAME("Varnel.SOBoolVariable")
};

}  // namespace Varnel
