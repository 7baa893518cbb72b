#include "framework/Utils/PointerOverUI.h"

// No UI event system yet: nothing is over the UI.
bool IsPointerOverUI(int) { return false; }
