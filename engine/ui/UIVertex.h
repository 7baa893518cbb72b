#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// One corner of UI geometry: screen position (pixels, origin bottom left), tint and texture coordinate.
struct UIVertex {
    Vector2 position{0, 0};
    Color color = Color::white();
    Vector2 uv{0, 0};
};

}  // namespace engine
