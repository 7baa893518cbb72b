// Rigid bodies of the 2D world: transforms follow bodies, bodies follow code moves.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using Harness = engine::testing::Harness;

namespace {

// Creates a body with a box collider of default size, one unit a side. The position is set before
// the body is added, and setup runs while the body is being added, so type, mass or constraints
// are in place before the collider arrives.
GameObject* Body(const char* name, Vector2 at, std::function<void(Rigidbody2D&)> setup = {}) {
    GameObject* g = GameObject::Create(name);
    g->transform()->set_position({at.x, at.y, 0});
    g->AddComponent<Rigidbody2D>([&](Rigidbody2D& rb) {
        // Calling an empty std::function throws, and setup is empty by default.
        if (setup) setup(rb);
    });
    g->AddComponent<BoxCollider2D>();
    return g;
}

// The parameter y is the height of the top face: the box is one unit thick, so its centre goes
// half a unit lower. With y = 0 a unit box rests at 0.5.
GameObject* Floor(float y = 0) {
    GameObject* g = GameObject::Create("Floor");
    g->transform()->set_position({0, y - 0.5f, 0});
    g->AddComponent<BoxCollider2D>([](BoxCollider2D& b) { b.set_size({100, 1}); });
    return g;
}

}  // namespace

TEST(Physics2DBodies, FreeFallMovesTheTransform) {
    Harness h;
    GameObject* g = Body("Faller", {0, 10});
    h.RunFor(1.0f);
    // About half g t^2 after one second of steps.
    EXPECT_NEAR(g->transform()->position().y, 10.0f - 0.5f * 9.81f, 0.3f);
    EXPECT_NEAR(g->GetComponent<Rigidbody2D>()->velocity().y, -9.81f, 0.3f);

    // Gravity is a global setting and changes under a body in flight. At 9.81 units/s the next
    // half second covers about 4.9 units, well beyond the 2 checked below.
    Physics2D::set_gravity({0, 0});
    float y = g->transform()->position().y;
    h.RunFor(0.5f);
    EXPECT_LT(g->transform()->position().y, y - 2.0f);  // keeps its speed without gravity
    EXPECT_NEAR(g->GetComponent<Rigidbody2D>()->velocity().y, -9.81f, 0.3f);
}

// A box shoved along bumpy ground slows down and comes to rest on it.
TEST(Physics2DBodies, BodyPushedAlongUnevenGroundComesToRest) {
    Harness h;
    GameObject* ground = GameObject::Create("Ground");
    std::vector<Vector2> pts;
    // Points from x = -10 to 40, one unit apart, alternate between heights 0 and 0.12. The
    // remainder of a negative odd number is -1, not 1, so comparing with 0 keeps the pattern
    // intact left of the origin.
    for (int i = -10; i <= 40; ++i) pts.push_back({static_cast<float>(i), (i % 2 == 0) ? 0.0f : 0.12f});
    ground->AddComponent<EdgeCollider2D>([&](EdgeCollider2D& e) { e.set_points(pts); });
    // The bottom of the box starts at 0.2, just clear of the 0.12 bumps, and the next half second
    // lets it settle.
    GameObject* box = Body("Crate", {0, 0.7f});
    auto* rb = box->GetComponent<Rigidbody2D>();
    h.RunFor(0.5f);
    rb->AddForce({6, 0}, ForceMode2D::Impulse);
    h.RunFor(0.2f);
    EXPECT_GT(rb->velocity().x, 1.0f);
    // Sleep is the sign of rest here; the last check then confirms that a sleeping body does not
    // creep.
    ASSERT_TRUE(h.RunUntil([&] { return rb->IsSleeping(); }, 15.0f));
    float x = box->transform()->position().x;
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    EXPECT_GT(box->transform()->position().y, 0.4f);  // on the ground, not through it
    h.RunFor(1.0f);
    EXPECT_NEAR(box->transform()->position().x, x, 1e-4f);
}

TEST(Physics2DBodies, KinematicBodyMovedByTweenPushesDynamicOne) {
    Harness h;
    Floor();
    GameObject* pusher = Body("Pusher", {0, 0.5f}, [](Rigidbody2D& rb) { rb.set_bodyType(RigidbodyType2D::Kinematic); });
    GameObject* crate = Body("Crate", {2, 0.5f});
    // Lets the crate settle so that only the pusher can move it afterwards.
    h.RunFor(0.3f);
    Tweens::MoveX(pusher->transform(), 6.0f, 1.0f);
    h.RunFor(1.2f);
    // The tween lasts 1 s and 1.2 s were run, so the pusher has arrived. Both boxes are half a
    // unit from centre to side, so a crate still ahead of it has its centre near 7 or beyond.
    EXPECT_NEAR(pusher->transform()->position().x, 6.0f, 1e-4f);
    EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 1e-3f);
    // The crate was shoved ahead of the pusher, not passed through.
    EXPECT_GT(crate->transform()->position().x, 6.9f);
    // Once the tween is over the pusher stands still again.
    EXPECT_NEAR(glm::length(pusher->GetComponent<Rigidbody2D>()->velocity()), 0.0f, 1e-4f);
}

TEST(Physics2DBodies, CodeMovesTeleportDynamicBodies) {
    Harness h;
    Floor();
    GameObject* g = Body("Box", {0, 0.5f});
    h.RunFor(0.2f);
    // Writing the transform of a dynamic body relocates the body itself, which then falls from
    // there. The drop from 4 to 0.5 takes about 0.85 s, well within the 2 s run below.
    g->transform()->set_position({3, 4, 0});
    h.RunFor(0.05f);
    EXPECT_NEAR(g->GetComponent<Rigidbody2D>()->position().x, 3.0f, 1e-3f);
    EXPECT_LT(g->transform()->position().y, 4.01f);
    h.RunFor(2.0f);
    EXPECT_NEAR(g->transform()->position().y, 0.5f, 0.05f);
}

TEST(Physics2DBodies, MovePositionTravelsWithinOneStep) {
    Harness h;
    GameObject* g = Body("Mover", {0, 0}, [](Rigidbody2D& rb) { rb.set_bodyType(RigidbodyType2D::Kinematic); });
    auto* rb = g->GetComponent<Rigidbody2D>();
    h.RunFor(0.1f);
    rb->MovePosition({1, 2});
    rb->MoveRotation(90);
    // The request is carried out by a physics step, not by the call itself, so the test waits, but
    // for 0.1 s at most.
    ASSERT_TRUE(h.RunUntil([&] { return glm::length(rb->position() - Vector2(1, 2)) < 1e-4f; }, 0.1f));
    EXPECT_NEAR(rb->rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(g->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(g->transform()->eulerAngles().z, 90.0f, 1e-2f);
    // The move must leave no speed behind, or the body would drift on past its target.
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
}

TEST(Physics2DBodies, ForcesAndMass) {
    Harness h;
    Physics2D::set_gravity({0, 0});
    GameObject* g = Body("Puck", {0, 0}, [](Rigidbody2D& rb) { rb.set_mass(2.0f); });
    auto* rb = g->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(rb->mass(), 2.0f);
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    // An impulse acts at once, without a step: 4 / 2 = 2.
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
    // A force of 10 for one 0.02 s step on mass 2 adds 0.1.
    rb->AddForce({0, 10});
    h.RunFor(0.02f);
    EXPECT_NEAR(rb->velocity().y, 0.1f, 1e-3f);
    rb->set_velocity({0, 0});
    // Decay at a rate of 5 per second would leave about 10 * e^-5 = 0.07 of the speed set below
    // after one second, so the limit of 1 has ample margin.
    rb->set_drag(5.0f);
    rb->set_velocity({10, 0});
    h.RunFor(1.0f);
    EXPECT_LT(rb->velocity().x, 1.0f);
}

TEST(Physics2DBodies, ConstraintsFreezeAxes) {
    // One row per constraint set, with the movements that must remain possible.
    struct Case {
        RigidbodyConstraints2D constraints;
        bool xFree, yFree, turns;
    };
    const Case cases[] = {
        {RigidbodyConstraints2D::None, true, true, true},
        {RigidbodyConstraints2D::FreezePositionX, false, true, true},
        {RigidbodyConstraints2D::FreezePositionY, true, false, true},
        {RigidbodyConstraints2D::FreezeRotation, true, true, false},
        {RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation, false, true, false},
        {RigidbodyConstraints2D::FreezePosition, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constraints));
        // Each row gets a new harness, so no body carries over, and gravity is switched off again
        // for it.
        Harness h;
        Physics2D::set_gravity({0, 0});
        GameObject* g = Body("Held", {1, 1}, [&](Rigidbody2D& rb) { rb.set_constraints(c.constraints); });
        auto* rb = g->GetComponent<Rigidbody2D>();
        rb->set_velocity({2, 2});
        rb->set_angularVelocity(90);
        h.RunFor(0.5f);
        Vector3 p = g->transform()->position();
        // A free axis travels 2 * 0.5 = 1 unit and a free rotation turns 90 * 0.5 = 45 degrees.
        // Comparing the outcome with the flag checks both directions: free axes must move and
        // frozen ones must not.
        EXPECT_EQ(std::fabs(p.x - 1) > 0.5f, c.xFree);
        EXPECT_EQ(std::fabs(p.y - 1) > 0.5f, c.yFree);
        EXPECT_EQ(std::fabs(rb->rotation()) > 10.0f, c.turns);
    }
}

TEST(Physics2DBodies, ColliderAddedBeforeItsBodyMovesWithIt) {
    Harness h;
    GameObject* g = GameObject::Create("Late");
    g->transform()->set_position({0, 5, 0});
    auto* col = g->AddComponent<CircleCollider2D>();
    // The collider works without a body until one is added to the same object, and is then taken
    // over by it.
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    auto* rb = g->AddComponent<Rigidbody2D>();
    h.RunFor(0.5f);
    EXPECT_EQ(col->attachedRigidbody(), rb);
    EXPECT_LT(g->transform()->position().y, 4.0f);
    EXPECT_TRUE(Physics2D::OverlapPoint({0, g->transform()->position().y}));

    // Without its body the collider stays behind as a static one.
    rb->set_enabled(false);
    float y = g->transform()->position().y;
    h.RunFor(0.5f);
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(g->transform()->position().y, y);
    EXPECT_TRUE(Physics2D::OverlapPoint({0, y}));
}

TEST(Physics2DBodies, SleepAndWake) {
    Harness h;
    Floor();
    GameObject* g = Body("Sleeper", {0, 0.5f});
    auto* rb = g->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(h.RunUntil([&] { return rb->IsSleeping(); }, 5.0f));
    rb->WakeUp();
    EXPECT_TRUE(rb->IsAwake());
    // Takes the shapes out of queries at once, with no step in between. The point (0, 0.5) lies
    // above the floor's top face, so only the box can answer there.
    rb->set_simulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), nullptr);
    rb->set_simulated(true);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0.5f}), nullptr);
}
