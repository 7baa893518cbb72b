#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Small builders for the services' own screens (placeholder ads, consent, the
// rate-me popup, the no-internet panel): the look of the game's style guide in
// a few calls. Rectangles are in canvas units of a 1080 x 1920 canvas.
class ServicesUi {
public:
    // Colours of the style guide.
    static engine::Color Primary() { return engine::Color::FromHex("#FF4D6D"); }
    static engine::Color Secondary() { return engine::Color::FromHex("#3A86FF"); }
    static engine::Color Success() { return engine::Color::FromHex("#06D6A0"); }
    static engine::Color Warning() { return engine::Color::FromHex("#FFB703"); }
    static engine::Color TextDark() { return engine::Color::FromHex("#1D1D2C"); }
    static engine::Color TextLight() { return engine::Color::white(); }
    static engine::Color Darker(engine::Color c, float by = 0.25f);

    // A screen-space canvas (scaled to the 1080 x 1920 reference) that takes pointers.
    static engine::Canvas* ScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);
    // A rectangle anchored at anchor (normalised) of its parent with its pivot there too.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                       engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f});
    // A rectangle covering its whole parent.
    static engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
    // A plain colour fill.
    static engine::Image* Fill(engine::RectTransform* rt, engine::Color color, bool raycastTarget = false);
    // A rounded card with a darker bottom edge and a soft shadow under it, drawn
    // as the rectangle's first children; returns the face.
    static engine::Image* Card(engine::RectTransform* rt, engine::Color color, float radius = 32.0f);
    static engine::Text* Label(engine::RectTransform* rt, const std::string& text, int size, bool bold,
                               engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A rounded button with an upper-case label.
    static engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                      engine::Vector2 size, const std::string& label, engine::Color color,
                                      std::function<void()> onClick, int fontSize = 56,
                                      engine::Vector2 anchor = {0.5f, 0.5f});
};
