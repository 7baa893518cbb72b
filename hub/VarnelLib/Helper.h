#pragma once

namespace Varnel {

class Helper {
public:
    // Whether any current touch lies over a UI element.
    static bool CheckTouchUI();
};

}  // namespace Varnel
