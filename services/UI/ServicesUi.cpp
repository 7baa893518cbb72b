#include "services/UI/ServicesUi.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/SpriteFactory.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {
int Px(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

Color ServicesUi::Darker(Color c, float by) { return Color(c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a); }

engine::Canvas* ServicesUi::ScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
    auto* go = engine::GameObject::Create(name, parent);
    go->ReplaceTransform<RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>([sortingOrder](engine::Canvas& c) { c.sortingOrder = sortingOrder; });
    go->AddComponent<engine::CanvasScaler>();
    go->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

RectTransform* ServicesUi::Rect(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                                Vector2 anchor) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->ReplaceTransform<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->set_pivot(anchor);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(position);
    return rt;
}

RectTransform* ServicesUi::Stretch(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->ReplaceTransform<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_offsetMin({0, 0});
    rt->set_offsetMax({0, 0});
    return rt;
}

engine::Image* ServicesUi::Fill(RectTransform* rt, Color color, bool raycastTarget) {
    return rt->gameObject()->AddComponent<engine::Image>([&](engine::Image& i) {
        i.set_color(color);
        i.raycastTarget = raycastTarget;
    });
}

engine::Image* ServicesUi::Card(RectTransform* rt, Color color, float radius) {
    Vector2 size = rt->sizeDelta();
    // Shadow, edge and face are the card's first children, so its contents draw over them.
    auto layer = [&](const char* name, Vector2 offset, Color c, bool raycast) {
        auto* l = Stretch(name, rt);
        l->set_offsetMin(offset);
        l->set_offsetMax(offset);
        return l->gameObject()->AddComponent<engine::Image>([&](engine::Image& i) {
            i.sprite = engine::SpriteFactory::RoundedRectangle(Px(size.x), Px(size.y), radius, Color::white());
            i.set_color(c);
            i.raycastTarget = raycast;
        });
    };
    layer("Shadow", {0, -12}, Color(0, 0, 0, 0.28f), false);
    layer("Edge", {0, -6}, Darker(color), false);
    return layer("Face", {0, 0}, color, true);
}

engine::Text* ServicesUi::Label(RectTransform* rt, const std::string& text, int size, bool bold, Color color,
                                engine::TextAnchor alignment) {
    return rt->gameObject()->AddComponent<engine::Text>([&](engine::Text& t) {
        t.text = text;
        t.fontSize = size;
        t.fontStyle = bold ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal;
        t.alignment = alignment;
        t.set_color(color);
        t.raycastTarget = false;
    });
}

engine::Button* ServicesUi::MakeButton(const std::string& name, engine::Transform* parent, Vector2 position,
                                       Vector2 size, const std::string& label, Color color,
                                       std::function<void()> onClick, int fontSize, Vector2 anchor) {
    auto* rt = Rect(name, parent, position, size, anchor);
    auto* face = Card(rt, color, 40.0f);
    auto* text = Stretch("Label", rt);
    Label(text, Upper(label), fontSize, true, TextLight());
    auto* b = rt->gameObject()->AddComponent<engine::Button>();
    b->targetGraphic.Reset(face);
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}
