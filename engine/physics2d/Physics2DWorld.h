#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ContactPairs.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/LayerMatrix.h"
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
    using Contacts = ContactPairs<Collider2D, Vector2>;
    using Gathered = ContactPiece<Collider2D, Vector2>;  // normal from a towards b
    using Event = Contacts::Event;
    void ResolveAttachments();
    void BuildCollider(Collider2D* c);
    void DestroyFixtures(Collider2D* c);
    void WriteBack();
    void ScanContacts();
    void SendToSide(Collider2D* own, Collider2D* other, const Event& e, bool ownIsA);
    Collision2D MakeCollision(Collider2D* own, Collider2D* other, const Gathered* g, bool ownIsA, Vector2 relVelOtherMinusOwn);

    Vector2 PointVelocity(Collider2D* c, Vector2 p) const;
    // b's velocity minus a's, each at its own position.
    Vector2 RestVelocity(Collider2D* a, Collider2D* b) const;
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
    LayerMatrix _layers;
    Contacts _contacts;
    std::unordered_map<uint64_t, Vector2> _relVel;  // by pair hash, this step
    bool _shutdown = false;
};

}  // namespace engine
