/*
 * Wraps object creation, layout and styling into static helpers that keep no state. Rect and
 * Stretch make the two kinds of rectangle, and Fill, Card, the labels, Picture and Button add
 * graphics on top of them. Only fills and card faces stay raycast targets; text, pictures, shadows
 * and edges let presses through to what lies behind.
 */
#include "hub/Scenes/HubUiKit.h"

#include <cctype>

#include "engine/core/Core.h"
#include "engine/core/LayerMask.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Shared by both Canvas overloads. The transform is replaced before the canvas components are
// added to the object.
void SetUpCanvas(GameObject* go, int order) {
    go->ReplaceTransform<RectTransform>();
    go->AddComponent<engine::Canvas>([order](engine::Canvas& c) { c.sortingOrder = order; });
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    go->set_layer(LayerMask::NameToLayer("UI"));
}
}  // namespace

GameObject* HubUiKit::Canvas(Scene& scene, const std::string& name, int order) {
    auto* go = scene.CreateGameObject(name);
    SetUpCanvas(go, order);
    return go;
}

GameObject* HubUiKit::Canvas(Transform* parent, const std::string& name, int order) {
    auto* go = GameObject::Create(name, parent);
    SetUpCanvas(go, order);
    // The cast holds because SetUpCanvas has just replaced the transform with a RectTransform.
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_offsetMin({0, 0});
    rt->set_offsetMax({0, 0});
    return go;
}

RectTransform* HubUiKit::Rect(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    go->set_layer(LayerMask::NameToLayer("UI"));
    auto* rt = go->ReplaceTransform<RectTransform>();
    // Both anchors are the same point, so sizeDelta is the size itself and does not follow the
    // parent. With anchor {1, 0.5}, pos {-108, 0} and width 120, the right edge ends 48 px inside
    // the parent's.
    rt->SetAnchors(anchor, anchor);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return rt;
}

RectTransform* HubUiKit::Stretch(Transform* parent, const std::string& name) {
    auto* go = GameObject::Create(name, parent);
    go->set_layer(LayerMask::NameToLayer("UI"));
    auto* rt = go->ReplaceTransform<RectTransform>();
    // Anchored to opposite corners with zero offsets, so it follows the parent's size. Callers
    // then move single edges through offsetMin and offsetMax.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_offsetMin({0, 0});
    rt->set_offsetMax({0, 0});
    return rt;
}

Image* HubUiKit::Fill(RectTransform* rt, Color color, std::shared_ptr<Sprite> sprite) {
    return rt->gameObject()->AddComponent<Image>([&](Image& i) {
        i.set_color(color);
        i.sprite = std::move(sprite);
        // Tests i.sprite, since the parameter is empty after the move. Slicing keeps rounded
        // corners undistorted at any size; a plain colour keeps the default type.
        if (i.sprite) i.type = Image::Type::Sliced;
    });
}

Image* HubUiKit::Card(RectTransform* rt, Color color, float radius, bool steadyFace) {
    // Four radii wide: radius 32 gives a 128 px sprite whose 64 px middle stretches. It is white
    // so that each layer's own colour tints it, and all three layers share it.
    auto round = SpriteFactory::RoundedRectangle(static_cast<int>(radius * 4), static_cast<int>(radius * 4), radius,
                                                 Color::white());
    // The shadow 12 px below and the 6 px darker edge sit behind the face.
    auto* shadow = Stretch(rt, "Shadow");
    // Both vertical offsets are -12, so the shadow shifts down without growing, and it is 4 px
    // narrower on each side.
    shadow->set_offsetMin({4, -12});
    shadow->set_offsetMax({-4, -12});
    auto* sh = Fill(shadow, Color(0, 0, 0, 0.28f), round);
    sh->raycastTarget = false;
    auto* edge = Stretch(rt, "Edge");
    // Only the bottom edge moves, so the strip shows below the face and nowhere else.
    edge->set_offsetMin({0, -6});
    auto* ed = Fill(edge, Darker(color), round);
    ed->raycastTarget = false;
    // Needs an opaque colour as well as the flag: through a translucent face the hollow middles
    // would show.
    if (steadyFace && color.a >= 1.0f) sh->fillCenter = ed->fillCenter = false;
    // Made last so that it draws over the shadow and edge.
    auto* face = Fill(Stretch(rt, "Face"), color, round);
    return face;
}

Text* HubUiKit::Label(Transform* parent, const std::string& name, const std::string& text, int size, Color color,
                      bool bold, Vector2 anchor, Vector2 pos, Vector2 boxSize, TextAnchor align) {
    auto* rt = Rect(parent, name, anchor, pos, boxSize);
    return rt->gameObject()->AddComponent<engine::Text>([&](engine::Text& t) {
        t.text = text;
        t.fontSize = size;
        t.set_color(color);
        t.fontStyle = bold ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal;
        t.alignment = align;
        t.raycastTarget = false;
    });
}

// Like Label, but the text box follows the parent's size instead of having its own.
Text* HubUiKit::LabelFill(Transform* parent, const std::string& name, const std::string& text, int size, Color color,
                          bool bold, TextAnchor align) {
    auto* rt = Stretch(parent, name);
    return rt->gameObject()->AddComponent<engine::Text>([&](engine::Text& t) {
        t.text = text;
        t.fontSize = size;
        t.set_color(color);
        t.fontStyle = bold ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal;
        t.alignment = align;
        t.raycastTarget = false;
    });
}

engine::Button* HubUiKit::Button(Transform* parent, const std::string& name, const std::string& label, Color color,
                                 Vector2 anchor, Vector2 pos, Vector2 size, const std::string& emoji) {
    auto* rt = Rect(parent, name, anchor, pos, size);
    auto* face = Card(rt, color, 40.0f);
    // The emoji decides: when one is given the label is ignored, even if it is not empty.
    if (!emoji.empty()) {
        // The icon fits the shorter side: a 120 x 120 button gets one of 74.4 px.
        float s = std::min(size.x, size.y) * 0.62f;
        Picture(rt, "Icon", SpriteFactory::Emoji(emoji, 128), {0.5f, 0.5f}, {0, 0}, {s, s});
    } else {
        LabelFill(rt, "Label", Upper(label), 56, TextOnDark(), true);
    }
    // The face is the button's target graphic and the one part of it that takes presses.
    return rt->gameObject()->AddComponent<engine::Button>([face](engine::Button& b) { b.targetGraphic = face; });
}

Image* HubUiKit::Picture(Transform* parent, const std::string& name, std::shared_ptr<Sprite> sprite, Vector2 anchor,
                         Vector2 pos, Vector2 size) {
    auto* rt = Rect(parent, name, anchor, pos, size);
    return rt->gameObject()->AddComponent<Image>([&](Image& i) {
        i.sprite = std::move(sprite);
        // The sprite is fitted inside size without distortion, so it may leave part of the box
        // empty.
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
}

std::string HubUiKit::Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, and char may be signed, hence the
    // cast. It works byte by byte, so only single-byte letters are raised.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
