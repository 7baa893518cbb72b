/*
 * Computes the dialog's rectangles from the screen size and tests taps against the buttons. The
 * card is built from the bottom up, and the message gets the height left over.
 */
#include "engine/device/SystemDialogLayout.h"

#include <algorithm>

namespace engine {

SystemDialogLayout SystemDialogLayout::For(Vector2 screen) {
    SystemDialogLayout l;
    // A 1000-pixel screen gives an 820-pixel card; from about 1098 pixels the width stays at 900.
    float w = std::min(screen.x * 0.82f, 900.0f);
    float unit = w / 880.0f;  // sizes below are for a 880-pixel card
    float h = 560.0f * unit;
    l.card = Rect(screen.x * 0.5f - w * 0.5f, screen.y * 0.5f - h * 0.5f, w, h);
    float pad = 40.0f * unit, buttonH = 110.0f * unit, gap = 16.0f * unit;
    l.deny = Rect(l.card.x + pad, l.card.y + pad, w - 2 * pad, buttonH);
    l.allow = Rect(l.deny.x, l.deny.yMax() + gap, l.deny.width, buttonH);
    l.message = Rect::MinMax(l.card.x + pad, l.allow.yMax() + pad, l.card.xMax() - pad, l.card.yMax() - pad);
    return l;
}

SystemDialogLayout::Hit SystemDialogLayout::HitTest(Vector2 p) const {
    if (allow.Contains(p)) return Hit::Allow;
    if (deny.Contains(p)) return Hit::Deny;
    return Hit::None;
}

}  // namespace engine
