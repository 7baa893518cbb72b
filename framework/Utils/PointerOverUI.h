#pragma once

// Whether the given finger (or the mouse, -1) lies over a UI element of the event system.
bool IsPointerOverUI(int fingerId);
