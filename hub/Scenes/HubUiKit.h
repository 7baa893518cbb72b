#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// Builds the hub's screens in the game's look: canvases, rounded cards with a
// darker bottom edge and a soft shadow, buttons with upper-case labels, labels
// and pictures. Positions are canvas pixels of the 1080 x 1920 layout.
class HubUiKit {
public:
    // The style's colours.
    static engine::Color Primary() { return engine::Color::FromHex("#FF4D6D"); }
    static engine::Color Secondary() { return engine::Color::FromHex("#3A86FF"); }
    static engine::Color Success() { return engine::Color::FromHex("#06D6A0"); }
    static engine::Color Warning() { return engine::Color::FromHex("#FFB703"); }
    static engine::Color Failure() { return engine::Color::FromHex("#EF233C"); }
    static engine::Color Accent() { return engine::Color::FromHex("#8338EC"); }
    static engine::Color TextOnLight() { return engine::Color::FromHex("#1D1D2C"); }
    static engine::Color TextOnDark() { return engine::Color::white(); }
    static engine::Color Darker(engine::Color c, float f = 0.75f) { return engine::Color(c.r * f, c.g * f, c.b * f, c.a); }

    // A screen canvas (overlay, scaled from 1080 x 1920, taking pointers).
    static engine::GameObject* Canvas(engine::Scene& scene, const std::string& name, int order);
    static engine::GameObject* Canvas(engine::Transform* parent, const std::string& name, int order);
    // A rectangle anchored at one point of the parent (0..1), at pos from it, of size.
    static engine::RectTransform* Rect(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                       engine::Vector2 pos, engine::Vector2 size);
    // A rectangle filling the parent.
    static engine::RectTransform* Stretch(engine::Transform* parent, const std::string& name);
    // A filled rectangle (a plain colour or a sprite) on the rectangle.
    static engine::Image* Fill(engine::RectTransform* rt, engine::Color color, std::shared_ptr<engine::Sprite> sprite = {});
    // A rounded card with its shadow and bottom edge; returns the face (children go on it).
    // steadyFace: the face is opaque and never fades, so the middles of the shadow
    // and edge behind it, always covered, are not drawn.
    static engine::Image* Card(engine::RectTransform* rt, engine::Color color, float radius = 32.0f,
                               bool steadyFace = false);
    static engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                               engine::Color color, bool bold, engine::Vector2 anchor, engine::Vector2 pos,
                               engine::Vector2 boxSize, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    static engine::Text* LabelFill(engine::Transform* parent, const std::string& name, const std::string& text,
                                   int size, engine::Color color, bool bold,
                                   engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    // A button: a rounded card with an upper-case label (or an emoji icon when label is empty).
    static engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& label,
                                  engine::Color color, engine::Vector2 anchor, engine::Vector2 pos,
                                  engine::Vector2 size, const std::string& emoji = "");
    static engine::Image* Picture(engine::Transform* parent, const std::string& name,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Vector2 anchor, engine::Vector2 pos,
                                  engine::Vector2 size);
    static std::string Upper(std::string s);
};
