/*
 * Owns the Box2D world and keeps it in line with the scene's transforms. A fixed step pushes
 * changed transforms into Box2D, solves, writes the new poses back and gathers the touching pairs;
 * the resulting call-backs wait for AfterFixedUpdate. Stored transform versions tell moves made by
 * other code from those written here, so WriteBack has to stamp them after its own writes. Changes
 * of attachment set a dirty flag that the next sync resolves. Fixtures and bodies point back to
 * their components through Box2D user data.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {
b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
Vector2 V(const b2Vec2& v) { return {v.x, v.y}; }

Vector2 Pos2(const Transform* t) {
    Vector3 p = t->position();
    return {p.x, p.y};
}
// Angle about z (radians) of a transform, read from where its x axis points.
float Angle2(const Transform* t) {
    Vector3 r = t->rotation() * Vector3(1, 0, 0);
    return std::atan2(r.y, r.x);
}
// Brings an angle into the range from -PI to PI, so that a turn takes the short way: from 170 to
// -170 degrees the difference of -340 becomes 20.
float WrapAngle(float a) {
    while (a > Mathf::PI) a -= 2.0f * Mathf::PI;
    while (a < -Mathf::PI) a += 2.0f * Mathf::PI;
    return a;
}
// Counts the ancestors, so a root object has depth 0. AddBody sorts by this to keep parents before
// their children.
int Depth(const GameObject* g) {
    int d = 0;
    for (const GameObject* p = g->parent(); p; p = p->parent()) ++d;
    return d;
}
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}


// The tolerance keeps rounding noise from causing a rebuild or a transform write.
bool Differs(Vector3 a, Vector3 b) { return glm::length(a - b) > 1e-6f; }

// Swapping the arguments changes the result, so both the writer and the reader of _relVel must put
// the lower instance id first.
uint64_t PairHash(uint64_t a, uint64_t b) { return a * 0x9E3779B97F4A7C15ull ^ b; }
}  // namespace

// Captures the approach velocity of touching pairs before the solver changes it.
class Physics2DWorld::Listener : public b2ContactListener {
public:
    explicit Listener(Physics2DWorld& w) : _w(w) {}
    // Box2D calls this for touching, non-sensor contacts before it solves them, while the bodies
    // still have their approach speed. Pairs with no listener on either side are skipped to save
    // the work.
    void PreSolve(b2Contact* ct, const b2Manifold*) override {
        Collider2D* a = ColliderOf(ct->GetFixtureA());
        Collider2D* b = ColliderOf(ct->GetFixtureB());
        if (!a || !b || (!_w.Listens(a) && !_w.Listens(b))) return;
        b2WorldManifold wm;
        ct->GetWorldManifold(&wm);
        b2Body* ba = ct->GetFixtureA()->GetBody();
        b2Body* bb = ct->GetFixtureB()->GetBody();
        // Without a manifold point the middle between the two centres of mass stands in for the
        // contact point.
        b2Vec2 p = ct->GetManifold()->pointCount > 0 ? wm.points[0] : 0.5f * (ba->GetWorldCenter() + bb->GetWorldCenter());
        _w.NoteRelativeVelocity(a, b, V(bb->GetLinearVelocityFromWorldPoint(p) - ba->GetLinearVelocityFromWorldPoint(p)));
    }

private:
    Physics2DWorld& _w;
};

// The collision matrix between object layers.
class Physics2DWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(Physics2DWorld& w) : _w(w) {}
    // Replaces Box2D's default test, so the fixtures' own category and mask bits play no part. It
    // reads the layer cached on the collider, which must therefore be updated before a Refilter
    // takes effect.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return true;
        return _w.LayersCollide(a->_layer, b->_layer);
    }

private:
    Physics2DWorld& _w;
};

Physics2DWorld::Physics2DWorld() : _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    _listener = std::make_unique<Listener>(*this);
    _filter = std::make_unique<Filter>(*this);
    _world->SetContactListener(_listener.get());
    _world->SetContactFilter(_filter.get());
    b2BodyDef def;
    _ground = _world->CreateBody(&def);
}

Physics2DWorld::~Physics2DWorld() {
    // Anything still registered lets go of the world before it goes.
    for (Collider2D* c : _colliders) {
        // Destroying the world frees these objects, so the raw pointers are dropped first.
        // Clearing _registered also keeps the collider's destructor from calling RemoveCollider
        // later.
        c->_fixtures.clear();
        c->_body = c->_ownBody = nullptr;
        c->_registered = false;
    }
    for (Rigidbody2D* rb : _bodies) {
        rb->_body = nullptr;
        rb->_constraintJoint = nullptr;
    }
    // Done here by hand, while the listener and filter that the world points to still exist.
    _world.reset();
}

Physics2DWorld& Physics2DWorld::Get() { return Engine::Current().GetSystem<Physics2DWorld>(); }

Physics2DWorld* Physics2DWorld::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindSystem<Physics2DWorld>() : nullptr;
}

void Physics2DWorld::Shutdown() { _shutdown = true; }

Vector2 Physics2DWorld::gravity() const { return V(_world->GetGravity()); }
void Physics2DWorld::set_gravity(Vector2 g) {
    _world->SetGravity(B(g));
    // Box2D does not apply gravity to sleeping bodies, so a resting body would hang where it is
    // until something else woke it.
    for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics2DWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!_layers.SetIgnored(a, b, ignore)) return;
    RefilterAll();
}

bool Physics2DWorld::GetIgnoreLayerCollision(int a, int b) const { return _layers.Ignored(a, b); }

// Box2D filters a pair when its contact is created. Refilter makes it judge existing contacts
// again and look for pairs that were refused before.
void Physics2DWorld::RefilterAll() {
    for (Collider2D* c : _colliders)
        for (b2Fixture* f : c->_fixtures) f->Refilter();
}

// --- bodies and colliders ---

void Physics2DWorld::AddBody(Rigidbody2D* rb) {
    // A rigidbody has at most one body, so adding it twice does nothing.
    if (rb->_body) return;
    Transform* t = rb->transform();
    b2BodyDef def;
    def.position = B(Pos2(t));
    def.angle = Angle2(t);
    // RemoveBody saves these velocities, so a body taken out and added again carries on with its
    // motion.
    def.linearVelocity = B(rb->_velocity);
    def.angularVelocity = rb->_angularVelocity;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->_body = _world->CreateBody(&def);
    rb->_depth = Depth(rb->gameObject());
    rb->_scale = t->lossyScale();
    rb->_syncedVersion = t->WorldVersion();
    rb->_stepPos = V(def.position);
    rb->_stepAngle = def.angle;
    rb->ApplySettings();
    // Keeps _bodies sorted by depth, with a newcomer behind its equals: into depths 0, 1, 1, 2 a
    // new 1 goes just before the 2. WriteBack relies on parents coming first.
    auto at = std::upper_bound(_bodies.begin(), _bodies.end(), rb,
                               [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->_depth < y->_depth; });
    _bodies.insert(at, rb);
    // Colliders on or below this object may now belong to it; the next sync finds them.
    _attachDirty = true;
}

void Physics2DWorld::RemoveBody(Rigidbody2D* rb) {
    if (!rb->_body) return;
    // Must be read before the body is destroyed, so that AddBody can restore them.
    rb->_velocity = V(rb->_body->GetLinearVelocity());
    rb->_angularVelocity = rb->_body->GetAngularVelocity();
    // Its colliders fall back to static until the next attachment pass.
    for (Collider2D* c : _colliders)
        if (c->_body == rb->_body) {
            // DestroyBody below frees the fixtures too, so only the pointers are dropped here.
            // With no body left, _needsBuild makes the next sync build the collider afresh.
            c->_fixtures.clear();
            c->_body = nullptr;
            c->_attached = nullptr;
            c->_needsBuild = true;
        }
    // The joint has to go before the body, because Box2D destroys a body's joints along with it
    // and this pointer would then dangle.
    if (rb->_constraintJoint) _world->DestroyJoint(rb->_constraintJoint);
    rb->_constraintJoint = nullptr;
    _world->DestroyBody(rb->_body);
    rb->_body = nullptr;
    rb->_moving = rb->_hasMoveTarget = rb->_hasRotTarget = false;
    _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), rb), _bodies.end());
    _attachDirty = true;
}

void Physics2DWorld::AddCollider(Collider2D* c) {
    if (c->_registered) return;
    c->_registered = true;
    _colliders.push_back(c);
    BuildCollider(c);
}

void Physics2DWorld::RemoveCollider(Collider2D* c) {
    if (!c->_registered) return;
    // Kept aside because _attached is cleared below, while the mass can only be worked out again
    // once the fixtures are gone.
    Ref<Rigidbody2D> rb = c->_attached;
    DestroyFixtures(c);
    if (c->_ownBody) _world->DestroyBody(c->_ownBody);
    c->_ownBody = c->_body = nullptr;
    c->_attached = nullptr;
    c->_registered = false;
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), c), _colliders.end());
    if (rb && rb->_body) rb->ApplyMass();

    // Its contacts end now, while it is still alive for the other side to look at.
    std::vector<Event> exits = _contacts.EndPairsOf(c, [this](Collider2D* a, Collider2D* b) { return RestVelocity(a, b); });
    // The pairs are already ended at this point; during shutdown only the call-backs are left out.
    if (_shutdown || (Engine::TryCurrent() && Engine::TryCurrent()->isShuttingDown())) return;
    auto send = [this](Collider2D* own, Collider2D* other, const Event& e, bool ownIsA) { SendToSide(own, other, e, ownIsA); };
    // Delivered at once and not left for AfterFixedUpdate, since the collider may be gone by then.
    for (auto& e : exits) _contacts.Deliver(e, send);
}

void Physics2DWorld::RebuildCollider(Collider2D* c) {
    if (c->_registered) BuildCollider(c);
}

void Physics2DWorld::DestroyFixtures(Collider2D* c) {
    if (c->_body)
        for (b2Fixture* f : c->_fixtures) c->_body->DestroyFixture(f);
    c->_fixtures.clear();
}

namespace {
// Walks up from the collider's object and takes the nearest Rigidbody2D that has a Box2D body. One
// without a body is passed over, so a collider can end up on a body further up.
Rigidbody2D* FindBodyFor(const Collider2D* c) {
    for (const GameObject* g = c->gameObject(); g; g = g->parent()) {
        Rigidbody2D* rb = g->GetComponent<Rigidbody2D>();
        if (rb && rb->body()) return rb;
    }
    return nullptr;
}

// A convex polygon Box2D accepts: 3 to 8 corners apart from each other, with an area.
bool UsablePolygon(const std::vector<Vector2>& pts) {
    // A polygon refused here is skipped by BuildCollider, so Box2D is not given input that it
    // would assert on.
    if (pts.size() < 3 || pts.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    const float weld = b2_linearSlop;
    for (size_t i = 0; i < pts.size(); ++i)
        for (size_t j = i + 1; j < pts.size(); ++j)
            if (glm::length(pts[i] - pts[j]) < weld) return false;
    // The shoelace sum is twice the signed area: a unit square gives 2 or -2, halved to 1 below.
    // Taking the absolute value accepts both windings, which matters because a mirrored scale
    // reverses the corner order.
    float area = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
    return std::fabs(area) * 0.5f > 1e-6f;
}
}  // namespace

// Rebuilds a collider from nothing: finds its body, works out its pose in that body's space, and
// turns the pieces into fixtures. Box2D bodies have no scale, so the scale is worked into the
// points and a later change of scale needs another build.
void Physics2DWorld::BuildCollider(Collider2D* c) {
    // Must come first, as the fixtures have to be destroyed through the body they live on and
    // _body may change below.
    DestroyFixtures(c);
    c->_needsBuild = false;
    Transform* ct = c->transform();
    Rigidbody2D* rb = FindBodyFor(c);
    c->_attached = rb;
    Vector3 scale = ct->lossyScale();
    Vector2 relPos(0, 0);
    float relAngle = 0;
    if (rb) {
        if (c->_ownBody) _world->DestroyBody(c->_ownBody);
        c->_ownBody = nullptr;
        c->_body = rb->_body;
        Transform* bt = rb->transform();
        float ba = Angle2(bt);
        Vector2 d = Pos2(ct) - Pos2(bt);
        float cs = std::cos(-ba), sn = std::sin(-ba);
        // Turns the world offset back by the body's angle. For a body at (2, 0) turned 90 degrees
        // and a collider at (2, 3), the offset (0, 3) becomes (3, 0) in body space.
        relPos = Vector2(cs * d.x - sn * d.y, sn * d.x + cs * d.y);
        relAngle = Angle2(ct) - ba;
        // A version relative to the body, so moving the rigidbody alone does not count as a change
        // and causes no rebuild.
        c->_syncedVersion = ct->WorldVersion(bt);
    } else {
        if (!c->_ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            c->_ownBody = _world->CreateBody(&def);
        }
        // The static body carries position and angle itself, so the sink gets a zero pose and only
        // the scale enters the shape.
        c->_ownBody->SetTransform(B(Pos2(ct)), Angle2(ct));
        c->_body = c->_ownBody;
        c->_syncedVersion = ct->WorldVersion();
    }
    c->_builtScale = scale;
    c->_layer = c->gameObject()->layer();

    Collider2D::ShapeSink sink(relPos, relAngle, Vector2(scale.x, scale.y));
    c->BuildShapes(sink);
    // CreateFixture clones the shape and copies the settings, so one definition and short-lived
    // local shapes serve all pieces.
    b2FixtureDef fd;
    fd.density = c->_density;
    fd.friction = c->friction();
    fd.restitution = c->bounciness();
    fd.isSensor = c->_isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    for (auto& piece : sink.pieces) {
        if (piece.kind == Collider2D::Piece::Polygon) {
            if (!UsablePolygon(piece.points)) continue;
            std::vector<b2Vec2> v;
            for (Vector2 p : piece.points) v.push_back(B(p));
            b2PolygonShape s;
            s.Set(v.data(), static_cast<int32>(v.size()));
            fd.shape = &s;
            c->_fixtures.push_back(c->_body->CreateFixture(&fd));
        } else if (piece.kind == Collider2D::Piece::Circle) {
            // Pieces too small to matter are dropped. The collider stays registered even if no
            // fixture is left, and a later rebuild can give it some again.
            if (piece.radius <= 1e-6f) continue;
            b2CircleShape s;
            s.m_p = B(piece.points[0]);
            s.m_radius = piece.radius;
            fd.shape = &s;
            c->_fixtures.push_back(c->_body->CreateFixture(&fd));
        } else {
            if (glm::length(piece.points[1] - piece.points[0]) <= 1e-5f) continue;
            b2EdgeShape s;
            s.SetTwoSided(B(piece.points[0]), B(piece.points[1]));
            fd.shape = &s;
            c->_fixtures.push_back(c->_body->CreateFixture(&fd));
        }
    }
    if (rb) rb->ApplyMass();
}

// Rebuilds the colliders whose nearest body is no longer the one they are attached to, or that
// lost their body in RemoveBody.
void Physics2DWorld::ResolveAttachments() {
    _attachDirty = false;
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider2D* c = _colliders[i];
        if (c->_needsBuild || FindBodyFor(c) != c->_attached.get()) BuildCollider(c);
    }
}

// Pushes transform changes into Box2D, colliders first and then bodies. Queries call it between
// steps; when stepping is set, pending moves are also turned into velocities for the step that
// follows.
void Physics2DWorld::SyncTransforms(bool stepping, float dt) {
    if (_attachDirty) ResolveAttachments();
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider2D* c = _colliders[i];
        if (c->_needsBuild) {
            BuildCollider(c);
            continue;
        }
        Transform* ct = c->transform();
        if (c->_ownBody) {
            uint64_t v = ct->WorldVersion();
            if (v != c->_syncedVersion) {
                // Moving or turning only shifts the static body and keeps its fixtures; a new
                // scale changes the geometry and needs a rebuild.
                if (Differs(ct->lossyScale(), c->_builtScale)) {
                    BuildCollider(c);
                } else {
                    c->_ownBody->SetTransform(B(Pos2(ct)), Angle2(ct));
                    c->_syncedVersion = v;
                }
            }
        } else if (c->_attached) {
            // The collider has moved relative to its body, so the body-space points in its
            // fixtures are out of date.
            if (ct->WorldVersion(c->_attached->transform()) != c->_syncedVersion) BuildCollider(c);
        }
        // The layer is compared on every sync, separately from the transform version.
        int layer = c->gameObject()->layer();
        if (layer != c->_layer) {
            c->_layer = layer;
            for (b2Fixture* f : c->_fixtures) f->Refilter();
        }
    }
    for (Rigidbody2D* rb : _bodies) {
        b2Body* body = rb->_body;
        Transform* t = rb->transform();
        uint64_t v = t->WorldVersion();
        // WriteBack stamps the version after its own writes, so a difference here means that other
        // code has moved the object.
        if (v != rb->_syncedVersion) {
            if (Differs(t->lossyScale(), rb->_scale)) {
                rb->_scale = t->lossyScale();
                for (Collider2D* c : _colliders)
                    if (c->_attached.get() == rb) BuildCollider(c);
            }
            Vector2 p = Pos2(t);
            float a = Angle2(t);
            if (rb->_bodyType == RigidbodyType2D::Kinematic) {
                if (stepping) {
                    // A code move of a kinematic body: travel there during this step.
                    rb->_hasMoveTarget = rb->_hasRotTarget = true;
                    rb->_moveTarget = p;
                    rb->_rotTarget = a;
                    // An earlier query may have put the body at its new place already. It goes
                    // back to where the last step left it, so that it sweeps the whole way and
                    // pushes what it meets.
                    body->SetTransform(B(rb->_stepPos), rb->_stepAngle);
                    rb->_syncedVersion = v;
                } else {
                    // The version is deliberately not stamped in this branch; the next step then
                    // still sees the change and makes the move.
                    body->SetTransform(B(p), a);  // queries see it there; the step still moves it
                }
            } else {
                // Other body types jump to the new pose and keep their velocity. Waking the body
                // lets it respond to its new surroundings.
                body->SetTransform(B(p), a);
                body->SetAwake(true);
                rb->_stepPos = p;
                rb->_stepAngle = a;
                rb->_syncedVersion = v;
                if (rb->_constraintJoint) rb->ApplyConstraints();
            }
        }
        // The _moving flag keeps a second pass from saving the temporary travel velocity as the
        // one to restore.
        if (stepping && dt > 0 && (rb->_hasMoveTarget || rb->_hasRotTarget) && !rb->_moving) {
            rb->_moving = true;
            rb->_restoreVelocity = V(body->GetLinearVelocity());
            rb->_restoreAngular = body->GetAngularVelocity();
            // Chosen so that one step covers the distance: 1 unit with a dt of 0.02 needs a speed
            // of 50.
            if (rb->_hasMoveTarget) body->SetLinearVelocity(B((rb->_moveTarget - V(body->GetPosition())) / dt));
            if (rb->_hasRotTarget) body->SetAngularVelocity(WrapAngle(rb->_rotTarget - body->GetAngle()) / dt);
            body->SetAwake(true);
        }
    }
}

// --- stepping ---

void Physics2DWorld::FixedStep(float dt) {
    SyncTransforms(true, dt);
    // PreSolve fills this map during Step, so entries of the previous step must be gone before it.
    _relVel.clear();
    _world->Step(dt, 8, 3);
    WriteBack();
    ScanContacts();
}

void Physics2DWorld::WriteBack() {
    for (Rigidbody2D* rb : _bodies) {
        b2Body* body = rb->_body;
        // Remembered because the flag is cleared below, and a moved body is written back even if
        // it has fallen asleep.
        bool moved = rb->_moving;
        if (rb->_moving) {
            if (rb->_bodyType == RigidbodyType2D::Kinematic) {
                // Sets the exact target, since integrating the velocity can round and Box2D limits
                // how far a body travels in one step.
                body->SetTransform(rb->_hasMoveTarget ? B(rb->_moveTarget) : body->GetPosition(),
                                   rb->_hasRotTarget ? rb->_rotTarget : body->GetAngle());
            }
            // The travel velocity was only a means for this step, so the body gets back the one it
            // had before.
            if (rb->_hasMoveTarget) body->SetLinearVelocity(B(rb->_restoreVelocity));
            if (rb->_hasRotTarget) body->SetAngularVelocity(rb->_restoreAngular);
            rb->_moving = rb->_hasMoveTarget = rb->_hasRotTarget = false;
        }
        // Recorded before the early exits, so that static and sleeping bodies also have a valid
        // start for a later move.
        rb->_stepPos = V(body->GetPosition());
        rb->_stepAngle = body->GetAngle();
        if (rb->_bodyType == RigidbodyType2D::Static || !body->IsEnabled()) continue;
        if (!moved && !body->IsAwake()) continue;
        Transform* t = rb->transform();
        // Parents were written earlier in this loop, so this position already includes their
        // movement. Comparing with it puts a child body back at its own simulated place.
        Vector3 cur = t->position();
        Vector3 next(rb->_stepPos.x, rb->_stepPos.y, cur.z);
        if (Differs(cur, next)) t->set_position(next);
        // The difference is wrapped, so whole turns gathered by the body do not count as a change.
        // The write leaves a pure rotation about z, and is skipped while the angle already agrees.
        if (std::fabs(WrapAngle(Angle2(t) - rb->_stepAngle)) > 1e-6f)
            t->set_rotation(Quat::AngleAxis(rb->_stepAngle * Mathf::Rad2Deg, Vector3(0, 0, 1)));
    }
    // Writing a parent moves its children: every body is in line now.
    for (Rigidbody2D* rb : _bodies) rb->_syncedVersion = rb->transform()->WorldVersion();
}

// Stores the velocity of the higher id relative to the lower. For ids 9 and 4 with (3, 0), the
// pair becomes 4 and 9 with (-3, 0). As emplace does not overwrite, the first value of the step
// stays, before the solver has changed it.
void Physics2DWorld::NoteRelativeVelocity(Collider2D* a, Collider2D* b, Vector2 vba) {
    if (a->GetInstanceID() > b->GetInstanceID()) {
        std::swap(a, b);
        vba = -vba;
    }
    _relVel.emplace(PairHash(a->GetInstanceID(), b->GetInstanceID()), vba);
}

Vector2 Physics2DWorld::PointVelocity(Collider2D* c, Vector2 p) const {
    if (!c || !c->_body) return {0, 0};
    return V(c->_body->GetLinearVelocityFromWorldPoint(B(p)));
}

// The velocity of b minus that of a, each taken at its own transform position. It serves pairs
// without contact data, and a collider without a body counts as at rest.
Vector2 Physics2DWorld::RestVelocity(Collider2D* a, Collider2D* b) const {
    return PointVelocity(b, Pos2(b->transform())) - PointVelocity(a, Pos2(a->transform()));
}

// Describes a contact from the receiver's side. The caller has already turned relVel for the
// receiver, whereas the normal is turned here. A null g, as for an exit, leaves the contact list
// empty.
Collision2D Physics2DWorld::MakeCollision(Collider2D* own, Collider2D* other, const Gathered* g, bool ownIsA,
                                          Vector2 relVel) {
    Collision2D col;
    col.collider = other;
    col.otherCollider = own;
    col.rigidbody = other->_attached;
    col.otherRigidbody = own->_attached;
    col.relativeVelocity = relVel;
    if (g) {
        Vector2 n = ownIsA ? -g->normal : g->normal;  // from the other collider towards the own one
        for (size_t i = 0; i < g->points.size(); ++i) {
            ContactPoint2D cp;
            cp.point = g->points[i];
            cp.normal = n;
            cp.separation = g->separations[i];
            cp.relativeVelocity = relVel;
            cp.collider = other;
            cp.otherCollider = own;
            cp.rigidbody = other->_attached;
            cp.otherRigidbody = own->_attached;
            col.contacts.push_back(cp);
        }
    }
    return col;
}

// Takes a snapshot of the pairs touching after the step and hands it to _contacts, which compares
// it with what it knew before. It must run after Step and before the next one clears _relVel.
void Physics2DWorld::ScanContacts() {
    // Touching fixture pairs, gathered per collider pair (sorted by the pair's key).
    std::vector<Gathered> found;
    found.reserve(_contacts.size() + 16);
    for (b2Contact* ct = _world->GetContactList(); ct; ct = ct->GetNext()) {
        // Box2D keeps a contact as soon as two enlarged boxes overlap, so many listed contacts do
        // not touch.
        if (!ct->IsTouching()) continue;
        b2Fixture* fa = ct->GetFixtureA();
        b2Fixture* fb = ct->GetFixtureB();
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb || ca == cb) continue;
        // Box2D may name either fixture A. Ordering by id gives a pair the same key in each step,
        // and the normal is flipped to match: (0, 1) from A to B becomes (0, -1) after a swap.
        bool swapped = ca->GetInstanceID() > cb->GetInstanceID();
        if (swapped) std::swap(ca, cb);
        Gathered g;
        g.a = ca;
        g.b = cb;
        g.trigger = fa->IsSensor() || fb->IsSensor();
        // Triggers report no points, and without a listener nobody would read them, so the
        // manifold is worked out only when needed.
        if (!g.trigger && (Listens(ca) || Listens(cb))) {
            b2WorldManifold wm;
            ct->GetWorldManifold(&wm);
            Vector2 n = V(wm.normal);  // from fixture A towards fixture B
            g.normal = swapped ? -n : n;
            for (int i = 0; i < ct->GetManifold()->pointCount; ++i) {
                g.points.push_back(V(wm.points[i]));
                g.separations.push_back(wm.separations[i]);
            }
        }
        found.push_back(std::move(g));
    }
    // Prefers the velocity noted before solving. A pair without one, such as a trigger, is
    // measured now at its first contact point, or midway between the two transforms if it has
    // none.
    auto relVel = [&](Collider2D* a, Collider2D* b, const Gathered* g) {
        if (!g) return RestVelocity(a, b);
        auto it = _relVel.find(PairHash(a->GetInstanceID(), b->GetInstanceID()));
        if (it != _relVel.end()) return it->second;
        Vector2 p = g->points.empty() ? (Pos2(a->transform()) + Pos2(b->transform())) * 0.5f : g->points[0];
        return PointVelocity(b, p) - PointVelocity(a, p);
    };
    _contacts.Update(std::move(found), [this](Collider2D* c) { return Listens(c); }, relVel);
}

void Physics2DWorld::AfterFixedUpdate() {
    // Call-backs run outside Step, during which Box2D is locked and bodies or fixtures cannot be
    // created or destroyed.
    _contacts.DeliverPending(
        [this](Collider2D* own, Collider2D* other, const Event& e, bool ownIsA) { SendToSide(own, other, e, ownIsA); });
}

bool Physics2DWorld::Listens(Collider2D* c) const {
    // The attached rigidbody's object counts as well, since SendToSide passes both objects on as
    // receivers.
    Rigidbody2D* rb = c->_attached.get();
    return Contacts::Listens<Collider2D, Rigidbody2D>(c->gameObject(), rb ? rb->gameObject() : nullptr, c->_listenKey,
                                                      c->_listens);
}

// Sends one event to one side of a pair. The stored velocity is b minus a, which already is other
// minus own when the receiver is a, and is negated when it is b.
void Physics2DWorld::SendToSide(Collider2D* own, Collider2D* other, const Event& e, bool ownIsA) {
    static const Contacts::Calls<Collision2D> calls{
        {&Behaviour::OnTriggerEnter2D, &Behaviour::OnTriggerStay2D, &Behaviour::OnTriggerExit2D},
        {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"},
        {&Behaviour::OnCollisionEnter2D, &Behaviour::OnCollisionStay2D, &Behaviour::OnCollisionExit2D},
        {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"}};
    Rigidbody2D* rb = own->_attached.get();
    Contacts::SendToSide(own->gameObject(), rb ? rb->gameObject() : nullptr, e, other, calls, [&] {
        return MakeCollision(own, other, e.contacts.a ? &e.contacts : nullptr, ownIsA, ownIsA ? e.relVel : -e.relVel);
    });
}

}  // namespace engine
