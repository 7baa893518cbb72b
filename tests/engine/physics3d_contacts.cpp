// Contact and trigger call-backs of the 3D world, driven through the real frame loop.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Core.h"
#include "engine/physics3d/PhysicsModule.h"
#include "engine/testing/Harness.h"
#include "tests/engine/ContactRecorder.h"

using namespace engine;
using physics_test::ContactRecorder;
using Harness = engine::testing::Harness;

namespace {

// The top is at y = 0. As a trigger the same box serves as a zone reaching from -1 to 0.
GameObject* Floor(const char* name = "Floor", bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->set_position({0, -0.5f, 0});
    g->AddComponent<BoxCollider>([&](BoxCollider& b) {
        b.set_size({20, 1, 20});
        b.set_isTrigger(trigger);
    });
    return g;
}

// The collider keeps its default size, which the tests take as a radius of 0.5: a ball resting on
// the floor has its centre at y = 0.5. Without gravity it hovers where it is put.
GameObject* Ball(const char* name, Vector3 at, bool gravity = true) {
    GameObject* g = GameObject::Create(name);
    g->transform()->set_position(at);
    g->AddComponent<Rigidbody>([&](Rigidbody& rb) { rb.set_useGravity(gravity); });
    g->AddComponent<SphereCollider>();
    return g;
}

// Turns the literals into strings, so the expected sequence has the same type as what Phases() is
// compared with.
std::vector<std::string> Seq(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

}  // namespace

TEST(Physics3DContacts, BallLandingEntersStaysAndExits) {
    Harness h;
    GameObject* floor = Floor();
    auto* floorLog = floor->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0, 2, 0});
    auto* ballLog = ball->AddComponent<ContactRecorder>();
    // The run ends as soon as the ball has recorded the landing, so the details checked next are
    // those of the first contact and not of a later resting one.
    ASSERT_TRUE(h.RunUntil([&] { return ballLog->Count("CollisionEnter:Floor") == 1; }, 3.0f));
    // Stops the test if there is no contact point, since the next line reads the first one.
    ASSERT_GT(ballLog->last3D.contactCount(), 0);
    // The collision is described from the ball's side, so the normal points up, out of the floor
    // and towards the ball.
    EXPECT_NEAR(ballLog->last3D.GetContact(0).normal.y, 1.0f, 1e-3f);
    // The relative velocity is the other body's minus the ball's own: the floor's 0 less a
    // downward speed is positive.
    EXPECT_GT(ballLog->last3D.relativeVelocity.y, 1.0f);  // the floor comes up at the ball
    EXPECT_GT(ballLog->last3D.impulse.y, 0.0f);           // and pushes it up
    EXPECT_EQ(ballLog->last3D.thisCollider.get(), ball->GetComponent<Collider>());
    EXPECT_EQ(floorLog->Count("CollisionEnter:Ball"), 1);

    h.RunFor(0.5f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    // Lifting the ball away ends the contact without any force. In the 0.1 s that follow it falls
    // only a few centimetres from y = 5, so no second landing can get into the log.
    ball->GetComponent<Rigidbody>()->set_position({0, 5, 0});
    h.RunFor(0.1f);
    // The ball rests for half a second, yet the expected sequence names the stay phase once. Both
    // sides must record the same phases, each with the other's name.
    EXPECT_EQ(ballLog->Phases(), Seq({"CollisionEnter:Floor", "CollisionStay:Floor", "CollisionExit:Floor"}));
    EXPECT_EQ(floorLog->Phases(), Seq({"CollisionEnter:Ball", "CollisionStay:Ball", "CollisionExit:Ball"}));
}

TEST(Physics3DContacts, BodyFallingThroughTriggerEntersStaysAndExits) {
    Harness h;
    GameObject* zone = GameObject::Create("Zone");
    // The zone has no body of its own; the ball's Rigidbody is enough for both to be told. The
    // zone reaches from -0.5 to 0.5 in y, and the ball starts above it with its underside at 1.5.
    zone->AddComponent<BoxCollider>([](BoxCollider& b) {
        b.set_size({4, 1, 4});
        b.set_isTrigger(true);
    });
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0, 2, 0});
    auto* ballLog = ball->AddComponent<ContactRecorder>();
    h.RunFor(2.0f);
    EXPECT_EQ(zoneLog->Phases(), Seq({"TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(ballLog->Phases(), Seq({"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone"}));
    // The ball must have passed through, as a trigger reports contact but gives no support.
    EXPECT_LT(ball->transform()->position().y, -2.0f);
}

TEST(Physics3DContacts, TriggerWithoutAnyBodyReportsNothing) {
    Harness h;
    GameObject* zone = Floor("Zone", true);
    auto* log = zone->AddComponent<ContactRecorder>();
    // The wall overlaps the zone, which reaches from -1 to 0 in y. Silence is therefore due to
    // neither object having a Rigidbody, not to a lack of contact.
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider>();
    h.RunFor(0.3f);
    EXPECT_TRUE(log->log.empty());
}

TEST(Physics3DContacts, ExitsWhenDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        bool trigger;
        // The action that ends the contact, applied to the visitor while it is still touching the
        // host.
        std::function<void(GameObject*)> end;
        // Disabling only the collider leaves the object active, so it still hears the exit. A
        // deactivated or destroyed visitor doesn't, while the host hears it in every case.
        bool visitorHearsExit;
    };
    const Case cases[] = {
        {"disable trigger visitor", true, [](GameObject* v) { v->GetComponent<Collider>()->set_enabled(false); }, true},
        {"deactivate trigger visitor", true, [](GameObject* v) { v->SetActive(false); }, false},
        {"destroy trigger visitor", true, [](GameObject* v) { Destroy(v); }, false},
        {"disable resting body", false, [](GameObject* v) { v->GetComponent<Collider>()->set_enabled(false); }, true},
        {"deactivate resting body", false, [](GameObject* v) { v->SetActive(false); }, false},
        {"destroy resting body", false, [](GameObject* v) { Destroy(v); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        GameObject* host = Floor("Host", c.trigger);
        auto* hostLog = host->AddComponent<ContactRecorder>();
        // The trigger visitor hovers at -0.5, the middle of the zone, with gravity off. The other
        // one has gravity and starts at 0.5, just resting on the surface. Either way the contact
        // lasts until the action ends it.
        GameObject* visitor = Ball("Visitor", {0, c.trigger ? -0.5f : 0.5f, 0}, !c.trigger);
        // Held through a Ref because some cases destroy the visitor; it is tested below before its
        // log is read.
        Ref<ContactRecorder> visitorLog = visitor->AddComponent<ContactRecorder>();
        h.RunFor(0.5f);
        std::string kind = c.trigger ? "Trigger" : "Collision";
        ASSERT_EQ(hostLog->Count(kind + "Enter:Visitor"), 1);
        c.end(visitor);
        h.RunFor(0.5f);
        EXPECT_EQ(hostLog->Count(kind + "Exit:Visitor"), 1);
        // The exit must also be the last entry, so no stay may follow in the half second after the
        // contact ended.
        EXPECT_EQ(hostLog->log.back(), kind + "Exit:Visitor");
        if (visitorLog) {
            EXPECT_EQ(visitorLog->Count(kind + "Exit:Host"), c.visitorHearsExit ? 1 : 0);
        }
    }
}

TEST(Physics3DContacts, SwitchingTheTriggerFlagEndsTheOldKindAndBeginsTheNew) {
    Harness h;
    GameObject* floor = Floor();
    auto* log = floor->AddComponent<ContactRecorder>();
    Ball("Ball", {0, 0.5f, 0});
    h.RunFor(0.3f);
    // As a trigger the floor stops carrying the ball. In 0.1 s the ball sinks only about 5 cm, so
    // it is still touching when the flag is switched back.
    floor->GetComponent<Collider>()->set_isTrigger(true);
    h.RunFor(0.1f);
    EXPECT_EQ(log->Phases(), Seq({"CollisionEnter:Ball", "CollisionStay:Ball", "CollisionExit:Ball", "TriggerEnter:Ball",
                                  "TriggerStay:Ball"}));
    floor->GetComponent<Collider>()->set_isTrigger(false);
    h.RunFor(0.1f);
    auto phases = log->Phases();
    // At least seven, not exactly seven, because more phases may follow the new landing. The check
    // also guards the two indexed reads below.
    ASSERT_GE(phases.size(), 7u);
    // The old kind of contact must end before the new one begins, so a listener never has both
    // open for the same pair.
    EXPECT_EQ(phases[5], "TriggerExit:Ball");
    EXPECT_EQ(phases[6], "CollisionEnter:Ball");
}

TEST(Physics3DContacts, LayerMatrixAndLayersChangedAtRunTime) {
    Harness h;
    // Only the pair of layers 8 and 15 is switched off. The floor is on 8 and the ghost on 15,
    // while the solid ball stays on its default layer and is still carried.
    Physics::IgnoreLayerCollision(8, 15);
    GameObject* floor = Floor();
    floor->set_layer(8);
    auto* log = floor->AddComponent<ContactRecorder>();
    GameObject* ghost = Ball("Ghost", {-3, 1, 0});
    // The layer changes after the ball's body and collider exist, so the filter has to follow a
    // later change.
    ghost->set_layer(15);
    GameObject* solid = Ball("Solid", {3, 1, 0});
    h.RunFor(1.0f);
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.05f);
    EXPECT_EQ(log->Count("CollisionEnter:Ghost"), 0);
    // The ball is resting on the floor at this point. The new layer must end a contact that
    // already exists, with exactly one exit, and let the ball fall through.
    solid->set_layer(15);
    h.RunFor(1.0f);
    EXPECT_LT(solid->transform()->position().y, -1.0f);
    EXPECT_EQ(log->Count("CollisionExit:Solid"), 1);
}

TEST(Physics3DContacts, ChildColliderReportsToItsBodyObject) {
    Harness h;
    Floor();
    GameObject* body = GameObject::Create("Body");
    body->transform()->set_position({0, 2, 0});
    body->AddComponent<Rigidbody>();
    auto* bodyLog = body->AddComponent<ContactRecorder>();
    GameObject* foot = GameObject::Create("Foot", body);
    foot->transform()->set_localPosition({0, -0.5f, 0});
    // The body's object has no collider of its own. The foot is its only shape, so any contact it
    // hears of comes from the child.
    foot->AddComponent<BoxCollider>([](BoxCollider& b) { b.set_size({0.5f, 0.5f, 0.5f}); });
    auto* footLog = foot->AddComponent<ContactRecorder>();
    h.RunFor(2.0f);
    EXPECT_EQ(bodyLog->Count("CollisionEnter:Floor"), 1);
    // The landing is reported to the collider's own object as well as to the one with the body,
    // once to each.
    EXPECT_EQ(footLog->Count("CollisionEnter:Floor"), 1);
    // The parent is given the child's collider, so a listener on the body can tell which part was
    // touched.
    EXPECT_EQ(bodyLog->last3D.thisCollider.get(), foot->GetComponent<Collider>());
    EXPECT_NEAR(foot->transform()->position().y, 0.25f, 0.06f);
}

namespace {
// Throws from the trigger and collision call-backs it is sent.
class ThrowingListener : public Behaviour {
public:
    // The log messages checked in the test below contain this name.
    ENGINE_TYPE_NAME("Tests.ThrowingListener")
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("trigger boom"); }
    void OnCollisionEnter(const Collision&) override { throw std::runtime_error("collision boom"); }
};
}  // namespace

TEST(Physics3DContacts, AThrowingCallbackIsLoggedAndTheOtherListenersStillHearIt) {
    Harness h;
    // The capture has to exist before the frames run, or the messages from the call-backs would be
    // missed.
    LogCapture logs;
    GameObject* floor = Floor();
    // The throwing listener is added before the recorder. If call-backs go out in component order,
    // an exception that got through would keep the recorder from hearing anything.
    floor->AddComponent<ThrowingListener>();
    auto* floorLog = floor->AddComponent<ContactRecorder>();
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->set_position({5, 2, 0});
    // The zone reaches from 1.5 to 2.5 in y, above the floor. The second ball drops through it and
    // comes to rest with its top at 1.0, below the zone, so the exit is recorded as well.
    zone->AddComponent<BoxCollider>([](BoxCollider& b) { b.set_isTrigger(true); });
    zone->AddComponent<ThrowingListener>();
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    Ball("Ball", {0, 1, 0});
    Ball("Faller", {5, 3, 0});
    h.RunFor(1.5f);
    EXPECT_TRUE(logs.Contains("Exception in Tests.ThrowingListener.OnCollisionEnter: collision boom", LogLevel::Error));
    EXPECT_TRUE(logs.Contains("Exception in Tests.ThrowingListener.OnTriggerEnter: trigger boom", LogLevel::Error));
    EXPECT_EQ(floorLog->Count("CollisionEnter:Ball"), 1);
    EXPECT_EQ(zoneLog->Phases(), Seq({"TriggerEnter:Faller", "TriggerStay:Faller", "TriggerExit:Faller"}));
}
