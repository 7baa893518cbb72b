#pragma once

namespace MyLib {

// Whether the primary pointer lies over a UI element on the layer named "UI".
class UIFocus {
public:
    static bool CheckFocus();
};

}  // namespace MyLib
