/*
 * Checks clip playback on an object hierarchy: wrap modes, stopping, cross-fading, events and clip
 * length. Clips address children by name, and a Rig builds the matching children before it adds
 * the Animation component. Tests then run the harness and read the body's x or the flag's active
 * state. Clip events reach handlers that a component registered under the event's name on the
 * animated object.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Moves the child "Body" from x 0 to 2 over one second and hides "Flag" at 0.5 s.
std::shared_ptr<AnimationClip> SlideClip(const std::string& name, WrapMode mode) {
    auto clip = AnimationClip::Create(name);
    clip->SetCurve("Body", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 2));
    // The infinite tangent makes this a step: the flag holds 1 up to the key at 0.5 s and then
    // drops to 0, with no values in between.
    clip->SetCurve("Flag", "active", AnimationCurve{Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(0.5f, 0)});
    clip->wrapMode = mode;
    return clip;
}

struct Rig {
    // Members are built in the order declared, so the harness has to come first: the objects below
    // are created inside it, and it is destroyed last.
    engine::testing::Harness h;
    GameObject* root = GameObject::Create("Root");
    GameObject* body = GameObject::Create("Body", root);
    GameObject* flag = GameObject::Create("Flag", root);
    Animation* anim = nullptr;
    // Runs after the children exist, so a clip that starts at once finds the names its curves
    // refer to.
    Rig(std::function<void(Animation&)> init) { anim = root->AddComponent<Animation>(init); }
    float x() const { return body->transform()->localPosition().x; }
};

class EventLog : public Behaviour {
public:
    std::vector<std::string> calls;
    // Shows both kinds of handler: one that takes the event and reads its parameters, and a member
    // function without arguments.
    void Awake() override {
        AnimationEvents::Register(this, "Step", [this](const AnimationEvent& e) {
            calls.push_back("Step:" + e.stringParameter + ":" + std::to_string(e.intParameter));
        });
        AnimationEvents::Register(this, "Done", &EventLog::Done);
    }
    void Done() { calls.push_back("Done"); }
};

}  // namespace

TEST(Animation, PlaysTheDefaultClipOnceAndHoldsItsEnd) {
    Rig r([](Animation& a) { a.clip = SlideClip("slide", WrapMode::Once); });
    EXPECT_TRUE(r.anim->isPlaying());
    EXPECT_TRUE(r.anim->IsPlaying("slide"));
    r.h.RunFor(0.25f);
    EXPECT_NEAR(r.x(), 0.5f, 0.05f);
    EXPECT_TRUE(r.flag->activeSelf());
    // Now at 0.75 s, past the flag's step at 0.5 s.
    r.h.RunFor(0.5f);
    EXPECT_FALSE(r.flag->activeSelf());
    r.h.RunFor(0.5f);
    EXPECT_FALSE(r.anim->isPlaying());
    EXPECT_NEAR(r.x(), 2.0f, 1e-4f);  // the last values stay
    r.h.RunFor(0.5f);
    EXPECT_NEAR(r.x(), 2.0f, 1e-4f);
}

TEST(Animation, PlayByNameWrapModesAndStop) {
    Rig r([](Animation& a) {
        a.playAutomatically = false;
        a.AddClip(SlideClip("once", WrapMode::Once), "once");
        a.AddClip(SlideClip("loop", WrapMode::Loop), "loop");
        a.AddClip(SlideClip("pingpong", WrapMode::PingPong), "pingpong");
        a.AddClip(SlideClip("forever", WrapMode::ClampForever), "forever");
    });
    EXPECT_FALSE(r.anim->isPlaying());
    EXPECT_FALSE(r.anim->Play("missing"));
    EXPECT_EQ(r.anim->GetClipCount(), 4);

    // Clip, seconds played, expected x, still playing. At 1.5 s the loop is halfway through its
    // second pass and the ping-pong halfway back, so both are at 1. ClampForever holds 2 and still
    // counts as playing, while Once holds 2 but has ended.
    struct Case {
        const char* name;
        float after;
        float x;
        bool playing;
    } cases[] = {
        {"loop", 1.5f, 1.0f, true},
        {"pingpong", 1.5f, 1.0f, true},  // on the way back
        {"pingpong", 0.75f, 1.5f, true},
        {"forever", 3.0f, 2.0f, true},
        {"once", 3.0f, 2.0f, false},
    };
    for (const auto& c : cases) {
        // Each case must start from time zero; without this the second ping-pong case would carry
        // on from the first.
        r.anim->Stop();
        ASSERT_TRUE(r.anim->Play(c.name));
        r.h.RunFor(c.after);
        EXPECT_NEAR(r.x(), c.x, 0.05f) << c.name;
        EXPECT_EQ(r.anim->IsPlaying(c.name), c.playing) << c.name;
    }
    // Playing one clip stops the others; Stop ends it where it is.
    r.anim->Play("loop");
    r.anim->Play("forever");
    EXPECT_FALSE(r.anim->IsPlaying("loop"));
    r.h.RunFor(0.5f);
    r.anim->Stop("forever");
    float x = r.x();
    r.h.RunFor(0.5f);
    EXPECT_FALSE(r.anim->isPlaying());
    // Exact equality is intended: once stopped, nothing may write to the position.
    EXPECT_EQ(r.x(), x);
}

TEST(Animation, CrossFadeBlendsBetweenClips) {
    Rig r([](Animation& a) {
        a.playAutomatically = false;
        auto still = AnimationClip::Create("still");
        still->SetCurve("Body", "localPosition.x", AnimationCurve::Constant(0, 1, 10));
        still->wrapMode = WrapMode::Loop;
        auto zero = AnimationClip::Create("zero");
        zero->SetCurve("Body", "localPosition.x", AnimationCurve::Constant(0, 1, 0));
        zero->wrapMode = WrapMode::Loop;
        a.AddClip(still, "still");
        a.AddClip(zero, "zero");
    });
    r.anim->Play("zero");
    r.h.RunFrames(2);
    EXPECT_NEAR(r.x(), 0.0f, 1e-4f);
    r.anim->CrossFade("still", 1.0f);
    r.h.RunFor(0.5f);
    // Half of the one-second fade is over, so 0 and 10 weigh the same and give 5.
    EXPECT_NEAR(r.x(), 5.0f, 0.3f);
    r.h.RunFor(0.6f);
    EXPECT_NEAR(r.x(), 10.0f, 1e-3f);
    // After the fade the clip that was faded out has stopped, not merely lost its weight.
    EXPECT_FALSE(r.anim->IsPlaying("zero"));
    EXPECT_TRUE(r.anim->IsPlaying("still"));
}

TEST(Animation, EventsCallNamedHandlersOncePerPass) {
    Rig r([](Animation& a) {
        auto clip = SlideClip("walk", WrapMode::Loop);
        clip->AddEvent({0.0f, "Step", 0, 1, "left"});
        clip->AddEvent({0.5f, "Step", 0, 2, "right"});
        // No handler has this name; the event must pass without disturbing the others.
        clip->AddEvent({0.75f, "Nobody", 0, 0, ""});
        a.clip = clip;
        a.playAutomatically = false;
    });
    auto* log = r.root->AddComponent<EventLog>();
    // A handler of the same name on another object is not called.
    auto* other = GameObject::Create("Other")->AddComponent<EventLog>();
    r.anim->Play();
    // The steps fall at 0, 0.5, 1.0 and 1.5 s, so 1.6 s covers two of each.
    r.h.RunFor(1.6f);
    std::vector<std::string> expected{"Step:left:1", "Step:right:2", "Step:left:1", "Step:right:2"};
    EXPECT_EQ(log->calls, expected);
    EXPECT_TRUE(other->calls.empty());
    // A destroyed receiver is forgotten.
    DestroyImmediate(log);
    // Runs on to 2.6 s, past the steps at 2.0 and 2.5 s, which now have no receiver. Getting
    // through is the whole check.
    r.h.RunFor(1.0f);
    SUCCEED();
}

TEST(AnimationClip, UnknownPropertiesAreRefusedAndLengthFollowsKeys) {
    engine::testing::Harness h;
    auto clip = AnimationClip::Create("c");
    EXPECT_FALSE(clip->SetCurve("", "localPosition.q", AnimationCurve::Linear(0, 0, 1, 1)));
    EXPECT_FALSE(clip->SetCurve("", "nonsense", AnimationCurve::Linear(0, 0, 1, 1)));
    EXPECT_TRUE(clip->SetCurve("", "localScale.z", AnimationCurve::Linear(0, 1, 1.5f, 2)));
    // The length is the time of the last key; a later event stretches it to 2.5, and an explicit
    // length can go beyond both.
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    clip->AddEvent({2.5f, "Late", 0, 0, ""});
    EXPECT_FLOAT_EQ(clip->length(), 2.5f);
    clip->set_length(4);
    EXPECT_FLOAT_EQ(clip->length(), 4.0f);
}
