/*
 * Plays small skeleton animations on the test harness's clock and checks the resulting pose,
 * sprites, colours and callback order. Character holds the data the tests share: three bones, two
 * slots, three skins and three animations. Spawn turns it into a live SkeletonAnimation and
 * attaches handlers that append lines to a log. A test then sets or queues animations, runs frames
 * and compares transforms, part contents or the log, so the order of callbacks matters as much as
 * their number.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace engine;
using Anim = SkeletonAnimationData;

namespace {

// Stands in for a renderer: records the sprite and colour a part is given.
class FakePart : public Behaviour {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
};

// Registers the sprite and color properties through which animation values reach a FakePart. The
// static flag limits this to once per process, although every Character calls it; later tests rely
// on the first registration staying in place.
void RegisterFakePart() {
    static bool done = false;
    if (done) return;
    done = true;
    PropertyBinding s;
    s.name = "sprite";
    // A sprite is not made of floats, so the size is 0 and the value travels through setObject
    // instead of set.
    s.size = 0;
    // Reports whether the object has the property; the float buffer is left untouched.
    s.get = [](GameObject& go, float*) { return go.GetComponent<FakePart>() != nullptr; };
    // The component is used without a check, so the object must have a FakePart. The std::any must
    // hold exactly a shared_ptr to Sprite, or any_cast throws.
    s.setObject = [](GameObject& go, const std::any& v) {
        go.GetComponent<FakePart>()->sprite = std::any_cast<std::shared_ptr<Sprite>>(v);
    };
    AnimationBindings::Register(s);
    PropertyBinding c;
    c.name = "color";
    c.size = 4;
    c.components = "rgba";
    c.get = [](GameObject& go, float*) { return go.GetComponent<FakePart>() != nullptr; };
    c.set = [](GameObject& go, const float* v) { go.GetComponent<FakePart>()->color = Color(v[0], v[1], v[2], v[3]); };
    AnimationBindings::Register(c);
}

// Sprites are compared by pointer, so a new one per call is enough to tell plain, red, blue and
// cap apart.
std::shared_ptr<Sprite> S() { return std::make_shared<Sprite>(); }

struct Character {
    engine::testing::Harness h;
    std::shared_ptr<Sprite> plain = S(), red = S(), blue = S(), cap = S();
    std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>();
    SkeletonAnimation* sk = nullptr;
    std::vector<std::string> log;

    Character() {
        RegisterFakePart();
        data->name = "Hero";
        // Positions and rotations are relative to the named parent: body sits 1 above root, and
        // arm is turned 10 degrees before any animation runs.
        data->bones = {{"root", "", 0, 0, 0, 1, 1}, {"body", "root", 0, 1, 0, 1, 1}, {"arm", "body", 0.5f, 0.5f, 10, 1, 1}};
        data->slots = {{"torso", "body", "torso", Color::white()}, {"hat", "body", "", Color::white()}};
        // The cap exists only in red, so the same attachment name on the hat slot shows a sprite
        // or nothing depending on the skin.
        data->skins = {{"default", {{"torso", {"torso", plain, 0, 0, 0, 1, 1}}}},
                       {"red", {{"torso", {"torso", red, 0, 0.1f, 0, 1, 1}}, {"hat", {"cap", cap, 0, 1, 0, 1, 1}}}},
                       {"blue", {{"torso", {"torso", blue, 0, 0, 0, 1, 1}}}}};
        Anim idle;
        idle.name = "idle";
        // Keys are offsets added to the setup pose: halfway through, 45 degrees join the arm's own
        // 10. The last key, at 1 s, marks the end of a pass.
        idle.bones = {{"arm", Anim::BoneProperty::Rotate, {{0, 0, 0, false}, {1, 90, 0, false}}}};
        Anim wave;
        wave.name = "wave";
        wave.duration = 0.5f;
        wave.attachments = {{"hat", {{0, "cap"}}}};
        wave.colors = {{"torso", {{0, Color(1, 1, 1, 1)}, {0.5f, Color(1, 1, 1, 0)}}}};
        wave.events = {{0.25f, "hit", 3, 0, ""}};
        Anim jump;
        jump.name = "jump";
        jump.bones = {{"body", Anim::BoneProperty::Translate, {{0, 0, 0}, {0.2f, 0, 1}, {0.4f, 0, 0}}}};
        data->animations = {idle, wave, jump};
    }
    void Spawn(const std::string& skin = "") {
        // The fields are set in this callback because the skeleton is built inside AddComponent:
        // state() is used right below, before any frame has run.
        sk = GameObject::Create("Hero")->AddComponent<SkeletonAnimation>([&](SkeletonAnimation& s) {
            s.skeletonData = data;
            s.initialSkinName = skin;
            s.makePart = [](GameObject& go) { go.AddComponent<FakePart>(); };
        });
        // Spawn sets no starting animation, so these handlers are in place before a test sets its
        // first one.
        auto* st = sk->state();
        st->Start.Add([this](TrackEntry* e) { log.push_back("start " + e->name()); });
        st->Complete.Add([this](TrackEntry* e) { log.push_back("complete " + e->name()); });
        st->End.Add([this](TrackEntry* e) { log.push_back("end " + e->name()); });
        st->Event.Add([this](TrackEntry* e, const SkeletonEvent& ev) {
            log.push_back("event " + ev.name + " " + std::to_string(ev.intValue) + " in " + e->name());
        });
    }
    // The slot must exist and its object must carry a FakePart, which makePart adds; a test that
    // bypasses Spawn cannot use this.
    FakePart* Part(const std::string& slot) { return sk->SlotObject(slot)->GetComponent<FakePart>(); }
    float ArmAngle() { return sk->BoneObject("arm")->transform()->localEulerAngles().z; }
};

}  // namespace

TEST(SkeletonAnimation, BuildsPartsInTheSetupPoseWithTheInitialSkin) {
    Character c;
    c.Spawn("red");
    ASSERT_TRUE(c.sk->valid());
    GameObject* arm = c.sk->BoneObject("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->parent(), c.sk->BoneObject("body"));
    EXPECT_EQ(c.sk->BoneObject("root")->parent(), c.sk->gameObject());
    EXPECT_EQ(c.sk->SlotObject("torso")->parent(), c.sk->BoneObject("body"));
    EXPECT_NEAR(arm->transform()->localPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(c.ArmAngle(), 10.0f, 1e-3f);
    EXPECT_EQ(c.Part("torso")->sprite, c.red);
    // The 0.1 is the offset of red's torso attachment, not part of the bone's pose.
    EXPECT_NEAR(c.sk->SlotObject("torso")->transform()->localPosition().y, 0.1f, 1e-5f);
    EXPECT_FALSE(c.sk->SlotObject("hat")->activeSelf());  // no setup attachment
    // Rebuilding replaces the parts rather than adding more.
    c.sk->Initialize(true);
    // Only root hangs directly under the hero, with body and arm nested below, so a leftover copy
    // would make this 2.
    EXPECT_EQ(c.sk->transform()->childCount(), 1);
}

TEST(SkeletonAnimation, SkinsSwapSpritesAndFallBackToDefault) {
    Character c;
    c.Spawn();
    EXPECT_EQ(c.Part("torso")->sprite, c.plain);
    ASSERT_TRUE(c.sk->skeleton()->SetSkin("blue"));
    c.h.RunFrames(1);
    EXPECT_EQ(c.Part("torso")->sprite, c.blue);
    EXPECT_FALSE(c.sk->skeleton()->SetSkin("green"));  // unknown: kept
    EXPECT_EQ(c.sk->skeleton()->skin()->name, "blue");
    // An attachment the skin lacks: hidden; the red skin has it.
    c.sk->skeleton()->SetAttachment("hat", "cap");
    c.h.RunFrames(1);
    EXPECT_FALSE(c.sk->SlotObject("hat")->activeSelf());
    c.sk->skeleton()->SetSkin("red");
    c.h.RunFrames(1);
    EXPECT_TRUE(c.sk->SlotObject("hat")->activeSelf());
    EXPECT_EQ(c.Part("hat")->sprite, c.cap);
    // The red skin stays on; the hat hides because the slot drops the attachment set above.
    c.sk->skeleton()->SetSlotsToSetupPose();
    c.h.RunFrames(1);
    EXPECT_FALSE(c.sk->SlotObject("hat")->activeSelf());
}

TEST(SkeletonAnimation, TracksLoopAndCompleteEveryPass) {
    Character c;
    c.Spawn();
    TrackEntry* e = c.sk->state()->SetAnimation(0, "idle", true);
    ASSERT_NE(e, nullptr);
    int entryCompletes = 0;
    e->Complete.Add([&](TrackEntry*) { ++entryCompletes; });
    c.h.RunFor(0.5f);
    // The arm turns 90 degrees a second, so the tolerance of 2 leaves room for about a frame of
    // timing error.
    EXPECT_NEAR(c.ArmAngle(), 10.0f + 45.0f, 2.0f);
    c.h.RunFor(2.1f);
    // After 2.6 s the 1 s loop has passed its end at 1 and 2 but not at 3. The entry's own handler
    // and the one on the state both hear it.
    EXPECT_EQ(entryCompletes, 2);
    std::vector<std::string> expected{"start idle", "complete idle", "complete idle"};
    EXPECT_EQ(c.log, expected);
    EXPECT_EQ(c.sk->state()->SetAnimation(0, "missing", true), nullptr);
    EXPECT_EQ(c.sk->state()->GetCurrent(0), e);  // unchanged
}

TEST(SkeletonAnimation, QueuedAnimationsFollowInOrder) {
    Character c;
    c.Spawn();
    c.sk->state()->SetAnimation(0, "jump", false);
    c.sk->state()->AddAnimation(0, "wave", false, 0);  // when the jump completes
    c.sk->state()->AddAnimation(0, "idle", true, 0.25f);  // a quarter second into the wave
    c.h.RunFor(0.2f);
    // At 0.2 s the jump is at its peak key.
    EXPECT_NEAR(c.sk->BoneObject("body")->transform()->localPosition().y, 2.0f, 0.1f);  // setup 1 + 1
    c.h.RunFor(0.3f);
    EXPECT_EQ(c.sk->state()->GetCurrent(0)->name(), "wave");
    c.h.RunFor(0.3f);
    EXPECT_EQ(c.sk->state()->GetCurrent(0)->name(), "idle");
    // The jump ends at 0.4 s and idle takes over at 0.65 s, 0.25 s into the wave. The wave's event
    // is due at that same moment and must still fire first, but the wave is cut at half its
    // length, so it never completes.
    std::vector<std::string> expected{"start jump",  "complete jump", "end jump", "start wave",
                                      "event hit 3 in wave", "end wave", "start idle"};
    EXPECT_EQ(c.log, expected);
}

TEST(SkeletonAnimation, ClearAndReplaceEndEntriesAndKeepThePose) {
    Character c;
    c.Spawn();
    c.sk->state()->SetAnimation(0, "idle", true);
    c.sk->state()->SetAnimation(1, "wave", true);
    c.h.RunFor(0.3f);
    float angle = c.ArmAngle();
    c.sk->state()->ClearTrack(0);
    c.h.RunFor(0.3f);
    EXPECT_EQ(c.sk->state()->GetCurrent(0), nullptr);
    // Clearing a track stops the animation without going back to the setup pose: the arm stays
    // near 10 + 27 degrees.
    EXPECT_NEAR(c.ArmAngle(), angle, 1e-3f);
    // Searched for rather than compared as a whole, because the looping wave on track 1 writes to
    // the same log.
    EXPECT_NE(std::find(c.log.begin(), c.log.end(), "end idle"), c.log.end());
    // A queued entry that never started is dropped silently on replace.
    c.log.clear();
    c.sk->state()->AddAnimation(1, "jump", false, 5);
    c.sk->state()->SetAnimation(1, "idle", false);
    c.h.RunFrames(1);
    std::vector<std::string> expected{"end wave", "start idle"};
    EXPECT_EQ(c.log, expected);
    c.log.clear();
    c.sk->state()->ClearTracks();
    c.h.RunFrames(1);
    // Track 0 was cleared earlier, so the idle on track 1 is the one entry left to end.
    EXPECT_EQ(c.log, std::vector<std::string>{"end idle"});
}

TEST(SkeletonAnimation, HandlersMaySetAnimationsAndTimeScaleApplies) {
    Character c;
    c.Spawn();
    c.sk->timeScale = 2.0f;
    TrackEntry* e = c.sk->state()->SetAnimation(0, "wave", false);
    // Replaces the animation from inside its own callback. The log must still show the wave's
    // complete line before its end line, so the replacement may not overtake the event being
    // reported.
    e->Complete.Add([&](TrackEntry*) { c.sk->state()->SetAnimation(0, "idle", true); });
    c.h.RunFor(0.3f);  // 0.6 s of animation at double speed
    EXPECT_EQ(c.sk->state()->GetCurrent(0)->name(), "idle");
    std::vector<std::string> expected{"start wave", "event hit 3 in wave", "complete wave", "end wave",
                                      "start idle"};
    EXPECT_EQ(c.log, expected);
    // The colour timeline reached the part's renderer.
    EXPECT_NEAR(c.Part("torso")->color.a, 0.0f, 1e-3f);
}

TEST(SkeletonAnimation, DefaultPartsAreSpriteRenderersInSlotOrder) {
    Character c;
    // Built without Spawn so that makePart stays unset and the default parts are used; c.sk
    // remains null here.
    auto* sk = GameObject::Create("Plain")->AddComponent<SkeletonAnimation>([&](SkeletonAnimation& s) {
        s.skeletonData = c.data;
        s.initialSkinName = "red";
        s.startingAnimation = "wave";
    });
    c.h.RunFor(0.3f);
    auto* torso = sk->SlotObject("torso")->GetComponent<SpriteRenderer>();
    auto* hat = sk->SlotObject("hat")->GetComponent<SpriteRenderer>();
    ASSERT_NE(torso, nullptr);
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(torso->sprite, c.red);
    EXPECT_EQ(hat->sprite, c.cap);  // shown by the wave's attachment key
    EXPECT_LT(torso->sortingOrder, hat->sortingOrder);
    // At 0.3 s of 0.5 s alpha is about 1 - 0.6 = 0.4.
    EXPECT_LT(torso->color.a, 0.6f);  // fading out over the wave
}
