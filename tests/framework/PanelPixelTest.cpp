/*
 * Renders real frames and reads back single pixels to tell whether a panel's card is drawn: before
 * Show, halfway through the pop, at rest and after Hide. A centre pixel tells shown from hidden,
 * and pixels just inside and outside the card's edge tell its scale.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "framework/UI/PanelBase.h"
#include "framework/UI/UIScale.h"
#include "tests/framework/PanelTestScene.h"

using namespace engine;

// What the player sees: a hidden panel draws nothing, a shown one draws its card,
// popping in with an out-back scale.
TEST(PanelPixelTest, HiddenPanelsDrawNothingAndShownOnesPopIn) {
    engine::testing::Harness::Options o;
    // Rendering has to be switched on in the options before the harness is constructed from them.
    o.render = true;
    engine::testing::Harness h(o);
    auto* camGo = GameObject::Create("Camera");
    camGo->transform()->set_position({0, 0, -10});
    camGo->AddComponent<Camera>([](Camera& c) { c.backgroundColor = Color::FromHex("#2B2D42"); });
    auto* canvas = paneltest::MakeCanvas();
    canvas->AddComponent<CanvasScaler>();
    auto* panel = paneltest::MakePanel<PanelBase>(canvas, "PanelCard", false);
    auto* card = paneltest::MakeRect("Card", panel->gameObject());
    // Centred on x = 540 with a half-width of 420, so at scale 1 the card covers an offset of 410
    // and leaves 430 uncovered.
    card->set_sizeDelta({840, 600});
    card->gameObject()->AddComponent<Image>(
        [](Image& i) { i.sprite = SpriteFactory::RoundedRectangle(840, 600, 32, Color::FromHex("#3A86FF")); });
    auto* pop = card->gameObject()->AddComponent<UIScale>([](UIScale& s) {
        s._ease = Ease::OutBack;
        s.m_duration = 0.2f;
    });
    panel->_uiAnimElements = {pop};

    auto& rs = h.engine().GetSystem<RenderSystem>();
    // A read that returns nothing gives 0, which matches neither expected colour, so a failed read
    // cannot pass for a hidden panel.
    auto pixel = [&](int x, int y) {
        int w, hh;
        auto p = rs.ReadFramePixels(x, y, 1, 1, w, hh);
        return p.empty() ? 0u : p[0];
    };
    // The same colours as the hex strings above, packed as red, green, blue, alpha with full
    // alpha.
    const uint32_t background = 0x2B2D42FFu, blue = 0x3A86FFFFu;
    // Screenshots are written only when this variable names a directory; the checks do not depend
    // on them.
    const char* shots = std::getenv("MERROW_SHOTS");

    h.RunFrames(1);
    EXPECT_EQ(pixel(540, 960), background);
    panel->Show();
    h.RunFor(0.1f);
    if (shots) rs.SaveScreenshot(std::string(shots) + "/panel_pop_in.png");
    EXPECT_EQ(pixel(540, 960), blue);
    EXPECT_EQ(pixel(540 + 430, 960), blue);  // half way the out-back ease overshoots the 420 half-width
    // The total of 0.25 s is past the 0.2 s pop, so the overshoot is over and the card's edge lies
    // between the two probes.
    h.RunFor(0.15f);
    if (shots) rs.SaveScreenshot(std::string(shots) + "/panel_shown.png");
    EXPECT_EQ(pixel(540 + 410, 960), blue);
    EXPECT_EQ(pixel(540 + 430, 960), background);
    panel->Hide();
    h.RunFor(0.3f);
    EXPECT_EQ(pixel(540, 960), background);
}
