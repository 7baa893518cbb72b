/*
 * Checks the animator's state machines: conditions, triggers, exit times, fades, nested machines,
 * behaviours, layers and resets. A test fills the controller held by its Rig with parameters and
 * states and then calls Spawn, which creates the object and its Animator. After that it sets
 * parameters and runs frames, because transitions are decided when the animator is evaluated. Most
 * clips hold x at one constant, so the object's position tells which state, or which blend of
 * states, is in effect.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

using namespace engine;
using Mode = AnimatorConditionMode;
using PT = AnimatorControllerParameterType;

namespace {

// Points at the log of the living Rig and is null otherwise. Recorder writes through it without a
// check, so its callbacks may run only while a Rig exists.
std::vector<std::string>* g_log = nullptr;

// Records every call with the name it was given.
class Recorder : public StateMachineBehaviour {
public:
    std::string tag;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { g_log->push_back("enter " + tag); }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { g_log->push_back("exit " + tag); }
    void OnStateMachineEnter(Animator&, int) override { g_log->push_back("machine enter " + tag); }
    void OnStateMachineExit(Animator&, int) override { g_log->push_back("machine exit " + tag); }
};

// Picks the variant the machine's entry goes to, as an idle randomiser would.
class PickVariant : public StateMachineBehaviour {
public:
    // Copied into the parameter each time the machine is entered, so a change made here shows at
    // the next entry.
    int value = 0;
    void OnStateMachineEnter(Animator& a, int) override { a.SetInteger("Variant", value); }
};

// The curve is flat, so a state at full weight puts x exactly at the given value and a blend lands
// between two of them.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, float x, bool loop) {
    auto c = AnimationClip::Create(name);
    c->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, length, x));
    c->wrapMode = loop ? WrapMode::Loop : WrapMode::Once;
    return c;
}

struct Rig {
    engine::testing::Harness h;
    std::vector<std::string> log;
    std::shared_ptr<AnimatorController> ctrl = AnimatorController::Create("Hero");
    GameObject* go = nullptr;
    Animator* anim = nullptr;
    // One log pointer serves all rigs, so keep only one alive at a time: a second would take over
    // the log, and its end would clear the pointer for both.
    Rig() { g_log = &log; }
    ~Rig() { g_log = nullptr; }
    // Call this after the controller is filled; anim and go are null until then.
    void Spawn() {
        go = GameObject::Create("Hero");
        anim = go->AddComponent<Animator>([this](Animator& a) { a.runtimeAnimatorController = ctrl; });
    }
    float x() const { return go->transform()->localPosition().x; }
    // Looks at layer 0 only and, during a fade, still names the state being left.
    bool In(const std::string& s) { return anim->GetCurrentAnimatorStateInfo(0).IsName(s); }
};

}  // namespace

TEST(Animator, TriggerIsConsumedByOneTransition) {
    Rig r;
    r.ctrl->AddParameter("Victory", PT::Trigger);
    auto& sm = r.ctrl->root();
    AnimatorState* idle = sm.AddState("Idle");
    AnimatorState* win = sm.AddState("Win");
    idle->motion = Clip("idle", 1, 1, true);
    win->motion = Clip("win", 1, 2, true);
    // Both directions wait for the same trigger. If a transition did not use it up, the animator
    // would bounce straight back to Idle.
    idle->AddTransition(win).AddCondition(Mode::If, 0, "Victory");
    win->AddTransition(idle).AddCondition(Mode::If, 0, "Victory");
    r.Spawn();
    r.h.RunFrames(2);
    EXPECT_TRUE(r.In("Idle"));
    EXPECT_NEAR(r.x(), 1.0f, 1e-5f);
    r.anim->SetTrigger("Victory");
    r.h.RunFrames(1);
    EXPECT_TRUE(r.In("Win"));
    EXPECT_TRUE(r.In("Base Layer.Win"));
    // No fade is set on this transition, so after a single frame x is entirely that of the new
    // state.
    EXPECT_NEAR(r.x(), 2.0f, 1e-5f);
    // Used up by the first transition: no bounce back.
    r.h.RunFrames(5);
    EXPECT_TRUE(r.In("Win"));
    // A reset trigger fires nothing.
    r.anim->SetTrigger("Victory");
    // Set and reset before any frame runs, so the animator never acts on it.
    r.anim->ResetTrigger("Victory");
    r.h.RunFrames(3);
    EXPECT_TRUE(r.In("Win"));
}

TEST(Animator, ConditionsOnBoolIntFloatAndParameterAccess) {
    Rig r;
    r.ctrl->AddParameter("IsRun", PT::Bool);
    r.ctrl->AddParameter("Hp", PT::Int);
    // The 0.5 is the starting value, which GetFloat returns below before anything has set it.
    r.ctrl->AddParameter({"Speed", PT::Float, 0.5f, 0, false});
    auto& sm = r.ctrl->root();
    AnimatorState* idle = sm.AddState("Idle");
    AnimatorState* run = sm.AddState("Run");
    AnimatorState* dead = sm.AddState("Dead");
    AnimatorState* fast = sm.AddState("Fast");
    idle->AddTransition(run).AddCondition(Mode::If, 0, "IsRun");
    run->AddTransition(idle).AddCondition(Mode::IfNot, 0, "IsRun");
    run->AddTransition(fast).AddCondition(Mode::Greater, 2.0f, "Speed");
    // Hp starts at 0, so this condition would hold from the first frame; that is why the test sets
    // Hp to 3 before running any. Without the self-transition ban, Dead would be entered anew on
    // every frame while Hp stays 0.
    sm.AddAnyStateTransition(dead).AddCondition(Mode::Equals, 0, "Hp").canTransitionToSelf = false;
    r.ctrl->parameters();
    r.Spawn();
    r.anim->SetInteger("Hp", 3);
    EXPECT_EQ(r.anim->GetInteger("Hp"), 3);
    EXPECT_FLOAT_EQ(r.anim->GetFloat("Speed"), 0.5f);
    EXPECT_FALSE(r.anim->GetBool("Missing"));  // warns, answers false
    // The hashed id and the name reach the same parameter: it is set by one and read by the other.
    int id = Animator::StringToHash("IsRun");
    r.anim->SetBool(id, true);
    EXPECT_TRUE(r.anim->GetBool("IsRun"));
    r.h.RunFrames(2);
    EXPECT_TRUE(r.In("Run"));
    // 1.5 is not greater than the threshold of 2, so Run must hold; 2.5 then passes it.
    r.anim->SetFloat("Speed", 1.5f);
    r.h.RunFrames(2);
    EXPECT_TRUE(r.In("Run"));
    r.anim->SetFloat("Speed", 2.5f);
    r.h.RunFrames(1);
    EXPECT_TRUE(r.In("Fast"));
    r.anim->SetInteger("Hp", 0);
    r.h.RunFrames(1);
    EXPECT_TRUE(r.In("Dead"));
    r.h.RunFrames(5);  // not re-entered every frame
    // Entering Dead again on each frame would keep this near zero.
    EXPECT_GT(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
}

TEST(Animator, ExitTimeAndCrossFade) {
    Rig r;
    auto& sm = r.ctrl->root();
    AnimatorState* a = sm.AddState("A");
    AnimatorState* b = sm.AddState("B");
    a->motion = Clip("a", 1.0f, 0, false);
    b->motion = Clip("b", 2.0f, 10, true);
    AnimatorTransition& t = a->AddTransition(b);
    // No condition is added, so time alone starts this transition: at half of A's one-second clip,
    // 0.5 s in. The fade then lasts until 1.0 s.
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    t.duration = 0.5f;  // seconds
    r.Spawn();
    r.h.RunFor(0.45f);
    EXPECT_TRUE(r.In("A"));
    EXPECT_FALSE(r.anim->IsInTransition(0));
    r.h.RunFor(0.1f);
    EXPECT_TRUE(r.anim->IsInTransition(0));
    EXPECT_TRUE(r.anim->GetNextAnimatorStateInfo(0).IsName("B"));
    // At 0.8 s in all, 0.3 s of the 0.5 s fade are done, so with an even blend x is near 6; the
    // wide bounds allow for frame steps.
    r.h.RunFor(0.25f);
    EXPECT_GT(r.x(), 2.0f);  // half way through the fade
    EXPECT_LT(r.x(), 8.0f);
    r.h.RunFor(0.3f);
    EXPECT_FALSE(r.anim->IsInTransition(0));
    EXPECT_TRUE(r.In("B"));
    EXPECT_NEAR(r.x(), 10.0f, 1e-4f);
    AnimatorStateInfo info = r.anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_TRUE(info.loop);
    // B's clock starts when the fade starts, at 0.5 s, and not when it ends; at 1.1 s in all it
    // has therefore run for 0.6 s.
    EXPECT_NEAR(info.normalizedTime, 0.3f, 0.03f);  // 0.6 s into a 2 s clip
}

TEST(Animator, PlayCrossFadeSpeedAndPlayback) {
    Rig r;
    auto& sm = r.ctrl->root();
    AnimatorState* a = sm.AddState("A");
    AnimatorState* b = sm.AddState("B");
    a->motion = Clip("a", 1, 0, true);
    b->motion = Clip("b", 1, 4, true);
    r.Spawn();
    r.h.RunFrames(1);
    r.anim->Play("B");
    EXPECT_TRUE(r.In("A"));  // takes effect at the next evaluation
    r.h.RunFrames(1);
    EXPECT_TRUE(r.In("B"));
    r.h.RunFor(0.5f);
    r.anim->Play("B");  // already playing: goes on
    r.h.RunFrames(1);
    EXPECT_GT(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
    // An explicit time starts the state over even if it is already playing, unlike the call above
    // that names only the state.
    r.anim->Play("B", 0, 0.0f);  // restart
    r.h.RunFrames(1);
    EXPECT_LT(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
    r.anim->Play("Nowhere");  // warns, changes nothing
    r.h.RunFrames(1);
    EXPECT_TRUE(r.In("B"));

    r.anim->CrossFade("A", 0.5f);  // half of B's one-second length
    r.h.RunFor(0.25f);
    EXPECT_TRUE(r.anim->IsInTransition(0));
    // 0.55 s since the call, so the half-second fade is over and A is the current state.
    r.h.RunFor(0.3f);
    EXPECT_TRUE(r.In("A"));

    r.anim->speed = 0.5f;
    r.anim->Play("A", 0, 0.0f);
    r.h.RunFor(1.0f);
    // At half speed, one second moves the one-second clip by only 0.5.
    EXPECT_NEAR(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.03f);
    // Playback mode stops the clock: a whole second passes and the time stays at 0.5. StopPlayback
    // lets it go on from there, so another second at half speed brings it to 1.0.
    r.anim->StartPlayback();
    r.h.RunFor(1.0f);
    EXPECT_NEAR(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.03f);
    r.anim->StopPlayback();
    r.h.RunFor(1.0f);
    EXPECT_NEAR(r.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 0.03f);
}

TEST(Animator, StateMachineBehaviourCallOrder) {
    Rig r;
    r.ctrl->AddParameter("Go", PT::Trigger);
    r.ctrl->AddParameter("Back", PT::Trigger);
    auto& sm = r.ctrl->root();
    AnimatorState* idle = sm.AddState("Idle");
    AnimatorStateMachine* combat = sm.AddStateMachine("Combat");
    AnimatorState* aim = combat->AddState("Aim");
    // One Recorder sits on each state and each machine, and the tags tell in the log which of them
    // was called.
    idle->AddStateMachineBehaviour<Recorder>([](Recorder& b) { b.tag = "Idle"; });
    aim->AddStateMachineBehaviour<Recorder>([](Recorder& b) { b.tag = "Aim"; });
    combat->AddStateMachineBehaviour<Recorder>([](Recorder& b) { b.tag = "Combat"; });
    sm.AddStateMachineBehaviour<Recorder>([](Recorder& b) { b.tag = "Base"; });
    // The target is a machine, not a state, so the animator goes through Combat's entry and lands
    // in its only state, Aim.
    idle->AddTransition(combat).AddCondition(Mode::If, 0, "Go");
    aim->AddExitTransition().AddCondition(Mode::If, 0, "Back");
    r.Spawn();
    r.h.RunFrames(1);
    // Machine behaviours also hear the states inside their machine.
    std::vector<std::string> start{"machine enter Base", "enter Idle", "enter Base"};
    EXPECT_EQ(r.log, start);
    r.log.clear();
    r.anim->SetTrigger("Go");
    r.h.RunFrames(1);
    // The new side is entered before the old side is left. Within each side the state comes first,
    // then the machines around it from the inside out.
    std::vector<std::string> in{"machine enter Combat", "enter Aim", "enter Combat", "enter Base", "exit Idle",
                                "exit Base"};
    EXPECT_EQ(r.log, in);
    r.log.clear();
    r.anim->SetTrigger("Back");
    r.h.RunFrames(1);
    // Out through the exit: back into the base machine's entry, its default state.
    std::vector<std::string> out{"machine exit Combat", "enter Idle", "enter Base", "exit Aim", "exit Combat",
                                 "exit Base"};
    EXPECT_EQ(r.log, out);
    EXPECT_TRUE(r.In("Idle"));
    // Each animator owns its behaviour instances.
    Animator* second = GameObject::Create("Second")->AddComponent<Animator>(
        [&](Animator& a) { a.runtimeAnimatorController = r.ctrl; });
    EXPECT_NE(second->GetBehaviour<Recorder>(), r.anim->GetBehaviour<Recorder>());
}

TEST(Animator, MachineEntryUsesWhatItsBehaviourSet) {
    for (int variant : {0, 1}) {
        Rig r;
        r.ctrl->AddParameter("Variant", PT::Int);
        r.ctrl->AddParameter("Again", PT::Trigger);
        auto& sm = r.ctrl->root();
        AnimatorStateMachine* idles = sm.AddStateMachine("Idles");
        AnimatorState* calm = idles->AddState("Calm");
        AnimatorState* yawn = idles->AddState("Yawn");
        // The machine's behaviour runs before this condition is tested, so the entry already sees
        // the value it just set. With 0 the condition fails and the machine falls back to Calm,
        // its first state.
        idles->AddEntryTransition(yawn).AddCondition(Mode::Equals, 1, "Variant");
        idles->AddStateMachineBehaviour<PickVariant>([variant](PickVariant& p) { p.value = variant; });
        calm->AddExitTransition().AddCondition(Mode::If, 0, "Again");
        yawn->AddExitTransition().AddCondition(Mode::If, 0, "Again");
        // With no default state, the entry transition is the only way in, so both the start and
        // each exit from Idles lead back into Idles.
        sm.defaultState = nullptr;
        sm.AddEntryTransition(idles);
        r.Spawn();
        r.h.RunFrames(1);
        EXPECT_TRUE(r.In(variant == 1 ? "Yawn" : "Calm")) << variant;
        EXPECT_EQ(r.anim->GetInteger("Variant"), variant);
        // Changes the instance owned by this animator. The next trigger leaves Idles, enters it
        // again and runs the behaviour with the new value, all within one frame, so the other
        // variant is chosen.
        r.anim->GetBehaviour<PickVariant>()->value = 1 - variant;
        r.anim->SetTrigger("Again");
        r.h.RunFrames(1);
        EXPECT_TRUE(r.In(variant == 1 ? "Calm" : "Yawn")) << variant;
    }
}

TEST(Animator, DisableResetsStateAndParameters) {
    Rig r;
    r.ctrl->AddParameter("IsRun", PT::Bool);
    auto& sm = r.ctrl->root();
    AnimatorState* idle = sm.AddState("Idle");
    AnimatorState* run = sm.AddState("Run");
    idle->AddTransition(run).AddCondition(Mode::If, 0, "IsRun");
    r.Spawn();
    r.anim->SetBool("IsRun", true);
    r.h.RunFrames(2);
    ASSERT_TRUE(r.In("Run"));
    r.anim->set_enabled(false);
    r.h.RunFrames(2);
    r.anim->set_enabled(true);
    // Disabling put the parameter back to its default, so on the next frame nothing leads out of
    // Idle.
    EXPECT_FALSE(r.anim->GetBool("IsRun"));
    r.h.RunFrames(1);
    EXPECT_TRUE(r.In("Idle"));

    // With this on, the state and the parameters both outlast a disable, without a frame in
    // between.
    r.anim->keepAnimatorStateOnDisable = true;
    r.anim->SetBool("IsRun", true);
    r.h.RunFrames(2);
    r.anim->set_enabled(false);
    r.anim->set_enabled(true);
    EXPECT_TRUE(r.anim->GetBool("IsRun"));
    EXPECT_TRUE(r.In("Run"));
    // Rebind resets the parameters even though the flag to keep them is on.
    r.anim->Rebind();
    EXPECT_FALSE(r.anim->GetBool("IsRun"));
}

TEST(Animator, ClipEventsReachHandlersAndOverrideLayerWins) {
    class Steps : public Behaviour {
    public:
        int count = 0;
        // Registers on the object that carries the animator, so the clip's event finds the handler
        // by name.
        void Awake() override { AnimationEvents::Register(this, "Footstep", &Steps::Footstep); }
        void Footstep() { ++count; }
    };
    Rig r;
    auto walk = Clip("walk", 0.5f, 1, true);
    // The clip loops every 0.5 s, so the event falls at 0.25, 0.75 and 1.25 s; a run of 1.1 s
    // counts two.
    walk->AddEvent({0.25f, "Footstep", 0, 0, ""});
    r.ctrl->root().AddState("Walk")->motion = walk;
    AnimatorControllerLayer& top = r.ctrl->AddLayer("Top");
    top.stateMachine->AddState("Lift")->motion = Clip("lift", 1, 5, true);
    // Takes effect when the animator is spawned: x is 1 + (5 - 1) * 0.5 = 3.
    top.defaultWeight = 0.5f;
    r.Spawn();
    auto* steps = r.go->AddComponent<Steps>();
    r.h.RunFor(1.1f);
    EXPECT_EQ(steps->count, 2);
    EXPECT_NEAR(r.x(), 3.0f, 1e-4f);  // halfway from 1 to 5
    // Layer 1 is the added Top, since the base layer is 0. At full weight it hides the layer below
    // completely, so x is 5.
    r.anim->SetLayerWeight(1, 1.0f);
    r.h.RunFrames(1);
    EXPECT_NEAR(r.x(), 5.0f, 1e-4f);
    EXPECT_EQ(r.anim->layerCount(), 2);
}
