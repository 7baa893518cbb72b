#pragma once
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

// Where the permission dialog sits on a screen of the given size (pixels, origin
// bottom left): a card in the middle with the question and, below it, Allow over Deny.
struct SystemDialogLayout {
    enum class Hit { None, Allow, Deny };

    Rect card, message, allow, deny;

    static SystemDialogLayout For(Vector2 screen);
    Hit HitTest(Vector2 p) const;
};

}  // namespace engine
