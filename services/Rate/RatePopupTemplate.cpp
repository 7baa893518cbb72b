/*
 * Builds the whole rate popup in code and wires it to a RateManager on the root. The manager gets
 * references to the parts it animates, and the star and submit buttons are connected after it
 * exists because their handlers call it. The backdrop button gets no handler here, as ShowPopup
 * attaches one when its opening motion ends. Everything is left in the hidden state that ShowPopup
 * starts from.
 */
#include "services/Rate/RatePopupTemplate.h"

#include <cmath>
#include <vector>

#include "engine/render/SpriteFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "services/Rate/ButtonScale.h"
#include "services/Rate/RateManager.h"
#include "services/UI/ServicesUi.h"

using engine::Color;
using engine::Vector2;

namespace Orvane::Rate {

namespace {
// Ten corners, 36 degrees apart, alternate between the outer and inner radius, starting straight
// up. For size 150 the radii are 75 and 33.75 and the first corner is (75, 150); adding outer to
// both coordinates keeps the shape within 0 to 150.
std::shared_ptr<engine::Sprite> Star(int size, Color color) {
    std::vector<Vector2> points;
    float outer = size * 0.5f, inner = outer * 0.45f;
    for (int i = 0; i < 10; ++i) {
        float a = 3.14159265f * 0.5f + i * 3.14159265f / 5.0f;
        float r = i % 2 == 0 ? outer : inner;
        points.push_back({outer + r * std::cos(a), outer + r * std::sin(a)});
    }
    return engine::SpriteFactory::Polygon(points, color);
}

engine::Image* Picture(engine::RectTransform* rt, std::shared_ptr<engine::Sprite> sprite, bool raycast) {
    return rt->gameObject()->AddComponent<engine::Image>([&](engine::Image& i) {
        i.sprite = std::move(sprite);
        i.raycastTarget = raycast;
        i.preserveAspect = true;
    });
}
}  // namespace

void RatePopupTemplate::Build(engine::GameObject& root) {
    auto* canvas = ServicesUi::ScreenCanvas("RateCanvas", root.transform(), SortingOrder);
    // One group on the canvas lets the manager fade the backdrop and the panel together.
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Transform* c = canvas->transform();

    auto* backdrop = ServicesUi::Stretch("Backdrop", c);
    ServicesUi::Fill(backdrop, Color(0.05f, 0.05f, 0.09f, 0.6f), true);
    auto* backdropButton = backdrop->gameObject()->AddComponent<engine::Button>();
    backdropButton->transition = engine::Selectable::Transition::None;

    // Also handed to the manager as panelHeight, so the slide distance matches the real panel.
    const float height = 852.0f;
    auto* container = ServicesUi::Rect("Container", c, {0, 0}, {1080, height}, {0.5f, 0.0f});
    ServicesUi::Card(container, Color::white(), 48.0f);

    auto* title = ServicesUi::Rect("Title", container, {0, -70}, {960, 200}, {0.5f, 1.0f});
    ServicesUi::Label(ServicesUi::Rect("Heading", title, {0, 0}, {960, 110}, {0.5f, 1.0f}), "Enjoying Merrowfest?", 72,
                      true, ServicesUi::TextDark());
    ServicesUi::Label(ServicesUi::Rect("Hint", title, {0, -120}, {960, 60}, {0.5f, 1.0f}), "Tap a star to rate the game",
                      40, false, Color::FromHex("#5C5C70"));

    auto* topPoint = ServicesUi::Rect("TopPoint", container, {0, -150}, {900, 170}, {0.5f, 1.0f});
    auto* starRow = ServicesUi::Rect("StarRow", container, {0, -330}, {900, 170}, {0.5f, 1.0f});
    // The row's pivot at its middle, so that moving it to the top point centres it there.
    starRow->set_pivot({0.5f, 0.5f});
    // With the pivot moved to the middle, y drops by half the height to keep the row in place:
    // -330 - 85 = -415. The top point likewise goes from -150 to -235.
    starRow->set_anchoredPosition({0, -415});
    topPoint->set_pivot({0.5f, 0.5f});
    topPoint->set_anchoredPosition({0, -235});

    auto* feedback = ServicesUi::Rect("Feedback", container, {0, -350}, {900, 220}, {0.5f, 1.0f});
    // Grows from its middle.
    feedback->set_pivot({0.5f, 0.5f});
    // Same correction, -350 - 110 = -460. The box covers 350 to 570 below the panel's top, where
    // the star row first sits; moved to the top point, the row ends at 320 and leaves it free.
    feedback->set_anchoredPosition({0, -460});
    ServicesUi::Card(feedback, Color::FromHex("#F1F1F6"), 32.0f);
    ServicesUi::Label(ServicesUi::Rect("Thanks", feedback, {0, -30}, {840, 70}, {0.5f, 1.0f}),
                      "Thanks! What could we do better?", 40, true, ServicesUi::TextDark());
    ServicesUi::Label(ServicesUi::Rect("Note", feedback, {0, -110}, {840, 90}, {0.5f, 1.0f}),
                      "Your feedback goes straight to the team.", 36, false, Color::FromHex("#5C5C70"));

    // The gray and green buttons share one spot, and the manager shows one at a time: gray until a
    // star is picked, then green.
    auto* gray = ServicesUi::MakeButton("SubmitGray", container, {0, 70}, {520, 150}, "Submit", Color::FromHex("#B8B8C6"),
                                        nullptr, 56, {0.5f, 0.0f});
    gray->set_interactable(false);
    auto* green = ServicesUi::MakeButton("SubmitGreen", container, {0, 70}, {520, 150}, "Submit", ServicesUi::Success(),
                                         nullptr, 56, {0.5f, 0.0f});
    green->gameObject()->AddComponent<ButtonScale>();

    std::vector<engine::Ref<engine::GameObject>> lit;
    std::vector<engine::Button*> stars;
    for (int i = 0; i < 5; ++i) {
        // Centres at -360, -180, 0, 180 and 360; with 150 wide stars that leaves gaps of 30 and a
        // total of 870 in the 900 wide row.
        auto* star = ServicesUi::Rect("Star" + std::to_string(i + 1), starRow, {-360.0f + 180.0f * i, 0}, {150, 150});
        Picture(star, Star(150, Color::FromHex("#D6D6E0")), true);
        auto* on = ServicesUi::Stretch("On", star);
        // The lit star lies over the gray one and ignores pointers, so taps still reach the button
        // underneath.
        Picture(on, Star(150, ServicesUi::Warning()), false);
        on->gameObject()->SetActive(false);
        // The order matters: OnStarClick uses the position in this list as the star's number.
        lit.emplace_back(on->gameObject());
        stars.push_back(star->gameObject()->AddComponent<engine::Button>());
        star->gameObject()->AddComponent<ButtonScale>();
    }

    auto* manager = root.AddComponent<RateManager>([&](RateManager& m) {
        m.starsOn = lit;
        m.starRow.Reset(starRow);
        m.feedbackObj.Reset(feedback->gameObject());
        m.titleObject.Reset(title->gameObject());
        m.container.Reset(container);
        m.topPoint.Reset(topPoint);
        m.canvas.Reset(canvas);
        m.canvasGroup.Reset(group);
        m.btnBackdrop.Reset(backdropButton);
        m.objSubmitGray.Reset(gray->gameObject());
        m.objSubmitGreen.Reset(green->gameObject());
        m.panelHeight = height;
    });
    engine::Ref<RateManager> self(manager);
    // i is captured by value, so each button reports its own number from 0 to 4.
    for (int i = 0; i < 5; ++i)
        stars[i]->onClick.AddListener([self, i] {
            if (self) self->OnStarClick(i);
        });
    // Submit just closes the popup; the star tap has already done the rest.
    green->onClick.AddListener([self] {
        if (self) self->HidePopup();
    });
    feedback->gameObject()->SetActive(false);
    green->gameObject()->SetActive(false);
    container->set_anchoredPosition({0, -height});
    canvas->set_enabled(false);
}

}  // namespace Orvane::Rate
