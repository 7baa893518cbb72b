// Contact and trigger call-backs of the 2D world, driven through the real frame loop.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/testing/Harness.h"
#include "tests/engine/ContactRecorder.h"

using namespace engine;
using physics_test::ContactRecorder;
using Harness = engine::testing::Harness;

namespace {

// Centred half a unit down, so the top face lies at y = 0. The trigger flag is set together with
// the size while the collider is being added.
GameObject* Ground(const char* name = "Ground", bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->set_position({0, -0.5f, 0});
    g->AddComponent<BoxCollider2D>([&](BoxCollider2D& b) {
        b.set_size({20, 1});
        b.set_isTrigger(trigger);
    });
    return g;
}

// The default circle has radius 0.5, so a ball rests on the ground at y = 0.5. A gravity scale of
// 0 makes it hover where it is placed, which the trigger tests use to keep an overlap steady.
GameObject* Ball(const char* name, Vector2 at, float gravityScale = 1.0f) {
    GameObject* g = GameObject::Create(name);
    g->transform()->set_position({at.x, at.y, 0});
    g->AddComponent<Rigidbody2D>([&](Rigidbody2D& rb) { rb.set_gravityScale(gravityScale); });
    g->AddComponent<CircleCollider2D>();
    return g;
}

// Turns literals into strings so that a whole expected sequence can be compared with Phases() by
// content.
std::vector<std::string> Seq(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

}  // namespace

TEST(Physics2DContacts, BallLandingOnGroundEntersStaysAndExits) {
    Harness h;
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0, 2});
    auto* ballLog = ball->AddComponent<ContactRecorder>();

    // Stops as soon as the first contact is logged, so last2D still describes the landing when it
    // is inspected.
    ASSERT_TRUE(h.RunUntil([&] { return ballLog->Count("CollisionEnter2D:Ground") == 1; }, 3.0f));
    // Seen from the ball: the normal points from the ground up to the ball, and the
    // ground approaches it from below.
    ASSERT_GT(ballLog->last2D.contactCount(), 0);
    EXPECT_NEAR(ballLog->last2D.GetContact(0).normal.y, 1.0f, 1e-3f);
    // The ball drops 1.5 units before touching and arrives at roughly 5.4 units/s, so 1 is a loose
    // bound that mainly fixes the sign.
    EXPECT_GT(ballLog->last2D.relativeVelocity.y, 1.0f);
    // Mind the naming: otherCollider is the receiver's own collider, here the ball's, not the one
    // it hit.
    EXPECT_EQ(ballLog->last2D.otherCollider.get(), ball->GetComponent<Collider2D>());
    EXPECT_EQ(groundLog->Count("CollisionEnter2D:Ball"), 1);

    h.RunFor(0.5f);
    // Half a second holds many physics steps, and each step in contact may log a stay, while the
    // enter must not be repeated.
    EXPECT_GT(ballLog->Count("CollisionStay2D:Ground"), 5);
    EXPECT_EQ(ballLog->Count("CollisionEnter2D:Ground"), 1);

    ball->GetComponent<Rigidbody2D>()->set_position({0, 5});
    h.RunFor(0.1f);
    // Phases() gives a run of equal entries as one: several stays were counted above, yet a single
    // one appears here.
    EXPECT_EQ(ballLog->Phases(), Seq({"CollisionEnter2D:Ground", "CollisionStay2D:Ground", "CollisionExit2D:Ground"}));
    EXPECT_EQ(groundLog->Phases(), Seq({"CollisionEnter2D:Ball", "CollisionStay2D:Ball", "CollisionExit2D:Ball"}));
    // An exit arrives without contact points, so handlers must not read GetContact(0) on it.
    EXPECT_EQ(ballLog->last2D.contactCount(), 0);
}

TEST(Physics2DContacts, CallbacksComeAfterFixedUpdateOfTheSameStep) {
    Harness h;
    Ground();
    // The ball starts 0.1 above the ground, so the first contact comes after a short fall.
    GameObject* ball = Ball("Ball", {0, 0.6f});
    auto* rec = ball->AddComponent<ContactRecorder>();
    // Makes the recorder log its own FixedUpdate as well, which gives the contact entry something
    // to be ordered against.
    rec->logFixedUpdate = true;
    ASSERT_TRUE(h.RunUntil([&] { return rec->Count("CollisionEnter2D:Ground") == 1; }, 2.0f));
    auto it = std::find(rec->log.begin(), rec->log.end(), "CollisionEnter2D:Ground");
    // Guards the step back to the preceding entry, which would be invalid at the start of the log.
    ASSERT_NE(it, rec->log.begin());
    EXPECT_EQ(*(it - 1), "Fixed");
}

TEST(Physics2DContacts, BodyFallingThroughTriggerEntersStaysAndExits) {
    Harness h;
    GameObject* zone = GameObject::Create("Zone");
    // The zone spans y = -0.5 to 0.5 around the origin. The ball falls freely for 2 s, about 19.6
    // units, so it passes right through and all three phases occur.
    zone->AddComponent<BoxCollider2D>([](BoxCollider2D& b) {
        b.set_size({4, 1});
        b.set_isTrigger(true);
    });
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0, 2});
    auto* ballLog = ball->AddComponent<ContactRecorder>();
    h.RunFor(2.0f);
    EXPECT_EQ(zoneLog->Phases(), Seq({"TriggerEnter2D:Ball", "TriggerStay2D:Ball", "TriggerExit2D:Ball"}));
    EXPECT_EQ(ballLog->Phases(), Seq({"TriggerEnter2D:Zone", "TriggerStay2D:Zone", "TriggerExit2D:Zone"}));
    EXPECT_LT(ball->transform()->position().y, -1.0f);  // a trigger does not hold it up
}

TEST(Physics2DContacts, CallbacksReachTheRigidbodyObjectOfAChildCollider) {
    Harness h;
    Ground();
    GameObject* body = GameObject::Create("Body");
    body->transform()->set_position({0, 1, 0});
    body->AddComponent<Rigidbody2D>();
    auto* bodyLog = body->AddComponent<ContactRecorder>();
    GameObject* foot = GameObject::Create("Foot", body);
    // The foot's centre is half a unit below the body and its box reaches another 0.25 down. It
    // starts 0.25 above the ground and comes to rest with its centre at 0.25.
    foot->transform()->set_localPosition({0, -0.5f, 0});
    foot->AddComponent<BoxCollider2D>([](BoxCollider2D& b) { b.set_size({0.5f, 0.5f}); });
    auto* footLog = foot->AddComponent<ContactRecorder>();
    h.RunFor(1.5f);
    // The body's object has no collider of its own, yet it hears the same contact as the child,
    // once each, and otherCollider names the child's collider.
    EXPECT_EQ(bodyLog->Count("CollisionEnter2D:Ground"), 1);
    EXPECT_EQ(footLog->Count("CollisionEnter2D:Ground"), 1);
    EXPECT_EQ(bodyLog->last2D.otherCollider.get(), foot->GetComponent<Collider2D>());
    // The child collider rests on the ground, carrying its body.
    EXPECT_NEAR(foot->transform()->position().y, 0.25f, 0.05f);
}

// Ending a touch by disabling, deactivating or destroying reports the exit at once,
// with the leaving collider still readable by the one that stays.
TEST(Physics2DContacts, ExitsWhenDisabledDeactivatedOrDestroyed) {
    // The end function breaks the touch in its own way for each row. Disabling only the collider
    // leaves the visitor's recorder running, so it hears the exit; deactivating or destroying the
    // whole object silences it, so only the host does.
    struct Case {
        const char* name;
        bool trigger;
        std::function<void(GameObject*)> end;
        bool visitorHearsExit;
    };
    const Case cases[] = {
        {"disable trigger visitor", true, [](GameObject* v) { v->GetComponent<Collider2D>()->set_enabled(false); }, true},
        {"deactivate trigger visitor", true, [](GameObject* v) { v->SetActive(false); }, false},
        {"destroy trigger visitor", true, [](GameObject* v) { Destroy(v); }, false},
        {"disable resting body", false, [](GameObject* v) { v->GetComponent<Collider2D>()->set_enabled(false); }, true},
        {"deactivate resting body", false, [](GameObject* v) { v->SetActive(false); }, false},
        {"destroy resting body", false, [](GameObject* v) { Destroy(v); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        GameObject* host = Ground("Host", c.trigger);
        auto* hostLog = host->AddComponent<ContactRecorder>();
        // A trigger visitor hovers at -0.5, inside the host's box. A solid one rests on its top
        // face at 0.5, held there by normal gravity.
        GameObject* visitor = Ball("Visitor", {0, c.trigger ? -0.5f : 0.5f}, c.trigger ? 0.0f : 1.0f);
        // A Ref and not a raw pointer, because the destroy rows remove the recorder; the Ref then
        // tests false and the visitor's check below is skipped.
        Ref<ContactRecorder> visitorLog = visitor->AddComponent<ContactRecorder>();
        h.RunFor(0.5f);
        std::string kind = c.trigger ? "Trigger" : "Collision";
        ASSERT_EQ(hostLog->Count(kind + "Enter2D:Visitor"), 1);

        c.end(visitor);
        h.RunFor(0.5f);
        EXPECT_EQ(hostLog->Count(kind + "Exit2D:Visitor"), 1);
        // The exit must also be the last entry, so no stay may follow once the touch has ended.
        EXPECT_EQ(hostLog->log.back(), kind + "Exit2D:Visitor");
        if (visitorLog) {
            EXPECT_EQ(visitorLog->Count(kind + "Exit2D:Host"), c.visitorHearsExit ? 1 : 0);
        }
    }
}

TEST(Physics2DContacts, ReenabledColliderEntersAgain) {
    Harness h;
    GameObject* zone = Ground("Zone", true);
    auto* log = zone->AddComponent<ContactRecorder>();
    GameObject* v = Ball("Visitor", {0, -0.5f}, 0.0f);
    h.RunFor(0.2f);
    // The visitor vanishes and returns in the same place. The old overlap must be closed first and
    // the return counted as a new one, with an enter of its own.
    v->SetActive(false);
    h.RunFor(0.2f);
    v->SetActive(true);
    h.RunFor(0.2f);
    EXPECT_EQ(log->Phases(), Seq({"TriggerEnter2D:Visitor", "TriggerStay2D:Visitor", "TriggerExit2D:Visitor",
                                  "TriggerEnter2D:Visitor", "TriggerStay2D:Visitor"}));
}

TEST(Physics2DContacts, SwitchingTheTriggerFlagEndsTheOldKindAndBeginsTheNew) {
    Harness h;
    // Collision to trigger: the resting ball's contact ends, the trigger contact begins.
    GameObject* ground = Ground();
    auto* log = ground->AddComponent<ContactRecorder>();
    Ball("Ball", {0, 0.5f});
    h.RunFor(0.3f);
    // Flips the flag while the ball is resting. The order matters to listeners: the collision must
    // exit before the trigger enters, so the two kinds never overlap.
    ground->GetComponent<Collider2D>()->set_isTrigger(true);
    h.RunFor(0.1f);
    EXPECT_EQ(log->Phases(), Seq({"CollisionEnter2D:Ball", "CollisionStay2D:Ball", "CollisionExit2D:Ball",
                                  "TriggerEnter2D:Ball", "TriggerStay2D:Ball"}));

    // Trigger to collision while overlapping.
    log->log.clear();
    GameObject* zone = GameObject::Create("Zone");
    // Far above the ground, so the first half of the test cannot disturb this one.
    zone->transform()->set_position({10, 10, 0});
    zone->AddComponent<BoxCollider2D>([](BoxCollider2D& b) { b.set_isTrigger(true); });
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    Ball("Floater", {10, 10}, 0.0f);
    h.RunFor(0.2f);
    zone->GetComponent<Collider2D>()->set_isTrigger(false);
    h.RunFor(0.1f);
    auto phases = zoneLog->Phases();
    // Ensures that begin() + 4 is valid. Only the first four phases are compared, because a ball
    // that suddenly overlaps a solid box may be pushed out, and what follows is left open.
    ASSERT_GE(phases.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(phases.begin(), phases.begin() + 4),
              Seq({"TriggerEnter2D:Floater", "TriggerStay2D:Floater", "TriggerExit2D:Floater",
                   "CollisionEnter2D:Floater"}));
}

TEST(Physics2DContacts, IgnoredLayerPairsPassThroughEachOther) {
    Harness h;
    // Ignoring a pair is symmetric: it is set as (8, 9) and read back as (9, 8). A layer paired
    // with itself is not affected.
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    GameObject* ground = Ground();
    ground->set_layer(9);
    auto* log = ground->AddComponent<ContactRecorder>();
    GameObject* ghost = Ball("Ghost", {-3, 1});
    ghost->set_layer(8);
    GameObject* solid = Ball("Solid", {3, 1});
    h.RunFor(1.0f);
    // One second of free fall is about 4.9 units, so the ghost ends near -3.9, while the solid
    // ball on the same ground stays at 0.5.
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.05f);
    EXPECT_EQ(log->Count("CollisionEnter2D:Ghost"), 0);

    // A layer changed at run time takes effect at the next step.
    solid->set_layer(8);
    h.RunFor(1.0f);
    EXPECT_LT(solid->transform()->position().y, -1.0f);
    // A contact that ends because its layers are now ignored still reports its exit, so listeners
    // are not left believing the touch goes on.
    EXPECT_EQ(log->Count("CollisionExit2D:Solid"), 1);
}

namespace {
// Throws from the trigger and collision call-backs it is sent.
class ThrowingListener2D : public Behaviour {
public:
    // This name is what the log messages checked below show for the failing component.
    ENGINE_TYPE_NAME("Tests.ThrowingListener2D")
    void OnTriggerEnter2D(Collider2D*) override { throw std::runtime_error("trigger boom"); }
    void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("collision boom"); }
};
}  // namespace

TEST(Physics2DContacts, AThrowingCallbackIsLoggedAndTheOtherListenersStillHearIt) {
    Harness h;
    // Must exist before the frames run, so that errors logged during call-backs are captured.
    LogCapture logs;
    GameObject* ground = Ground();
    // Added ahead of the recorder on the same object, so an exception that stopped delivery part
    // way could leave the recorder without its call.
    ground->AddComponent<ThrowingListener2D>();
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->set_position({3, 2, 0});
    // The default box spans y = 1.5 to 2.5. The faller starts at 3, with its lowest point at the
    // zone's upper edge, and ends on the ground below it, which produces the full enter, stay and
    // exit.
    zone->AddComponent<BoxCollider2D>([](BoxCollider2D& b) { b.set_isTrigger(true); });
    zone->AddComponent<ThrowingListener2D>();
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    Ball("Ball", {0, 1});
    Ball("Faller", {3, 3});
    h.RunFor(1.5f);
    // The message joins type name, method and exception text, and is logged at error level.
    EXPECT_TRUE(logs.Contains("Exception in Tests.ThrowingListener2D.OnCollisionEnter2D: collision boom", LogLevel::Error));
    EXPECT_TRUE(logs.Contains("Exception in Tests.ThrowingListener2D.OnTriggerEnter2D: trigger boom", LogLevel::Error));
    EXPECT_EQ(groundLog->Count("CollisionEnter2D:Ball"), 1);
    // The throw happens on enter, so the later stay and exit show that the contact is still
    // tracked after it.
    EXPECT_EQ(zoneLog->Phases(), Seq({"TriggerEnter2D:Faller", "TriggerStay2D:Faller", "TriggerExit2D:Faller"}));
}
