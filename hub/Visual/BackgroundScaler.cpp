/*
 * Sizes a background sprite once, at creation, from the main camera and the sprite's own bounds.
 * Without a camera, a renderer or a positive size the scale stays untouched.
 */
#include "engine/core/GameObject.h"
#include "hub/Visual/BackgroundScaler.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

void BackgroundScaler::OnCreate() {
    GameBehaviour::OnCreate();
    auto* cam = engine::Camera::main();
    auto* sr = GetComponent<engine::SpriteRenderer>();
    if (!cam || !sr) return;
    engine::Vector3 corner = cam->ScreenToWorldPoint(
        engine::Vector3(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0.0f));
    engine::Vector3 size = sr->bounds().size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The top-right corner is half the view: a corner at x 5 and a sprite 4 wide give 2 * 5 / 4 =
    // 2.5.
    float sx = 2.0f * corner.x / size.x;
    float sy = 2.0f * corner.y / size.y;
    if (_maintainAspectRatio) sx = sy = std::max(sx, sy);
    transform()->set_localScale(engine::Vector3(sx, sy, 1.0f));
}
