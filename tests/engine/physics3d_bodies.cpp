// 3D rigid bodies: forces, constraints, kinematic pushes and ragdolls.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics3d/PhysicsModule.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using Harness = engine::testing::Harness;

namespace {

// The centre at -0.5 and the height of 1 put the top surface at y = 0. It has no Rigidbody, so it
// stays where it is.
GameObject* Floor() {
    GameObject* g = GameObject::Create("Floor");
    g->transform()->set_position({0, -0.5f, 0});
    g->AddComponent<BoxCollider>([](BoxCollider& b) { b.set_size({100, 1, 100}); });
    return g;
}

// Makes a dynamic crate with the default box size. The tests count on unit edges: a crate resting
// on the floor has its centre at y = 0.5. The position is a world position, even when a parent is
// given.
GameObject* Crate(const char* name, Vector3 at, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->set_position(at);
    g->AddComponent<Rigidbody>();
    g->AddComponent<BoxCollider>();
    return g;
}

}  // namespace

TEST(Physics3DBodies, ForceModes) {
    struct Case {
        ForceMode mode;
        float expectVelocity;  // of a mass-2 body after one 0.02 s step of (10, 0, 0)
    };
    // Force and Acceleration act over the step, and Force also divides by the mass: 10 / 2 * 0.02
    // = 0.1 against 10 * 0.02 = 0.2. Impulse and VelocityChange ignore the step: 10 / 2 = 5
    // against 10.
    const Case cases[] = {
        {ForceMode::Force, 0.1f},
        {ForceMode::Acceleration, 0.2f},
        {ForceMode::Impulse, 5.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Every case gets its own Harness and its own body, so no velocity is carried over from
        // the mode before.
        Harness h;
        Physics::set_gravity({0, 0, 0});
        GameObject* g = Crate("Puck", {0, 0, 0});
        auto* rb = g->GetComponent<Rigidbody>();
        rb->set_mass(2.0f);
        // The body takes part in two frames before the push, so the force meets one that is
        // already being simulated with its new mass.
        h.RunFrames(2);
        rb->AddForce({10, 0, 0}, c.mode);
        h.RunFor(0.02f);
        // The tolerance is two per cent of the expected value, 0.002 for Force and 0.2 for
        // VelocityChange. A fixed one would be too loose for the small value or too tight for the
        // large one.
        EXPECT_NEAR(rb->velocity().x, c.expectVelocity, c.expectVelocity * 0.02f);
    }
}

TEST(Physics3DBodies, GravityFlagConstraintsAndSleep) {
    Harness h;
    Floor();
    GameObject* floater = Crate("Floater", {0, 3, 0});
    // Two bodies must keep their height for different reasons: this one feels no gravity, while
    // the next one feels it but has its y position frozen.
    floater->GetComponent<Rigidbody>()->set_useGravity(false);
    GameObject* held = Crate("Held", {5, 3, 0});
    auto* heldRb = held->GetComponent<Rigidbody>();
    // Only y and the rotation are frozen, so the velocity along x given below must still carry the
    // body, while the spin given with it must have no effect.
    heldRb->set_constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    heldRb->set_velocity({1, 0, 0});
    heldRb->set_angularVelocity({0, 3, 0});
    GameObject* faller = Crate("Faller", {-5, 3, 0});
    h.RunFor(1.0f);
    EXPECT_NEAR(floater->transform()->position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(held->transform()->position().y, 3.0f, 1e-3f);
    // One unit per second for one second leads from 5 to about 6; the limit of 5.5 proves the
    // motion without depending on its exact length.
    EXPECT_GT(held->transform()->position().x, 5.5f);
    EXPECT_LT(Quat::Angle(held->transform()->rotation(), Quat::Identity()), 0.1f);
    EXPECT_NEAR(faller->transform()->position().y, 0.5f, 0.05f);
    auto* fallerRb = faller->GetComponent<Rigidbody>();
    // How long a body takes to come to rest isn't fixed, so the test polls for up to five seconds.
    // It stops here on failure, because waking a body that never slept would prove nothing.
    ASSERT_TRUE(h.RunUntil([&] { return fallerRb->IsSleeping(); }, 5.0f));
    fallerRb->WakeUp();
    // No frame runs after WakeUp, so the new state has to be visible at once.
    EXPECT_FALSE(fallerRb->IsSleeping());
}

TEST(Physics3DBodies, KinematicBodyMovedByTweenPushesDynamicOne) {
    Harness h;
    Floor();
    GameObject* pusher = Crate("Pusher", {0, 0.5f, 0});
    pusher->GetComponent<Rigidbody>()->set_isKinematic(true);
    // The crate's near face is at 1.5 and the pusher's front at 0.5, so they start one unit apart
    // and the crate moves only once it is reached.
    GameObject* crate = Crate("Crate", {2, 0.5f, 0});
    h.RunFor(0.3f);
    // The tween moves the transform, not the body, so this covers the path from a transform change
    // to a push on another body. The run of 1.2 s outlasts the tween of 1 s, so the end position
    // can be checked closely.
    Tweens::MoveX(pusher->transform(), 6.0f, 1.0f);
    h.RunFor(1.2f);
    EXPECT_NEAR(pusher->transform()->position().x, 6.0f, 1e-4f);
    // The pusher's front ends at 6.5, so a crate touching it has its centre at 7. The limit of 6.8
    // allows for a little overlap or drift.
    EXPECT_GT(crate->transform()->position().x, 6.8f);
}

TEST(Physics3DBodies, MovePositionOfKinematicBody) {
    Harness h;
    GameObject* g = Crate("Mover", {0, 0, 0});
    auto* rb = g->GetComponent<Rigidbody>();
    rb->set_isKinematic(true);
    // Position and rotation are given as targets, and time has to run before they are checked.
    // There is no floor and gravity stays on, so keeping y = 2 also shows that a kinematic body
    // doesn't fall.
    rb->MovePosition({1, 2, 3});
    rb->MoveRotation(Quat::Euler(0, 90, 0));
    h.RunFor(0.05f);
    EXPECT_NEAR(glm::length(g->transform()->position() - Vector3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(g->transform()->eulerAngles().y, 90.0f, 0.05f);
}

TEST(Physics3DBodies, ExplosionPushesAwayAndFades) {
    Harness h;
    Physics::set_gravity({0, 0, 0});
    GameObject* nearOne = Crate("Near", {1, 0, 0});
    GameObject* farOne = Crate("Far", {-3, 0, 0});
    GameObject* outside = Crate("Outside", {0, 0, 9});
    h.RunFrames(2);
    // The blast is centred on the origin with radius 5 and no upward lift. The bodies are 1, 3 and
    // 9 units away, so two are inside at different depths and one is outside.
    for (GameObject* g : {nearOne, farOne, outside})
        g->GetComponent<Rigidbody>()->AddExplosionForce(10.0f, {0, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
    // The velocities are read without running a frame, so an impulse must change them immediately.
    Vector3 vn = nearOne->GetComponent<Rigidbody>()->velocity();
    Vector3 vf = farOne->GetComponent<Rigidbody>()->velocity();
    EXPECT_GT(vn.x, 0.0f);
    EXPECT_LT(vf.x, 0.0f);
    EXPECT_GT(vn.x, -vf.x);  // nearer, harder
    // The comparison is exact: a body beyond the radius gets nothing at all, and with gravity off
    // the two frames before gave it no speed either.
    EXPECT_EQ(outside->GetComponent<Rigidbody>()->velocity(), Vector3(0));
}

// A ragdoll as the characters carry one: bones with their own bodies under a root,
// joined by character and hinge joints, kinematic while animated.
namespace {
struct Ragdoll {
    GameObject* root;
    // The order is hips, chest, head, leg; the test picks bones by index, with 0 for the hips and
    // 2 for the head.
    std::vector<GameObject*> bones;
    // Local position of each bone at creation, at the same index as in bones. The two lists must
    // stay equally long and in the same order.
    std::vector<Vector3> rest;

    // Parents are made before their children, and joints after all the bones, because a joint
    // needs the other bone's body. With the root at y = 0 the centres are at 1.0 for the hips,
    // 1.45 for the chest, 1.9 for the head and 0.45 for the leg.
    explicit Ragdoll(Vector3 at) {
        root = GameObject::Create("Character");
        root->transform()->set_position(at);
        GameObject* hips = Bone("Hips", root, {0, 1.0f, 0}, {0.4f, 0.3f, 0.3f});
        GameObject* chest = Bone("Chest", hips, {0, 0.45f, 0}, {0.4f, 0.5f, 0.3f});
        GameObject* head = Bone("Head", chest, {0, 0.45f, 0}, {0.25f, 0.25f, 0.25f});
        GameObject* leg = Bone("Leg", hips, {0.1f, -0.55f, 0}, {0.15f, 0.7f, 0.15f});
        // The anchor is given relative to the bone and placed at its end nearest the parent. The
        // chest is 0.5 high, so -0.25 is its lower edge; the leg is 0.7 high, so 0.35 is its upper
        // edge.
        Join<CharacterJoint>(chest, hips, {0, -0.25f, 0});
        Join<CharacterJoint>(head, chest, {0, -0.15f, 0});
        Join<HingeJoint>(leg, hips, {0, 0.35f, 0});
        bones = {hips, chest, head, leg};
        for (GameObject* b : bones) rest.push_back(b->transform()->localPosition());
    }
    GameObject* Bone(const char* name, GameObject* parent, Vector3 local, Vector3 size) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->set_localPosition(local);
        // The body is made kinematic in its initialiser, so a bone doesn't start to fall while the
        // rest of the figure is still being built.
        g->AddComponent<Rigidbody>([](Rigidbody& rb) { rb.set_isKinematic(true); });
        g->AddComponent<BoxCollider>([&](BoxCollider& b) { b.set_size(size); });
        return g;
    }
    // Works for any joint type with a connected body and an anchor. The bone named by "to" must
    // already carry a Rigidbody.
    template <class J>
    void Join(GameObject* bone, GameObject* to, Vector3 anchor) {
        bone->AddComponent<J>([&](J& j) {
            j.set_connectedBody(to->GetComponent<Rigidbody>());
            j.set_anchor(anchor);
        });
    }
    // What the characters' ragdoll switch does.
    void Active(bool on) {
        for (size_t i = 0; i < bones.size(); ++i) {
            auto* rb = bones[i]->GetComponent<Rigidbody>();
            rb->set_isKinematic(!on);
            // Clearing the velocity in both directions keeps speed from an earlier fall out of the
            // next one.
            rb->set_velocity({0, 0, 0});
            // Local positions are restored, so the result depends neither on the order of the
            // bones nor on where the root stands now.
            if (!on) bones[i]->transform()->set_localPosition(rest[i]);
        }
    }
    float Lowest() const {
        // The start value is above any height in the scene, so the first bone replaces it. The
        // heights are those of bone centres, not of the undersides of their colliders.
        float y = 1e9f;
        for (GameObject* b : bones) y = std::min(y, b->transform()->position().y);
        return y;
    }
};
}  // namespace

TEST(Physics3DBodies, RagdollFallsAndIsRestored) {
    Harness h;
    Floor();
    Ragdoll doll({0, 0, 0});
    h.RunFor(0.5f);
    // Kinematic: it stands where it was built, and moves with its root.
    EXPECT_NEAR(doll.bones[0]->transform()->position().y, 1.0f, 1e-4f);
    doll.root->transform()->set_position({1, 0, 0});
    h.RunFor(0.1f);
    // Only the root was moved; the head follows through the hierarchy, and its local x of 0
    // becomes 1 in the world.
    EXPECT_NEAR(doll.bones[2]->transform()->position().x, 1.0f, 1e-4f);

    // Dynamic, on layer 15, with a push backwards on every body: it falls and lies down.
    doll.Active(true);
    for (GameObject* b : doll.bones) {
        b->set_layer(15);
        // The push is given once, before time runs on; after that gravity and the joints do the
        // rest.
        b->GetComponent<Rigidbody>()->AddForce({0, 0, -200});
    }
    h.RunFor(3.0f);
    EXPECT_LT(doll.bones[2]->transform()->position().y, 0.6f);  // the head is down
    EXPECT_LT(doll.bones[2]->transform()->position().z, -0.2f);  // fell backwards
    EXPECT_GT(doll.Lowest(), -0.05f);                            // on the floor, not through it
    // The joints held: the head stays by the chest.
    EXPECT_LT(Vec::Distance(doll.bones[2]->transform()->position(), doll.bones[1]->transform()->position()), 0.7f);

    // Back to kinematic with the pose from creation.
    doll.Active(false);
    h.RunFor(0.5f);
    for (size_t i = 0; i < doll.bones.size(); ++i)
        EXPECT_NEAR(glm::length(doll.bones[i]->transform()->localPosition() - doll.rest[i]), 0.0f, 1e-4f);
    EXPECT_NEAR(doll.bones[0]->transform()->position().y, 1.0f, 1e-4f);

    // And it falls again when switched on once more.
    doll.Active(true);
    h.RunFor(2.0f);
    // No push is given this time, so the head only has to sink clearly below its standing height
    // of 1.9. That is why the limit is looser than for the first fall.
    EXPECT_LT(doll.bones[2]->transform()->position().y, 1.2f);
}
