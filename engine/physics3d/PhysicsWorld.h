#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ContactPairs.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/LayerMatrix.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/Collision.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Collider;
class Rigidbody;
class Joint;

// The 3D world of an engine context, created on first use. Each fixed step it
// brings bodies in line with transforms moved by code, steps Bullet, writes the
// moving bodies back to their transforms (parents first) and works out which
// collider pairs began, kept or ended touching; the call-backs go out after
// FixedUpdate.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get();
    static PhysicsWorld* Find();

    btDiscreteDynamicsWorld& world() { return *_world; }

    void FixedStep(float dt) override;
    void AfterFixedUpdate() override;
    void Shutdown() override;

    Vector3 gravity() const;
    void set_gravity(Vector3 g);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool LayersCollide(int a, int b) const { return !GetIgnoreLayerCollision(a, b); }

    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    // Puts a body back into the world after its kind or mass changed.
    void RefreshBody(Rigidbody* rb);
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void RebuildCollider(Collider* c);
    void AddJoint(Joint* j);
    void RemoveJoint(Joint* j);
    void RebuildJoint(Joint* j);
    // Bodies follow transforms moved by code; pending shapes and joints are made.
    void SyncTransforms();

    // The collider a collision object (and compound child) stands for.
    static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
    // Whether a pair of objects may touch: layers, triggers, kinds of body.
    bool MayTouch(const btCollisionObject* a, const btCollisionObject* b) const;
    bool Listens(Collider* c) const;

private:
    // Normal from b towards a; one applied impulse a point.
    struct Gathered : ContactPiece<Collider, Vector3> {
        std::vector<float> impulses;
        void Absorb(const Gathered& g) {
            ContactPiece::Absorb(g);
            impulses.insert(impulses.end(), g.impulses.begin(), g.impulses.end());
        }
    };
    using Contacts = ContactPairs<Collider, Vector3, Gathered>;
    using Event = Contacts::Event;

    void ResolveAttachments();
    void BuildCollider(Collider* c);
    void DetachCollider(Collider* c);
    void RebuildBodyShape(Rigidbody* rb);
    void RemoveJointsOf(Rigidbody* rb);
    void MakeJoint(Joint* j);
    void DropJoint(Joint* j);
    void Sync(bool stepping, float dt);
    void WriteBack();
    void ScanContacts();
    void SendToSide(Collider* own, Collider* other, const Event& e, bool ownIsA);
    Collision MakeCollision(Collider* own, Collider* other, const Gathered* g, bool ownIsA, Vector3 relVel) const;
    Vector3 VelocityAt(Collider* c, Vector3 p) const;
    // b's velocity minus a's, each at its own position.
    Vector3 RestVelocity(Collider* a, Collider* b) const;
    int LayerOf(const btCollisionObject* o) const;

    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    class Dispatcher;
    std::unique_ptr<Dispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::vector<Rigidbody*> _bodies;  // parents before children
    std::vector<Collider*> _colliders;
    std::vector<Joint*> _joints;
    bool _attachDirty = false;
    bool _jointsDirty = false;
    LayerMatrix _layers;
    Contacts _contacts;
    bool _shutdown = false;
};

}  // namespace engine
