/*
 * Runs animator behaviours and physics components in a simulated scene and checks what they do
 * over time. The animator tests share one rig whose trigger forces a fresh entry into a
 * sub-machine, because the behaviours act on entry. The physics tests drop or push real bodies and
 * read back positions, velocities or event counts. Random inputs are either drawn many times or
 * given equal ends, so the outcome does not depend on luck.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/physics3d/PhysicsModule.h"
#include "engine/testing/Harness.h"
#include "framework/Kit/AddRandomForceOnStart.h"
#include "framework/Kit/CheckTriggerWithPlayer.h"
#include "framework/Kit/RagdollHelper.h"
#include "framework/Kit/SBMRandomInt.h"
#include "framework/Kit/SBMSetTriggerAfterTime.h"

using namespace engine;
using PT = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

namespace {

// An animator whose base machine holds one sub-machine ("Idles") with the behaviour
// under test; "Wake" moves from "Calm" to "Up", "Again" leaves and re-enters the machine.
template <class B, class Init>
Animator* IdleRig(Init init, std::shared_ptr<AnimatorController>& ctrl) {
    ctrl = AnimatorController::Create("Rig");
    ctrl->AddParameter("RandomInt", PT::Int);
    ctrl->AddParameter("Again", PT::Trigger);
    ctrl->AddParameter("Wake", PT::Trigger);
    auto& sm = ctrl->root();
    AnimatorStateMachine* idles = sm.AddStateMachine("Idles");
    AnimatorState* calm = idles->AddState("Calm");
    AnimatorState* up = idles->AddState("Up");
    calm->AddTransition(up).AddCondition(Mode::If, 0, "Wake");
    calm->AddExitTransition().AddCondition(Mode::If, 0, "Again");
    up->AddExitTransition().AddCondition(Mode::If, 0, "Again");
    idles->AddStateMachineBehaviour<B>(init);
    // Without a default state in the root, the entry transition is the way in, both at the start
    // and after an exit from Idles. That turns Again into a leave followed by a new entry.
    sm.defaultState = nullptr;
    sm.AddEntryTransition(idles);
    auto* go = GameObject::Create("Figure");
    return go->AddComponent<Animator>([&](Animator& a) { a.runtimeAnimatorController = ctrl; });
}

}  // namespace

TEST(SBMRandomIntTest, DrawsFromMinToMaxBothIncluded) {
    engine::testing::Harness h;
    std::shared_ptr<AnimatorController> ctrl;
    // The empty initialiser keeps the behaviour's own range, which the check below expects to be 0
    // to 1.
    Animator* anim = IdleRig<SBMRandomInt>([](SBMRandomInt&) {}, ctrl);
    std::set<int> seen;
    // Every pass asks for one re-entry and so one new draw. If both values are equally likely, the
    // chance that 40 draws miss one of them is 2 in 2 to the power of 40.
    for (int i = 0; i < 40; ++i) {
        anim->SetTrigger("Again");
        h.RunFrames(1);
        seen.insert(anim->GetInteger("RandomInt"));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(SBMSetTriggerAfterTimeTest, SetsTheTriggerAfterTheWaitUnlessTheMachineWasLeft) {
    engine::testing::Harness h;
    std::shared_ptr<AnimatorController> ctrl;
    Animator* anim = IdleRig<SBMSetTriggerAfterTime>(
        [](SBMSetTriggerAfterTime& b) {
            b._paramaterName = "Wake";
            // Equal ends fix the wait at 0.5 s, so the checks after about 0.4 s and 0.55 s fall on
            // either side of it.
            b._time = {0.5f, 0.5f};
        },
        ctrl);
    auto up = [&] { return anim->GetCurrentAnimatorStateInfo(0).IsName("Up"); };
    h.RunFrames(1);
    h.RunFor(0.4f);
    EXPECT_FALSE(up());
    h.RunFor(0.15f);
    EXPECT_TRUE(up());

    // Left and entered again: a new wait from the new entry.
    anim->SetTrigger("Again");
    // One frame lets the animator use up Again and arrive back in Calm, where the wait begins
    // anew.
    h.RunFrames(1);
    EXPECT_FALSE(up());
    h.RunFor(0.4f);
    EXPECT_FALSE(up());
    h.RunFor(0.15f);
    EXPECT_TRUE(up());

    // The animator gone: the pending wait dies with it.
    anim->SetTrigger("Again");
    h.RunFrames(1);
    Destroy(anim->gameObject());
    // Nothing is asserted here: getting past the 0.5 s mark without touching the destroyed
    // animator is the check.
    h.RunFor(0.6f);
}

TEST(RagdollHelperTest, SwitchesBetweenAnimatorAndPhysicsAndPutsBodiesBack) {
    engine::testing::Harness h;
    auto* root = GameObject::Create("Figure");
    root->AddComponent<Animator>();
    std::vector<GameObject*> parts;
    for (int i = 0; i < 3; ++i) {
        auto* part = GameObject::Create("Part", root);
        part->transform()->set_localPosition({0, 1.0f + i, 0});
        part->AddComponent<Rigidbody>();
        part->AddComponent<SphereCollider>([](SphereCollider& s) { s.set_radius(0.2f); });
        parts.push_back(part);
    }
    // Done before the helper is added, so its collection of bodies has to look at inactive
    // children as well.
    parts[2]->SetActive(false);  // inactive parts count too
    auto* ragdoll = root->AddComponent<RagdollHelper>();
    ASSERT_EQ(ragdoll->Rigidbodys().size(), 3u);
    for (auto* p : parts) {
        // Adding the helper is enough to put the figure in its animated state: bodies kinematic,
        // colliders off, animator on.
        EXPECT_TRUE(p->GetComponent<Rigidbody>()->isKinematic());
        EXPECT_FALSE(p->GetComponent<Collider>()->enabled());
    }
    EXPECT_TRUE(root->GetComponent<Animator>()->enabled());
    h.RunFor(0.3f);
    EXPECT_FLOAT_EQ(parts[0]->transform()->localPosition().y, 1.0f);  // held while off

    ragdoll->ActiveRagdoll(true);
    EXPECT_FALSE(root->GetComponent<Animator>()->enabled());
    EXPECT_FALSE(parts[0]->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(parts[0]->GetComponent<Collider>()->enabled());
    // The push comes after the switch because a kinematic body does not react to forces.
    ragdoll->AddForce({300, 0, 0});
    h.RunFor(0.5f);
    Vector3 fallen = parts[0]->transform()->localPosition();
    // The part started at y 1. With gravity of 9.81, half a second of free fall is about 1.2
    // units, so the 0.5 limit leaves plenty of room.
    EXPECT_LT(fallen.y, 0.5f);
    EXPECT_GT(fallen.x, 0.5f);

    ragdoll->ActiveRagdoll(false);
    // Read straight after the call with no frame in between, so the old local positions must be
    // restored at once. The run that follows shows that they also stay put.
    EXPECT_EQ(parts[0]->transform()->localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(parts[1]->transform()->localPosition(), Vector3(0, 2, 0));
    h.RunFor(0.2f);
    EXPECT_EQ(parts[0]->transform()->localPosition(), Vector3(0, 1, 0));
}

TEST(AddRandomForceOnStartTest, PushesAlongTheDrawnUnitDirection) {
    engine::testing::Harness h;
    // Without gravity, the push is the only source of velocity, and y and z can be expected to
    // stay near 0.
    Physics::set_gravity({0, 0, 0});
    auto* go = GameObject::Create("Crate");
    go->AddComponent<Rigidbody>();
    go->AddComponent<SphereCollider>();
    go->AddComponent<AddRandomForceOnStart>([](AddRandomForceOnStart& a) {
        // Equal ends leave one possible draw, (3, 0, 0), which becomes the unit direction (1, 0,
        // 0).
        a._dirRandom1 = {3, 0, 0};
        a._dirRandom2 = {3, 0, 0};
        a._forceValue = 50.0f;
    });
    h.RunFor(0.2f);
    Vector3 v = go->GetComponent<Rigidbody>()->velocity();
    EXPECT_GT(v.x, 0.1f);
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);

    auto* still = GameObject::Create("Still");
    still->AddComponent<Rigidbody>();
    still->AddComponent<SphereCollider>();
    still->AddComponent<AddRandomForceOnStart>([](AddRandomForceOnStart& a) {
        a._dirRandom1 = a._dirRandom2 = {0, 0, 0};  // too short to have a direction
        a._forceValue = 50.0f;
    });
    h.RunFor(0.2f);
    EXPECT_EQ(still->GetComponent<Rigidbody>()->velocity(), Vector3(0));
}

TEST(CheckTriggerWithPlayerTest, OnlyAPlayerEnteringRaisesTheEvent) {
    engine::testing::Harness h;
    auto* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider>([](BoxCollider& b) {
        // Centred on its object, the box spans y from -0.5 to 0.5, so balls starting at y 2 fall
        // into it from above.
        b.set_size({4, 1, 4});
        b.set_isTrigger(true);
    });
    int raised = 0;
    auto* check = zone->AddComponent<CheckTriggerWithPlayer>();
    check->OnTriggerWithPlayer.Add([&] { ++raised; });
    // Both balls take the same fall and differ in their tag, so a count of 1 means the untagged
    // one was ignored.
    for (const char* tag : {"Untagged", "Player"}) {
        auto* ball = GameObject::Create(tag);
        ball->set_tag(tag);
        ball->transform()->set_position({0, 2, 0});
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<SphereCollider>();
    }
    h.RunFor(2.0f);
    EXPECT_EQ(raised, 1);
}
