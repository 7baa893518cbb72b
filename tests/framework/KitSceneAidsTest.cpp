/*
 * Exercises camera, sprite, text and UI helpers, mostly by stepping time to just before and just
 * after a moment at which something should change. Components get their references and timings in
 * the initialiser passed to AddComponent, then run on frames advanced by the harness. Frame-based
 * checks rely on a frame being 1/60 s, and tween checks bound the values midway and pin them at
 * the end. The checker test also touches a static flag and the save store, which reach beyond a
 * single component.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/persist/SaveStore.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Kit/AlignIconByText.h"
#include "framework/Kit/CameraZoneDetector.h"
#include "framework/Kit/EffectCollectingSystem.h"
#include "framework/Kit/FollowTransformY.h"
#include "framework/Kit/FrameByFrameImage.h"
#include "framework/Kit/FrameByFrameSprite.h"
#include "framework/Kit/HideShowUIChecker.h"
#include "framework/Kit/InOutCameraZoneEvent.h"
#include "framework/Manager/CameraManager.h"
#include "tests/framework/PanelTestScene.h"

using namespace engine;

namespace {
// Stands at z -10 so that objects placed at z 0 are in front of it. The size is half the visible
// height, so 5 shows 10 units from bottom to top.
Camera* OrthoCamera(float size) {
    auto* go = GameObject::Create("Camera");
    go->transform()->set_position({0, 0, -10});
    return go->AddComponent<Camera>([size](Camera& c) {
        c.orthographic = true;
        c.orthographicSize = size;
    });
}
}  // namespace

TEST(CameraZoneTest, ObjectStartingOutsideReportsOutAtStartAndInOnTheFirstEvenFrameInside) {
    engine::testing::Harness h;
    Camera* cam = OrthoCamera(5.0f);
    auto* zone = GameObject::Create("Zone")->AddComponent<CameraZoneDetector>([&](CameraZoneDetector& z) {
        z._camera = cam;
        z._sizeExtend = {2, 2};
    });
    // The extension is added once to the full size: 2 * 5 + 2 = 12 high, which puts the limits in
    // y at 6 and -6.
    EXPECT_FLOAT_EQ(zone->CameraSize().y, 12.0f);
    EXPECT_FLOAT_EQ(zone->CameraSize().x, 10.0f * cam->aspect() + 2.0f);
    EXPECT_TRUE(zone->IsInBound({0, 5.9f, 0}));
    EXPECT_FALSE(zone->IsInBound({0, 6.0f, 0}));  // strictly inside

    auto* go = GameObject::Create("Coin");
    // Height 20 is far above the limit of 6, so the coin starts outside.
    go->transform()->set_position({0, 20, 0});
    std::vector<std::pair<int, bool>> events;  // frame, in
    go->AddComponent<InOutCameraZoneEvent>([&](InOutCameraZoneEvent& e) {
        e._onOutCameraZone.AddListener([&] { events.push_back({Time::frameCount(), false}); });
        e._onInCameraZone.AddListener([&] { events.push_back({Time::frameCount(), true}); });
    });
    h.RunFrames(3);
    // Three frames outside give a single event: a state is reported when it is first known or
    // changes, not on every frame.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].second);

    go->transform()->set_position({0, 0, 0});
    h.RunFrames(2);  // an odd and an even frame, in either order
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[1].second);
    // The position is tested on even frames, so the entry is reported on whichever of the two
    // frames is even.
    EXPECT_EQ(events[1].first % 2, 0);
    h.RunFrames(4);
    EXPECT_EQ(events.size(), 2u);
}

TEST(FollowTransformYTest, FollowsTheTargetsHeightWithTheOffsetTakenAfterATenthOfASecond) {
    engine::testing::Harness h;
    auto* target = GameObject::Create("Target");
    target->transform()->set_position({0, 10, 0});
    auto* go = GameObject::Create("Follower");
    go->transform()->set_position({3, 4, 1});
    auto* follow = go->AddComponent<FollowTransformY>([&](FollowTransformY& f) { f._target = target->transform(); });
    // The offset must come from this later height: 4 - 12 = -8, not 4 - 10 = -6. With the target
    // at 20 the follower then stands at 20 - 8 = 12 and keeps its own x of 3 and z of 1.
    target->transform()->set_position({0, 12, 0});  // before the offset is taken
    h.RunFrames(1);
    EXPECT_FALSE(follow->IsActive());
    h.RunFor(0.1f);
    ASSERT_TRUE(follow->IsActive());
    target->transform()->set_position({5, 20, 5});
    h.RunFrames(1);
    EXPECT_EQ(go->transform()->position(), Vector3(3, 12, 1));
    // Deactivating the object ends the following, with no frame needed.
    go->SetActive(false);
    EXPECT_FALSE(follow->IsActive());
}

TEST(FrameByFrameImageTest, ShowsEachSpriteForItsWaitStartingFromTheSecond) {
    engine::testing::Harness h;
    auto* img = paneltest::MakeRect("Frames", paneltest::MakeCanvas())->gameObject()->AddComponent<Image>();
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(SpriteFactory::Circle(8 + i, Color::white()));
    auto* frames = img->gameObject()->AddComponent<FrameByFrameImage>([&](FrameByFrameImage& f) { f.m_sprites = sprites; });
    EXPECT_EQ(frames->Image(), img);
    std::vector<int> shown;
    // 18 frames are compared; the extra one makes up for a first frame that may pass without a
    // step and still show none of the sprites. Such a frame adds nothing to the list.
    for (int step = 0; step < 19; ++step) {
        h.RunFrames(1);  // one physics step per 1/60 s frame
        for (int i = 0; i < 3; ++i)
            if (img->sprite == sprites[i]) shown.push_back(i);
    }
    // Six steps a sprite, from the second one on (the first frame may come before the first step).
    std::vector<int> expected;
    // Builds six entries each of 1, 2 and 0, which also covers the wrap from the last sprite to
    // the first.
    for (int i : {1, 2, 0}) expected.insert(expected.end(), 6, i);
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 18), expected);
}

TEST(FrameByFrameSpriteTest, StepsItsOwnRendererAndHidesIt) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("Frames");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    std::vector<std::shared_ptr<Sprite>> sprites = {SpriteFactory::Circle(8, Color::white()),
                                                    SpriteFactory::Circle(9, Color::white())};
    auto* frames = go->AddComponent<FrameByFrameSprite>([&](FrameByFrameSprite& f) {
        f.m_sprites = sprites;
        f.m_timeWait = 0.05f;
    });
    EXPECT_EQ(frames->SpriteRenderer(), renderer);
    // A wait of 0.05 s is three 1/60 s frames. After two frames the second sprite is up, and after
    // five the list of two has wrapped to the first.
    h.RunFrames(2);
    EXPECT_EQ(renderer->sprite, sprites[1]);
    EXPECT_EQ(frames->Index(), 1);
    h.RunFrames(3);
    EXPECT_EQ(renderer->sprite, sprites[0]);
    EXPECT_TRUE(frames->IsVisible());
    frames->SetVisible(false);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(frames->IsVisible());
}

TEST(AlignIconByTextTest, PlacesTheIconByCharacterCount) {
    struct Case {
        const char* text;
        float x;
    };
    engine::testing::Harness h;
    auto* canvas = paneltest::MakeCanvas();
    auto* label = paneltest::MakeRect("Label", canvas)->gameObject()->AddComponent<Text>();
    auto* icon = paneltest::MakeRect("Icon", canvas);
    icon->set_localPosition({0, 7, 2});
    auto* align = canvas->AddComponent<AlignIconByText>([&](AlignIconByText& a) {
        a._tmp = label;
        a._icon = icon;
        a._offsetStart = 20;
        a._spaceOneText = 10;
    });
    // The x is 20 plus 10 for each character: 20 for none, 60 for four and 70 for five. The
    // accented letter takes two bytes in UTF-8, so counting bytes would give 80. The icon's y and
    // z must not change.
    for (Case c : {Case{"", 20}, Case{"1500", 60}, Case{"héllo", 70}}) {
        align->SetText(c.text);
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(icon->localPosition(), Vector3(c.x, 7, 2)) << c.text;
    }
}

TEST(HideShowUICheckerTest, OneTapShowsOrHidesEveryCheckerAndTheTutorialStateIsStored) {
    engine::testing::Harness h;
    // The flag is static and outlives the objects, so it is set before the test and again at its
    // end to keep other tests independent of this one.
    HideShowUIChecker::IsShow = true;
    auto* canvas = paneltest::MakeCanvas();
    std::vector<HideShowUIChecker*> checkers;
    for (int i = 0; i < 2; ++i) {
        auto* go = paneltest::MakeRect("Group", canvas)->gameObject();
        auto* group = go->AddComponent<CanvasGroup>();
        checkers.push_back(go->AddComponent<HideShowUIChecker>([group](HideShowUIChecker& c) { c._canvasGroup = group; }));
    }
    h.RunFrames(1);
    // The fallback is 0, so reading 1 proves that a value was really stored.
    EXPECT_EQ(SaveStore::Default().Load<int>("TutState", 0), 1);
    // The first click goes to one checker and the second to the other, yet both groups change each
    // time, because the shown state is shared.
    checkers[0]->ShowHide_OnClick();
    for (auto* c : checkers) EXPECT_EQ(c->_canvasGroup->alpha(), 0.0f);
    checkers[1]->ShowHide_OnClick();
    for (auto* c : checkers) EXPECT_EQ(c->_canvasGroup->alpha(), 1.0f);
    HideShowUIChecker::IsShow = true;
}

TEST(EffectCollectingSystemTest, CoinsBurstOutFlyToTheTargetAndCallBackOnce) {
    engine::testing::Harness h;
    auto* canvas = paneltest::MakeCanvas();
    auto* spawn = paneltest::MakeRect("Spawn", canvas);
    spawn->set_anchoredPosition({0, -200});
    auto* target = paneltest::MakeRect("Counter", canvas);
    target->set_anchoredPosition({300, 600});
    std::vector<Ref<RectTransform>> coins;
    for (int i = 0; i < 6; ++i) {
        auto* coin = paneltest::MakeRect("Coin", canvas);
        // The coins start hidden, so ShowEffect has to activate them itself.
        coin->gameObject()->SetActive(false);
        coins.emplace_back(coin);
    }
    auto* burst = canvas->AddComponent<EffectCollectingSystem>([&](EffectCollectingSystem& e) {
        e._items = coins;
        e._pointSpawn = spawn;
        e._pointTarget = target;
        e._timeExpand = 0.2f;
        e._timeMove2Target = 0.4f;
        e._radiusExpand = 100;
        e._scaleExpand = 1.5f;
    });
    int calls = 0;
    burst->ShowEffect([&] { ++calls; });
    for (auto& c : coins) EXPECT_TRUE(c->gameObject()->activeSelf());
    // Still within the 0.2 s expansion: the coins may be at most 100 from the spawn point, with
    // half a unit of slack, and are growing towards a scale of 1.5.
    h.RunFor(0.15f);
    for (auto& c : coins) {
        EXPECT_LE(glm::distance(c->anchoredPosition(), Vector2(0, -200)), 100.5f);
        EXPECT_GT(c->localScale().x, 1.2f);
    }
    // 0.57 s in all, just short of 0.2 + 0.4 = 0.6 s, so the coins are close to the target but not
    // yet hidden.
    h.RunFor(0.42f);
    for (auto& c : coins) EXPECT_LT(glm::distance(c->position(), target->position()), 30.0f);
    // Now 0.67 s have passed and the effect is over. Six coins arrived, but the call-back must
    // have run once for the whole burst.
    h.RunFor(0.1f);
    for (auto& c : coins) EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_EQ(calls, 1);

    burst->ShowEffect();  // no call-back this time: the old one does not run again
    h.RunFor(0.8f);
    EXPECT_EQ(calls, 1);
}

TEST(CameraManagerTest, ASecondMoveStopsTheFirstWhereItStoodAndZoomsTweenEveryCamera) {
    engine::testing::Harness h;
    Camera* a = OrthoCamera(5.0f);
    Camera* b = OrthoCamera(5.0f);
    auto* cams = GameObject::Create("Cameras")->AddComponent<CameraManager>([&](CameraManager& m) {
        m._cameras = {a, b};
    });
    cams->DoMove({10, 0, -10}, 1.0f);
    h.RunFor(0.5f);
    float midway = a->transform()->position().x;
    // The bounds are wide on purpose: they show that the move is under way without fixing its
    // easing curve.
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 9.5f);
    // The first move has 0.5 s left at this point. By the check 0.6 s later it would have reached
    // x 10, so an exact end at x 0 shows that it no longer writes to the cameras.
    cams->DoMove({0, 8, -10}, 0.5f);
    h.RunFor(0.6f);
    for (Camera* c : {a, b}) EXPECT_EQ(c->transform()->position(), Vector3(0, 8, -10));

    cams->DoZoom(8.0f, 0.3f);
    h.RunFor(0.35f);
    for (Camera* c : {a, b}) EXPECT_FLOAT_EQ(c->orthographicSize, 8.0f);
}
