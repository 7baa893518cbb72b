/*
 * Builds tweens for UI components, each from a getter and a setter handed to the shared helper Of.
 * Of guards both with a reference to the component and registers the component as the tween's
 * target. Tweens that change one part of a larger value read the rest back on each write.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

namespace {
// A tween of one value of a component, targeting it so it dies with it.
template <class V, class C, class Get, class Set>
TweenPtr Of(C* c, Get get, Set set, V to, float duration) {
    // The lambdas capture this reference instead of the raw pointer, so a call after the component
    // is gone reads a default value or writes nothing.
    Ref<C> ref(c);
    auto t = To<V>([ref, get]() -> V { return ref ? get(*ref) : V{}; },
                   [ref, set](V v) {
                       if (ref) set(*ref, v);
                   },
                   to, duration);
    // Separate from the guards above: the target is what ties the tween's life to the component.
    t->SetTarget(c);
    return t;
}
}  // namespace

TweenPtr AnchorPos(RectTransform* rt, Vector2 to, float d) {
    return Of<Vector2>(rt, [](RectTransform& r) { return r.anchoredPosition(); },
                       [](RectTransform& r, Vector2 v) { r.set_anchoredPosition(v); }, to, d);
}
TweenPtr AnchorPosX(RectTransform* rt, float to, float d) {
    // The setter reads the current y on each write, so an x tween and a y tween can run on one
    // object without undoing each other.
    return Of<float>(rt, [](RectTransform& r) { return r.anchoredPosition().x; },
                     [](RectTransform& r, float v) { r.set_anchoredPosition({v, r.anchoredPosition().y}); }, to, d);
}
TweenPtr AnchorPosY(RectTransform* rt, float to, float d) {
    return Of<float>(rt, [](RectTransform& r) { return r.anchoredPosition().y; },
                     [](RectTransform& r, float v) { r.set_anchoredPosition({r.anchoredPosition().x, v}); }, to, d);
}
TweenPtr AnchorPos3D(RectTransform* rt, Vector3 to, float d) {
    return Of<Vector3>(rt, [](RectTransform& r) { return r.anchoredPosition3D(); },
                       [](RectTransform& r, Vector3 v) { r.set_anchoredPosition3D(v); }, to, d);
}
TweenPtr SizeDelta(RectTransform* rt, Vector2 to, float d) {
    return Of<Vector2>(rt, [](RectTransform& r) { return r.sizeDelta(); },
                       [](RectTransform& r, Vector2 v) { r.set_sizeDelta(v); }, to, d);
}
TweenPtr Fade(CanvasGroup* g, float to, float d) {
    return Of<float>(g, [](CanvasGroup& c) { return c.alpha(); }, [](CanvasGroup& c, float v) { c.set_alpha(v); },
                     to, d);
}
TweenPtr ColorTo(Graphic* g, Color to, float d) {
    return Of<Color>(g, [](Graphic& c) { return c.color(); }, [](Graphic& c, Color v) { c.set_color(v); }, to, d);
}
TweenPtr Fade(Graphic* g, float to, float d) {
    // Fades by replacing only the alpha of the current colour, so red, green and blue changes made
    // meanwhile survive. ColorTo writes alpha too, so running both on one graphic makes them
    // compete for it.
    return Of<float>(g, [](Graphic& c) { return c.color().a; },
                     [](Graphic& c, float v) { c.set_color(c.color().WithAlpha(v)); }, to, d);
}
TweenPtr FillAmount(Image* img, float to, float d) {
    return Of<float>(img, [](Image& c) { return c.fillAmount(); }, [](Image& c, float v) { c.set_fillAmount(v); },
                     to, d);
}

}  // namespace engine::Tweens
