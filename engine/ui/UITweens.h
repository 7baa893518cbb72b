#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;

// Tweens of UI values. Each has its component as the target, so it dies with
// it (and Tweens::Kill(component) stops it).
namespace Tweens {

TweenPtr AnchorPos(RectTransform* rt, Vector2 to, float duration);
TweenPtr AnchorPosX(RectTransform* rt, float to, float duration);
TweenPtr AnchorPosY(RectTransform* rt, float to, float duration);
TweenPtr AnchorPos3D(RectTransform* rt, Vector3 to, float duration);
TweenPtr SizeDelta(RectTransform* rt, Vector2 to, float duration);
TweenPtr Fade(CanvasGroup* group, float to, float duration);
TweenPtr ColorTo(Graphic* graphic, Color to, float duration);
TweenPtr Fade(Graphic* graphic, float to, float duration);
TweenPtr FillAmount(Image* image, float to, float duration);

}  // namespace Tweens

}  // namespace engine
