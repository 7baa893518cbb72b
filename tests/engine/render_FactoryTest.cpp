/*
 * Checks the sprite factory, the particle system, the character builder and the screenshot
 * recorder by what they produce: texture pixels, particle counts, bounds and files. The sprite
 * tests need no engine and read the generated textures directly. The others first build a Harness,
 * create objects in it, advance its clock with RunFrames or RunFor, and then look at the result.
 * Pixels are packed with red in the top byte and alpha in the lowest, and row 0 is the bottom row.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "engine/render/ScreenshotRecorder.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
float Alpha(const Texture2D& t, int x, int y) { return t.GetPixel(x, y).a; }
}  // namespace

TEST(RenderSpriteFactory, ShapesCoverTheirAreaWithSoftEdges) {
    auto circle = SpriteFactory::Circle(100, Color(1, 0, 0, 1));
    const Texture2D& c = *circle->texture;
    EXPECT_EQ(c.width(), 100);
    EXPECT_FLOAT_EQ(Alpha(c, 50, 50), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(c, 1, 1), 0.0f);         // corners stay clear
    float edge = Alpha(c, 0, 50);                   // the rim is partly covered
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f);
    // The mask drops the alpha byte, so this checks colour alone: full red, no green, no blue.
    EXPECT_EQ(c.GetPixel32(50, 50) & 0xFFFFFF00u, 0xFF000000u);

    // A 10 pixel band on a 100 pixel ring spans radii 40 to 50. Pixel x = 4 lies about 45 from the
    // centre, in the middle of the band, so it is fully covered.
    auto ring = SpriteFactory::Ring(100, 10, Color::white());
    EXPECT_FLOAT_EQ(Alpha(*ring->texture, 50, 50), 0.0f);   // hollow
    EXPECT_FLOAT_EQ(Alpha(*ring->texture, 4, 50), 1.0f);

    auto rr = SpriteFactory::RoundedRectangle(200, 100, 30, Color::white());
    EXPECT_FLOAT_EQ(Alpha(*rr->texture, 0, 0), 0.0f);       // rounded corner
    // x = 100 is the middle of the 200 pixel edge, far from the 30 pixel corners, so even the
    // outermost row is solid there.
    EXPECT_FLOAT_EQ(Alpha(*rr->texture, 100, 0), 1.0f);     // straight edge
    EXPECT_EQ(rr->border, Vector4(30, 30, 30, 30));         // sliceable at the radius

    auto outline = SpriteFactory::RectangleOutline(50, 50, 4, Color::white());
    EXPECT_FLOAT_EQ(Alpha(*outline->texture, 2, 25), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(*outline->texture, 25, 25), 0.0f);

    // A right triangle: filled below its diagonal only.
    auto tri = SpriteFactory::Polygon({{0, 0}, {100, 0}, {0, 100}}, Color::white());
    // The diagonal is x + y = 100: 10 + 10 stays below it, 90 + 90 lies beyond it.
    EXPECT_FLOAT_EQ(Alpha(*tri->texture, 10, 10), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(*tri->texture, 90, 90), 0.0f);

    // A quarter arc from 0 degrees (right) counter-clockwise to 90 (up).
    auto arc = SpriteFactory::Arc(100, 10, 0, 90, Color::white());
    // Seen from the centre (50, 50) this is 45 right and 10 up: a distance of about 46, inside the
    // 40 to 50 band, at roughly 13 degrees, inside the 0 to 90 sweep.
    EXPECT_FLOAT_EQ(Alpha(*arc->texture, 95, 60), 1.0f);    // on the band, just above the right end
    EXPECT_FLOAT_EQ(Alpha(*arc->texture, 5, 50), 0.0f);     // the left side is not part of it
    EXPECT_FLOAT_EQ(Alpha(*arc->texture, 50, 95), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(*arc->texture, 50, 5), 0.0f);
}

TEST(RenderSpriteFactory, GradientsRunFromOneColourToTheOther) {
    // Eleven rows make ten equal steps, so the end rows carry the exact end colours and row 5 is
    // exactly halfway.
    auto v = SpriteFactory::VerticalGradient(4, 11, Color(0, 0, 0, 1), Color(1, 1, 1, 1));
    EXPECT_EQ(v->texture->GetPixel32(0, 0), 0x000000FFu);
    EXPECT_EQ(v->texture->GetPixel32(3, 10), 0xFFFFFFFFu);
    EXPECT_NEAR(v->texture->GetPixel(2, 5).r, 0.5f, 0.01f);
    auto h = SpriteFactory::HorizontalGradient(11, 2, Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(h->texture->GetPixel32(0, 1), 0xFF0000FFu);
    EXPECT_EQ(h->texture->GetPixel32(10, 0), 0x0000FFFFu);
}

TEST(RenderSpriteFactory, SpritesAreMadeOnceAndCached) {
    auto a = SpriteFactory::Circle(64, Color::white());
    auto b = SpriteFactory::Circle(64, Color::white());
    auto c = SpriteFactory::Circle(64, Color(1, 0, 0, 1));
    // This compares the returned handles, not the pixels: equal arguments must give the very same
    // sprite, and another colour must give another one.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(SpriteFactory::Emoji("\xF0\x9F\x8D\xAC", 96), SpriteFactory::Emoji("\xF0\x9F\x8D\xAC", 96));
}

TEST(RenderSpriteFactory, EmojiAreColourPicturesAtTheAskedHeight) {
    auto chicken = SpriteFactory::Emoji("\xF0\x9F\x90\x94", 128);  // chicken
    const Texture2D& t = *chicken->texture;
    EXPECT_EQ(t.height(), 128);
    EXPECT_GT(t.width(), 100);
    // Pixels are counted by kind instead of compared one by one, so the checks hold as long as the
    // glyph is a colour picture on a clear ground.
    int opaque = 0, clear = 0, red = 0, white = 0;
    for (uint32_t p : t.GetPixels32()) {
        Color c = Color::RGBA8(p >> 24, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        // Colour is judged only where the pixel is nearly opaque. Soft edge pixels with alpha
        // between 0.05 and 0.9 fall into none of the counts.
        if (c.a > 0.9f) {
            ++opaque;
            if (c.r > 0.8f && c.g < 0.5f) ++red;           // the comb
            if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++white;  // the feathers
        }
        if (c.a < 0.05f) ++clear;
    }
    EXPECT_GT(opaque, 3000);
    EXPECT_GT(clear, 3000);
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 500);
    // Sizes other than the font's own are resampled, keeping the aspect.
    auto small = SpriteFactory::Emoji("\xF0\x9F\x90\x94", 64);
    EXPECT_EQ(small->texture->height(), 64);
    // The width follows from the height, so half the height gives half the width; one pixel is
    // allowed for rounding.
    EXPECT_NEAR(small->texture->width(), t.width() / 2, 1);
}

TEST(RenderSpriteFactory, MissingEmojiFallsBackToADisc) {
    // The capture has to exist before the call below, or the message would be logged with nobody
    // listening.
    LogCapture log;
    auto s = SpriteFactory::Emoji("A", 50);  // a letter is no emoji in the colour font
    ASSERT_TRUE(s && s->texture);
    EXPECT_EQ(s->texture->height(), 50);
    EXPECT_TRUE(log.ContainsText("no colour emoji"));
}

TEST(RenderSpriteFactory, TextSpriteIsTintedAndSizedByTheFont) {
    auto s = SpriteFactory::Text("WIN", 56, Color::FromHex("#06D6A0"), true);
    Font* f = Font::Get("DejaVuSans-Bold", 56);
    // The same family and size as the sprite's bold text, so both widths come from the same glyph
    // measures.
    EXPECT_EQ(s->texture->width(), f->MeasureWidth("WIN"));
    bool found = false;
    for (uint32_t p : s->texture->GetPixels32())
        if ((p & 0xFF) == 0xFF) {
            // Only fully covered pixels are compared, as edge pixels have a lower alpha. The flag
            // makes sure the loop met at least one such pixel and did not pass for want of ink.
            EXPECT_EQ(p, Color::FromHex("#06D6A0").ToRGBA32());
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST(RenderParticles, BurstsRateLifetimeAndGravity) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("Fx");
    // The settings go in through the callback, so playOnAwake is already off when AddComponent
    // returns and the system waits for Play.
    auto* ps = go->AddComponent<ParticleSystem>([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.rateOverTime = 0;
        // Each entry is a time and a count. With the rate at zero these are the only sources: 20
        // at the start and 5 more at half a second.
        p.bursts = {{0.0f, 20}, {0.5f, 5}};
        p.duration = 1.0f;
        p.looping = false;
        p.startLifetime = 0.8f;
        // Without a start speed, gravity alone moves the particles, which makes the fall below
        // predictable.
        p.startSpeed = 0.0f;
        p.gravityModifier = 1.0f;
        p.simulationSpace = ParticleSystemSimulationSpace::World;
    });
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    h.RunFrames(1);
    EXPECT_EQ(ps->particleCount(), 20);
    h.RunFor(0.5f);
    // The first burst is about 0.5 s old and lives 0.8 s, so it is still there when the second
    // arrives: 20 + 5.
    EXPECT_EQ(ps->particleCount(), 25);
    // Gravity pulls the first ones down: after ~0.5 s about g t^2 / 2.
    float lowest = 0;
    for (auto& p : ps->particles()) lowest = std::min(lowest, p.position.y);
    // The 0.51 s is the half second plus the first frame, a fall of about 1.28 units. The
    // tolerance takes up the error of moving in frame-sized steps.
    EXPECT_NEAR(lowest, -0.5f * 9.81f * 0.51f * 0.51f, 0.15f);
    h.RunFor(0.4f);  // the first burst has lived its 0.8 s
    // At about 0.9 s the second burst is only 0.4 s old, so its 5 particles remain.
    EXPECT_EQ(ps->particleCount(), 5);
    h.RunFor(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());  // not looping: done once empty
}

TEST(RenderParticles, RateEmitsOverTimeUntilStopped) {
    engine::testing::Harness h;
    auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>([](ParticleSystem& p) {
        // A lifetime of 10 s outlasts the test and the cap of 1000 is never reached, so the count
        // depends on the rate alone: 30 a second for one second.
        p.rateOverTime = 30;
        p.startLifetime = 10;
        p.maxParticles = 1000;
    });
    h.RunFor(1.0f);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    ps->Stop();
    h.RunFor(1.0f);
    EXPECT_NEAR(ps->particleCount(), 30, 1);  // stopping ends emission, not the living
    // The system counts as playing while particles live, even though emission has ended.
    EXPECT_TRUE(ps->isPlaying());
    // With true, the living particles are removed as well, so playing ends at once.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->maxParticles = 3;
    // Emit works on a stopped system, but still obeys the cap: 3 of the 10 appear.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST(RenderParticles, LocalSimulationFollowsTheObjectAndDraws) {
    engine::testing::Harness::Options o;
    o.render = true;
    engine::testing::Harness h(o);
    auto* camGo = GameObject::Create("Cam");
    camGo->transform()->set_position({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Color::black();
    auto* go = GameObject::Create("Fx");
    auto* ps = go->AddComponent<ParticleSystem>([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.startSpeed = 0.0f;
        p.startSize = 1.0f;
        p.startLifetime = 5.0f;
        // Both ends of the start colour range are the same red, so the pixel below has one
        // possible value.
        p.startColor = p.startColorMax = Color(1, 0, 0, 1);
        p.sprite = SpriteFactory::Rectangle(8, 8, Color::white());
    });
    // The particle is emitted at the origin before the object moves. It shows up at x = 3 only
    // because its position is kept relative to the object.
    ps->Emit(1);
    go->transform()->set_position({3, 0, 0});
    h.RunFrames(1);
    int w, hh;
    auto at = [&](Vector3 world) {
        Vector3 s = cam->WorldToScreenPoint(world);
        auto px = h.engine().GetSystem<RenderSystem>().ReadFramePixels(static_cast<int>(s.x), static_cast<int>(s.y), 1, 1, w, hh);
        // An empty read gives 0, which differs from drawn black because that has alpha 0xFF.
        return px.empty() ? 0u : px[0];
    };
    EXPECT_EQ(at({3, 0, 0}), 0xFF0000FFu);
    EXPECT_EQ(at({0, 0, 0}), 0x000000FFu);
    ps->SetColorOverLifetime(Color(1, 1, 1, 1), Color(0, 0, 0, 1));
    h.RunFor(2.5f);  // half its life: colour halved
    // 2.5 s of a 5 s life is halfway from white to black. The factor 0.5 multiplies the red start
    // colour: 255 becomes about 128.
    EXPECT_NEAR(static_cast<int>(at({3, 0, 0}) >> 24), 128, 4);
}

TEST(RenderCharacter, FigureHasNamedMovablePartsStandingOnItsOrigin) {
    engine::testing::Harness h;
    GameObject* hero = CharacterBuilder::Build("Hero", {});
    ASSERT_TRUE(hero);
    for (const char* part : {"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"})
        EXPECT_NE(hero->transform()->Find(part), nullptr) << part;
    auto renderers = hero->GetComponentsInChildren<MeshRenderer>();
    EXPECT_EQ(renderers.size(), 6u);
    // The extremes start far outside any real bound, so the first renderer replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (MeshRenderer* r : renderers) {
        lowest = std::min(lowest, r->bounds().min().y);
        highest = std::max(highest, r->bounds().max().y);
    }
    EXPECT_NEAR(lowest, 0.0f, 0.05f);
    EXPECT_NEAR(highest, 1.8f, 0.05f);
    // Turning a joint swings its limb about the shoulder.
    Transform* arm = hero->transform()->Find("RightArm");
    Transform* mesh = arm->Find("Mesh");
    Vector3 before = mesh->position();
    arm->set_localRotation(Quat::Euler(0, 0, 90));
    Vector3 after = mesh->position();
    // The mesh hangs below the shoulder joint; a quarter turn about Z lays the limb level, so its
    // centre ends at the joint's own height.
    EXPECT_NEAR(after.y, arm->position().y, 1e-3f);
    EXPECT_GT(glm::length(after - before), 0.3f);
}

TEST(RenderScreenshots, RecorderWritesNumberedFrames) {
    engine::testing::Harness::Options o;
    o.render = true;
    engine::testing::Harness h(o);
    auto dir = h.dataDir() / "shots";
    h.engine().GetSystem<ScreenshotRecorder>().Start(0.5, dir.string());
    // At one shot every 0.5 s, 1.2 s holds those at 0, 0.5 and 1.0; a fourth would be due at 1.5.
    h.RunFor(1.2f);
    EXPECT_TRUE(std::filesystem::exists(dir / "frame_00001.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "frame_00003.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "frame_00004.png"));
}
