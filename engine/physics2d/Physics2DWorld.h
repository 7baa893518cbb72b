#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Collision2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class Rigidbody2D;

// The 2D world of an engine context, created on first use. Each fixed step it
// brings bodies in line with transforms moved by code, steps Box2D, writes the
// moving bodies back to their transforms and works out which collider pairs
// began, kept or ended touching; the call-backs go out after FixedUpdate.
class Physics2DWorld : public EngineSystem {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;

    static Physics2DWorld& Get();
    static Physics2DWorld* Find();

    b2World& world() { return *_world; }
    b2Body* ground() const { return _ground; }

    void FixedStep(float dt) override;
    void AfterFixedUpdate() override;
    void Shutdown() override;

    Vector2 gravity() const;
    void set_gravity(Vector2 g);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // Whether two colliders may touch under the collision matrix.
    bool LayersCollide(int a, int b) const { return !GetIgnoreLayerCollision(a, b); }

    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    // Rebuilds a collider's fixtures from its current shape.
    void RebuildCollider(Collider2D* c);
    // Recomputes which body every collider belongs to (a body came or went).
    void MarkAttachmentsDirty() { _attachDirty = true; }
    // Bodies follow transforms moved by code; kinematic moves become velocities when stepping.
    void SyncTransforms(bool stepping = false, float dt = 0.0f);

    // Whether anything on the collider's objects can hear a call-back.
    bool Listens(Collider2D* c) const;
    // Records the approach velocity of a pair during the step (contact listener).
    void NoteRelativeVelocity(Collider2D* a, Collider2D* b, Vector2 vba);

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<Collider2D> a, b;  // a has the lower instance id
        bool trigger = false;
        bool entered = false;  // its enter call-back went out
        uint64_t serial = 0;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Gathered {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool trigger = false;
        std::vector<Vector2> points;
        std::vector<float> separations;
        Vector2 normal{0, 0};  // from a towards b
    };

    struct Event {
        Phase phase;
        bool trigger;
        Ref<Collider2D> a, b;
        uint64_t serial;     // the pair this event belongs to (0 for an ended one)
        Vector2 relVel;      // b's velocity minus a's
        Gathered contacts;   // empty for exits
    };
    void ResolveAttachments();
    void BuildCollider(Collider2D* c);
    void DestroyFixtures(Collider2D* c);
    void WriteBack();
    void ScanContacts();
    void Deliver(const Event& e);
    void SendToSide(Collider2D* own, Phase phase, bool trigger, Collider2D* other, const Event& e, bool ownIsA);
    Collision2D MakeCollision(Collider2D* own, Collider2D* other, const Gathered* g, bool ownIsA, Vector2 relVelOtherMinusOwn);

    Vector2 PointVelocity(Collider2D* c, Vector2 p) const;
    void RefilterAll();

    std::unique_ptr<b2World> _world;
    class Listener;
    class Filter;
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<Filter> _filter;
    b2Body* _ground = nullptr;
    std::vector<Rigidbody2D*> _bodies;   // parents before children
    std::vector<Collider2D*> _colliders;
    bool _attachDirty = false;
    uint32_t _ignore[32] = {};
    std::map<Key, Pair> _pairs;
    std::vector<Event> _pending;
    std::unordered_map<uint64_t, Vector2> _relVel;  // by pair hash, this step
    uint64_t _nextSerial = 1;
    bool _shutdown = false;
};

}  // namespace engine
