/*
 * Builds small scenes of sprites, meshes, lines and cameras, runs frames, and checks what reaches
 * the screen. World supplies the engine, a main camera on a black background and helpers that turn
 * a world position into a pixel of the last frame. Scene changes show only after the next
 * RunFrames, so each test alternates between changing, running and reading. Sorting layers, shader
 * routines and the active render texture are set through static calls rather than through a World,
 * so a test that sets the latter two also resets them.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
// Packed red, green, blue, alpha from the top byte down, all fully opaque; black equals the
// camera's cleared background.
constexpr uint32_t kRed = 0xFF0000FFu, kGreen = 0x00FF00FFu, kBlue = 0x0000FFFFu, kBlack = 0x000000FFu;

engine::testing::Harness::Options Rendering() {
    engine::testing::Harness::Options o;
    o.render = true;
    return o;
}

// A rendering harness with an orthographic camera: 100 pixels per unit, world origin at screen (540, 960).
struct World {
    // Declared before the camera and built before the constructor body, so the engine already runs
    // when the body creates its objects.
    engine::testing::Harness h{Rendering()};
    Camera* cam;
    // With ortho false the camera is in perspective and the fixed 100 pixels per unit no longer
    // holds; tests then have to go through PixelAt.
    World(bool ortho = true) {
        auto* go = GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        go->transform()->set_position({0, 0, -10});
        cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        // Half the visible height: 19.2 units over 1920 pixels gives the 100 pixels per unit.
        cam->orthographicSize = 9.6f;
        cam->backgroundColor = Color::black();
    }
    RenderSystem& rs() { return h.engine().GetSystem<RenderSystem>(); }
    uint32_t Pixel(float x, float y) {
        int w, hh;
        // The casts cut off the fraction, so a position of 740.9 reads pixel 740.
        auto p = rs().ReadFramePixels(static_cast<int>(x), static_cast<int>(y), 1, 1, w, hh);
        return p.empty() ? 0xDEADBEEF : p[0];
    }
    uint32_t PixelAt(Vector3 world) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return Pixel(s.x, s.y);
    }
    // Makes a white square and colours it through the renderer's tint. With 100 texture pixels to
    // the unit, the default size is one unit, centred on pos. It appears with the next frame.
    SpriteRenderer* Square(Vector3 pos, Color c, int order = 0, float sizePx = 100) {
        auto* go = GameObject::Create("Square");
        go->transform()->set_position(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = SpriteFactory::Rectangle(static_cast<int>(sizePx), static_cast<int>(sizePx), Color::white());
        sr->color = c;
        sr->sortingOrder = order;
        return sr;
    }
};

// Counts the visibility callbacks, so a test can tell a change that is reported once from one
// repeated every frame.
class VisibilityProbe : public Behaviour {
public:
    ENGINE_TYPE_NAME("Test.VisibilityProbe")
    int visible = 0, invisible = 0;
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};
}  // namespace

TEST(RenderScene, SpriteLandsWhereTheCameraSays) {
    World w;
    w.Square({2, 1, 0}, Color(1, 0, 0, 1));
    w.h.RunFrames(1);
    Vector3 s = w.cam->WorldToScreenPoint({2, 1, 0});
    // 540 + 2 x 100 = 740 and 960 + 1 x 100 = 1060.
    EXPECT_NEAR(s.x, 740, 1e-3f);
    EXPECT_NEAR(s.y, 1060, 1e-3f);
    // A 100-pixel sprite at 100 pixels per unit covers one unit around its centre.
    EXPECT_EQ(w.Pixel(691, 1011), kRed);
    // The square spans 690 to 790 and 1010 to 1110; the probes sit one pixel inside or outside
    // these edges.
    EXPECT_EQ(w.Pixel(789, 1109), kRed);
    EXPECT_EQ(w.Pixel(689, 1060), kBlack);
    EXPECT_EQ(w.Pixel(740, 1111), kBlack);
}

TEST(RenderScene, PivotAndFlipPlaceTheSpriteAroundItsOrigin) {
    World w;
    auto tex = Texture2D::Create(2, 1);
    tex->SetPixel(0, 0, Color(1, 0, 0));
    tex->SetPixel(1, 0, Color(0, 0, 1));
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    auto* go = GameObject::Create("S");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(tex, Rect(0, 0, 2, 1), {0, 0}, 1.0f);  // 2 x 1 units, pivot bottom-left
    w.h.RunFrames(1);
    // The pivot at the bottom left puts the picture at x 0 to 2, so each texel is one unit wide
    // and the probes hit the texel centres.
    EXPECT_EQ(w.PixelAt({0.5f, 0.5f, 0}), kRed);
    EXPECT_EQ(w.PixelAt({1.5f, 0.5f, 0}), kBlue);
    EXPECT_EQ(w.PixelAt({-0.5f, 0.5f, 0}), kBlack);
    sr->flipX = true;  // mirrored around the pivot: now to the left, blue outermost
    w.h.RunFrames(1);
    EXPECT_EQ(w.PixelAt({-0.5f, 0.5f, 0}), kRed);
    EXPECT_EQ(w.PixelAt({-1.5f, 0.5f, 0}), kBlue);
    EXPECT_EQ(w.PixelAt({0.5f, 0.5f, 0}), kBlack);
}

TEST(RenderScene, DrawOrderFollowsLayerOrderDistanceAndGroups) {
    // The layer has to be known before a renderer is assigned to it by name. Registered after the
    // default one, it draws on top.
    SortingLayer::Register("Front");
    World w;
    // Order beats creation; layer beats order.
    w.Square({0, 0, 0}, Color(1, 0, 0, 1), 5);
    w.Square({0, 0, 0}, Color(0, 1, 0, 1), 1);
    // The lowest order on the front layer still beats order 100 on the default layer.
    auto* front = w.Square({3, 0, 0}, Color(0, 0, 1, 1), -100);
    front->set_sortingLayerName("Front");
    w.Square({3, 0, 0}, Color(1, 0, 0, 1), 100);
    // Same layer and order: the nearer one covers.
    w.Square({-3, 0, 5}, Color(1, 0, 0, 1));
    // The camera stands at z = -10, so this square is 8 away and the red one 15.
    w.Square({-3, 0, -2}, Color(0, 1, 0, 1));
    w.h.RunFrames(1);
    EXPECT_EQ(w.PixelAt({0, 0, 0}), kRed);
    EXPECT_EQ(w.PixelAt({3, 0, 0}), kBlue);
    EXPECT_EQ(w.PixelAt({-3, 0, 0}), kGreen);
}

TEST(RenderScene, SortingGroupDrawsItsMembersAsOneUnit) {
    World w;
    auto* group = GameObject::Create("Group");
    auto* sg = group->AddComponent<SortingGroup>();
    sg->sortingOrder = 0;
    // The orders 10 and 11 count only within the group; against outside objects the group's own
    // order decides.
    auto* a = w.Square({0, 0, 0}, Color(0, 1, 0, 1), 10);
    auto* b = w.Square({0.3f, 0, 0}, Color(0, 0, 1, 1), 11);
    a->transform()->SetParent(group->transform());
    b->transform()->SetParent(group->transform());
    // Red spans x -0.8 to 0.2, green -0.5 to 0.5 and blue -0.2 to 0.8, so all three overlap at 0.
    w.Square({-0.3f, 0, 0}, Color(1, 0, 0, 1), 5);  // outside the group: order 5 is above the group's 0
    w.h.RunFrames(1);
    EXPECT_EQ(w.PixelAt({0, 0, 0}), kRed);        // red covers both members
    EXPECT_EQ(w.PixelAt({0.7f, 0, 0}), kBlue);    // inside the group, 11 over 10
    EXPECT_EQ(w.PixelAt({0.1f, 0.4f, 0}), kRed);
    // 6 is now above red's 5, so the whole group moves in front while its inner order stays.
    sg->sortingOrder = 6;
    w.h.RunFrames(1);
    EXPECT_EQ(w.PixelAt({0, 0, 0}), kBlue);
    // Blue starts at -0.2, so at -0.35 only green and red overlap and green must win.
    EXPECT_EQ(w.PixelAt({-0.35f, 0, 0}), kGreen);
}

TEST(RenderScene, CullingMaskHidesLayers) {
    World w;
    auto* sr = w.Square({0, 0, 0}, Color(1, 0, 0, 1));
    sr->gameObject()->set_layer(3);
    // The mask has one bit per layer. This clears bit 3 and keeps the others; the later mask keeps
    // bit 3 alone.
    w.cam->cullingMask = ~(1 << 3);
    w.h.RunFrames(1);
    EXPECT_EQ(w.PixelAt({0, 0, 0}), kBlack);
    w.cam->cullingMask = 1 << 3;
    w.h.RunFrames(1);
    EXPECT_EQ(w.PixelAt({0, 0, 0}), kRed);
}

TEST(RenderScene, MeshIsLitCulledAndSortedByDepth) {
    World w(false);
    // Without ambient light the directional light alone sets the brightness, so the expected
    // colours can be worked out exactly.
    w.rs().ambientLight = Color(0, 0, 0, 1);
    auto* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();  // shines along +Z, straight at the faces seen
    light->color = Color(1, 1, 1, 1);
    light->intensity = 0.5f;
    auto cube = [&](Vector3 pos, Color c) {
        auto* go = GameObject::Create("Cube");
        go->transform()->set_position(pos);
        go->AddComponent<MeshFilter>()->mesh = Mesh::Cube();
        auto* mr = go->AddComponent<MeshRenderer>();
        // Each cube gets a material of its own, so colouring one does not recolour the other.
        mr->material = Material::Create();
        mr->material->set_color(c);
        return mr;
    };
    // The far cube is made last, but the near one still covers it where they overlap.
    cube({0.3f, 0, 0}, Color(1, 0, 0, 1));
    // Its front face is at z = 3.5, behind the near cube, which ends at 0.5. Creation order alone
    // would wrongly put it on top.
    cube({0, 0, 4}, Color(0, 1, 0, 1));
    w.h.RunFrames(1);
    // The face turned to the camera is half a unit in front of the cube's centre, so that is the
    // point to project.
    uint32_t nearFace = w.PixelAt({0.3f, 0, -0.5f});
    EXPECT_EQ(nearFace, 0x800000FFu);  // red times half-intensity white light
    // From the camera at z = -10 this point is seen at a slope of -0.45 / 13.5, about -0.033. The
    // near cube's left edge is at -0.2 / 9.5, about -0.021, so the point shows to its left.
    Vector3 farEdge = w.cam->WorldToScreenPoint({-0.45f, 0, 3.5f});
    // The shift drops alpha and leaves the three colour bytes: green at half intensity, 0x80.
    EXPECT_EQ(w.Pixel(farEdge.x, farEdge.y) >> 8, 0x008000u);  // the far cube shows beside the near one
    light->intensity = 1.0f;  // lights are plain values, tween-able
    w.h.RunFrames(1);
    EXPECT_EQ(w.PixelAt({0.3f, 0, -0.5f}), kRed);

    // A quad faces -Z: seen from the front it draws, turned away it is culled.
    auto* quad = GameObject::Create("Quad");
    quad->transform()->set_position({0, 3, 0});
    quad->AddComponent<MeshFilter>()->mesh = Mesh::Quad();
    quad->AddComponent<MeshRenderer>();
    w.h.RunFrames(1);
    // No material was set, so its exact colour is left open; that something is drawn is enough.
    EXPECT_NE(w.PixelAt({0, 3, 0}), kBlack);
    quad->transform()->set_rotation(Quat::Euler(0, 180, 0));
    w.h.RunFrames(1);
    EXPECT_EQ(w.PixelAt({0, 3, 0}), kBlack);
}

TEST(RenderScene, LineRunsBetweenItsPointsWithItsColours) {
    World w;
    auto* go = GameObject::Create("Line");
    auto* lr = go->AddComponent<LineRenderer>();
    lr->SetPositions({{-2, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    lr->startWidth = lr->endWidth = 0.2f;
    lr->startColor = Color(1, 0, 0, 1);
    lr->endColor = Color(0, 0, 1, 1);
    w.h.RunFrames(1);
    // The outer probes lie 0.1 unit from the ends of the line, where the blend is still almost the
    // pure end colour; the 0xE0 limits leave room for the small mix.
    uint32_t left = w.PixelAt({-1.9f, 0, 0}), corner = w.PixelAt({2, 0, 0}), top = w.PixelAt({2, 1.9f, 0});
    EXPECT_GT(left >> 24, 0xE0u);             // red at the start
    EXPECT_GT((top >> 8) & 0xFF, 0xE0u);      // blue at the end
    EXPECT_NE(corner, kBlack);                // the mitred corner is filled
    EXPECT_EQ(w.PixelAt({0, 0.15f, 0}), kBlack);  // 0.2 wide: nothing 0.15 above the line
    // The middle of the open side of the L: the line must not be closed or filled.
    EXPECT_EQ(w.PixelAt({0, 1, 0}), kBlack);
    // Local points follow the object.
    lr->useWorldSpace = false;
    // The same points now count from the object, so the lower stretch moves from y = 0 to y = -3
    // and leaves its old place empty.
    go->transform()->set_position({0, -3, 0});
    w.h.RunFrames(1);
    EXPECT_NE(w.PixelAt({0, -3, 0}), kBlack);
    EXPECT_EQ(w.PixelAt({0, 0, 0}), kBlack);
}

TEST(RenderScene, CameraRendersIntoATextureShownByAnother) {
    World w;
    auto rt = RenderTexture::Create(64, 32);
    auto* camGo = GameObject::Create("TextureCam");
    // Far to the right, beyond the main camera's view of 5.4 units to each side, so the square
    // below is seen by the texture camera only.
    camGo->transform()->set_position({100, 0, -10});
    auto* tc = camGo->AddComponent<Camera>();
    tc->orthographic = true;
    // Two units over 32 rows make 16 pixels per unit, so the 64 columns show x 98 to 102.
    tc->orthographicSize = 1;
    tc->targetTexture = rt;
    tc->backgroundColor = Color(0, 0, 1, 1);
    w.Square({100.5f, 0, 0}, Color(1, 0, 0, 1));  // right half of the texture camera's view
    w.h.RunFrames(1);
    int ww, hh;
    auto px = w.rs().ReadTexturePixels(*rt, 0, 0, 64, 32, ww, hh);
    ASSERT_EQ(ww, 64);
    // A camera with a target texture projects to that texture's pixels: 100.5 maps to column 40,
    // row 16, so the index below is 16 x 64 + 40.
    Vector3 s = tc->WorldToScreenPoint({100.5f, 0, 0});
    EXPECT_EQ(px[static_cast<size_t>(s.y) * 64 + static_cast<size_t>(s.x)], kRed);
    // Column 5 is near x = 98.3, left of the square, so it shows the texture camera's background.
    EXPECT_EQ(px[static_cast<size_t>(16) * 64 + 5], kBlue);
    // The texture drawn on screen by a sprite-like overlay.
    int id = w.rs().AddOverlay(0, [&] { Graphics2D::DrawTexture(*rt, Rect(0, 0, 128, 64), Rect(0, 0, 1, 1), Color::white()); });
    w.h.RunFrames(1);
    EXPECT_EQ(w.Pixel(10, 32), kBlue);
    // The texture is drawn at twice its size from the corner, so screen positions are the texel
    // positions doubled.
    EXPECT_EQ(w.Pixel(s.x * 2, s.y * 2), kRed);
    // ReadPixels reads the active render texture.
    auto tex = Texture2D::Create(64, 32);
    RenderTexture::set_active(rt.get());
    tex->ReadPixels(Rect(0, 0, 64, 32), 0, 0);
    // The active texture is static state; left set, it would redirect later reads and point at a
    // texture that dies with this test.
    RenderTexture::set_active(nullptr);
    EXPECT_EQ(tex->GetPixel32(5, 16), kBlue);
    // The callback holds rt by reference, so it has to go before rt does.
    w.rs().RemoveOverlay(id);
}

TEST(RenderScene, VisibilityCallbacksFollowTheCamera) {
    World w;
    auto* sr = w.Square({0, 0, 0}, Color::white());
    auto* probe = sr->gameObject()->AddComponent<VisibilityProbe>();
    // Two frames in view, yet one callback: it reports a change, not a state.
    w.h.RunFrames(2);
    EXPECT_EQ(probe->visible, 1);
    EXPECT_TRUE(sr->isVisible());
    // x = 50 is far outside the 5.4 units visible to each side.
    sr->transform()->set_position({50, 0, 0});
    w.h.RunFrames(2);
    EXPECT_EQ(probe->invisible, 1);
    EXPECT_FALSE(sr->isVisible());
    sr->transform()->set_position({0, 0, 0});
    w.h.RunFrames(1);
    EXPECT_EQ(probe->visible, 2);
    sr->set_enabled(false);
    // No frame has run since: disabling the renderer reports the change at once.
    EXPECT_EQ(probe->invisible, 2);
    EXPECT_FALSE(sr->isVisible());
}

TEST(RenderScene, ShaderRoutineDrawsInsteadOfTheBuiltInWay) {
    World w;
    Rect seen;
    int calls = 0;
    // The routine captures the test's locals by reference while the registration is static, so it
    // must be unregistered before the test ends.
    Material::RegisterShader("Test/HalfFill", [&](const ShaderContext& ctx) {
        ++calls;
        seen = ctx.screenRect;
        Rect r = ctx.screenRect;
        float level = ctx.material.GetFloat("_Fill", 0.0f);
        Graphics2D::DrawRect(Rect(r.x, r.y, r.width, r.height * level), ctx.material.GetColor("_Liquid"));
    });
    auto* sr = w.Square({0, 0, 0}, Color::white());
    sr->material = Material::Create("Test/HalfFill");
    sr->material->SetFloat("_Fill", 0.5f);
    sr->material->SetColor("_Liquid", Color(0, 1, 0, 1));
    w.h.RunFrames(1);
    EXPECT_EQ(calls, 1);
    // The square is centred on pixel 540 and 100 wide, so its screen rectangle starts at 490.
    EXPECT_NEAR(seen.x, 490, 1e-2f);
    EXPECT_NEAR(seen.width, 100, 1e-2f);
    // The square spans y 910 to 1010, so half a fill reaches up to 960: 930 is painted, 990 is
    // not. Black there also shows that the white sprite itself was not drawn.
    EXPECT_EQ(w.Pixel(540, 930), kGreen);
    EXPECT_EQ(w.Pixel(540, 990), kBlack);
    Material::UnregisterShader("Test/HalfFill");
    w.h.RunFrames(1);
    // The material still names the routine, but with nothing registered under that name the sprite
    // is drawn the built-in way, white.
    EXPECT_EQ(w.Pixel(540, 990), 0xFFFFFFFFu);
}

TEST(RenderScene, TexturedMeshFaceShowsItsTextureUpright) {
    World w;
    // Quarters: red bottom-left, green bottom-right, blue top-left, white top-right.
    auto tex = Texture2D::Create(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            tex->SetPixel(x, y, y < 8 ? (x < 8 ? Color(1, 0, 0) : Color(0, 1, 0)) : (x < 8 ? Color(0, 0, 1) : Color(1, 1, 1)));
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    w.rs().ambientLight = Color(1, 1, 1, 1);  // unshaded, to compare colours
    auto* quad = GameObject::Create("Quad");
    // Four units across, so each colour quarter is two units wide and has its centre at 1 or -1.
    quad->transform()->set_localScale({4, 4, 1});
    quad->AddComponent<MeshFilter>()->mesh = Mesh::Quad();
    auto* mr = quad->AddComponent<MeshRenderer>();
    mr->material = Material::Create();
    mr->material->set_mainTexture(tex);
    w.h.RunFrames(1);
    EXPECT_EQ(w.PixelAt({-1, -1, 0}), kRed);
    EXPECT_EQ(w.PixelAt({1, -1, 0}), kGreen);
    EXPECT_EQ(w.PixelAt({-1, 1, 0}), kBlue);
    EXPECT_EQ(w.PixelAt({1, 1, 0}), 0xFFFFFFFFu);
    // Turned a quarter on the screen, the picture turns with it (drawn as triangles).
    quad->transform()->set_rotation(Quat::Euler(0, 0, 90));
    w.h.RunFrames(1);
    // A quarter turn counter-clockwise takes (x, y) to (-y, x): red moves from (-1, -1) to (1,
    // -1), and green from there to (1, 1).
    EXPECT_EQ(w.PixelAt({1, -1, 0}), kRed);
    EXPECT_EQ(w.PixelAt({1, 1, 0}), kGreen);
    EXPECT_EQ(w.PixelAt({-1, -1, 0}), kBlue);
}

TEST(RenderScene, TinyTexturesKeepTheirPixelsWhenTurned) {
    World w;
    auto tex = Texture2D::Create(2, 2);
    tex->SetPixel(0, 0, Color(1, 0, 0));
    tex->SetPixel(1, 0, Color(0, 1, 0));
    tex->SetPixel(0, 1, Color(0, 0, 1));
    tex->SetPixel(1, 1, Color(1, 1, 1));
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    auto* go = GameObject::Create("S");
    go->transform()->set_rotation(Quat::Euler(0, 0, 30));
    auto* sr = go->AddComponent<SpriteRenderer>();
    // Two texels at half a pixel per unit make 4 units, so each texel becomes a block 200 screen
    // pixels wide, where any blending or shift would be plain to see.
    sr->sprite = Sprite::Create(tex, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 1.0f / 2.0f);  // 4 x 4 units
    w.h.RunFrames(1);
    Quaternion q = Quat::Euler(0, 0, 30);
    // The probes are turned by the same 30 degrees as the sprite, so each stays on the centre of
    // its texel.
    EXPECT_EQ(w.PixelAt(q * Vector3(-1, -1, 0)), kRed);
    EXPECT_EQ(w.PixelAt(q * Vector3(1, -1, 0)), kGreen);
    EXPECT_EQ(w.PixelAt(q * Vector3(-1, 1, 0)), kBlue);
    EXPECT_EQ(w.PixelAt(q * Vector3(1, 1, 0)), 0xFFFFFFFFu);
}
