/*
 * Answers rays, sphere sweeps and overlap tests against the Bullet world, and passes settings
 * through to PhysicsWorld. Each query first syncs transforms, so objects moved since the last step
 * are found where they are now. Bullet's callbacks map collision objects back to colliders, and
 * Accepts filters them by life, layer and trigger setting. Sweeps and rays report a fraction of
 * the reach, which is turned into a distance afterwards.
 */
#include "engine/physics3d/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld.h"

namespace engine {

namespace {
// Rays without an end stop this far away.
constexpr float kFar = 10000.0f;

btVector3 B(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

PhysicsWorld& Synced() {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SyncTransforms();
    return w;
}

// The layer range is checked before the shift, which is undefined for 32 or more. Layer 2 gives
// bit 4, which the default raycast mask leaves out, so such a collider is refused.
bool Accepts(const PhysicsWorld& w, const Collider* c, int mask) {
    if (!c || !c->IsAlive()) return false;
    int layer = c->gameObject()->layer();
    if (layer < 0 || layer >= 32 || (mask & (1 << layer)) == 0) return false;
    return w.queriesHitTriggers || !c->isTrigger();
}

// Gathers accepted hits from Bullet, which does not report them in order of distance. A refused
// hit returns the fraction unchanged, so it cannot hide a collider behind it.
struct RayHits : btCollisionWorld::RayResultCallback {
    const PhysicsWorld* w;
    int mask;
    bool all;
    std::vector<std::pair<float, std::pair<Collider*, btVector3>>> found;  // fraction, collider, normal
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
        if (!Accepts(*w, c, mask)) return m_closestHitFraction;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        found.push_back({r.m_hitFraction, {c, n}});
        // Lowering the fraction lets Bullet skip anything farther away. When all hits are wanted
        // it stays at 1, so farther ones still come in.
        if (!all) m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
};

std::vector<RaycastHit> CastRay(Vector3 origin, Vector3 direction, float maxDistance, int mask, bool all) {
    PhysicsWorld& w = Synced();
    std::vector<RaycastHit> out;
    float len = glm::length(direction);
    float reach = std::min(maxDistance, kFar);
    // The negated test also turns away a NaN distance. An infinite distance has already been cut
    // to kFar by the min above.
    if (len < 1e-7f || !(reach > 0.0f)) return out;
    Vector3 dir = direction / len;
    Vector3 to = origin + dir * reach;
    RayHits cb;
    cb.w = &w;
    cb.mask = mask;
    cb.all = all;
    w.world().rayTest(B(origin), B(to), cb);
    // Nearest first, so that the duplicate check below keeps the closest hit of each collider.
    std::stable_sort(cb.found.begin(), cb.found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [fraction, rest] : cb.found) {
        Collider* c = rest.first;
        // One collider can be hit several times, for instance on several triangles of a mesh.
        if (std::any_of(out.begin(), out.end(), [&](const RaycastHit& h) { return h.collider.get() == c; })) continue;
        RaycastHit h;
        h.collider = c;
        // A fraction of 0.25 with a reach of 40 gives a distance of 10.
        h.distance = fraction * reach;
        h.point = origin + dir * h.distance;
        h.normal = Vec::Normalized(V(rest.second));
        out.push_back(h);
        // Even a nearest-hit query may have gathered farther hits before the closest one was
        // found.
        if (!all) break;
    }
    return out;
}
}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::set_gravity(Vector3 g) { PhysicsWorld::Get().set_gravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::set_queriesHitTriggers(bool v) { PhysicsWorld::Get().queriesHitTriggers = v; }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    // The caller's hit is written only on success.
    auto hits = CastRay(origin, direction, maxDistance, layerMask, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return !CastRay(origin, direction, maxDistance, layerMask, false).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return CastRay(origin, direction, maxDistance, layerMask, true);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask) {
    PhysicsWorld& w = Synced();
    float len = glm::length(direction);
    float reach = std::min(maxDistance, kFar);
    if (len < 1e-7f || !(reach > 0.0f)) return false;
    Vector3 dir = direction / len;
    struct Cb : btCollisionWorld::ConvexResultCallback {
        const PhysicsWorld* w;
        int mask;
        Collider* best = nullptr;
        btVector3 point, normal;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, child);
            // Keeps just the nearest accepted hit; a later report at a greater fraction is
            // dropped.
            if (!Accepts(*w, c, mask) || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
            best = c;
            m_closestHitFraction = r.m_hitFraction;
            point = r.m_hitPointLocal;
            normal = normalInWorld ? r.m_hitNormalLocal
                                   : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    } cb;
    cb.w = &w;
    cb.mask = layerMask;
    // The radius is taken as positive and never below 0.001, so a zero radius still sweeps a tiny
    // ball.
    btSphereShape ball(std::max(1e-3f, std::fabs(radius)));
    btTransform from(btQuaternion::getIdentity(), B(origin));
    btTransform to(btQuaternion::getIdentity(), B(origin + dir * reach));
    w.world().convexSweepTest(&ball, from, to, cb);
    if (!cb.best) return false;
    hit = RaycastHit{};
    hit.collider = cb.best;
    hit.distance = cb.m_closestHitFraction * reach;
    hit.point = V(cb.point);
    hit.normal = Vec::Normalized(V(cb.normal));
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    PhysicsWorld& w = Synced();
    btSphereShape ball(std::max(1e-3f, std::fabs(radius)));
    // The probe lives on the stack and is never added to the world; contactTest only compares it
    // with what is there.
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), B(center)));
    struct Cb : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe;
        std::vector<Collider*> found;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // A positive distance means the surfaces are still apart, so the point does not count
            // as overlap.
            if (cp.getDistance() > 0.0f) return 0;
            // Bullet may pass the pair in either order, so the probe's side is found first and the
            // other side's object and child index are used.
            bool probeFirst = w0->getCollisionObject() == probe;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            Collider* c = PhysicsWorld::ColliderOf(other, probeFirst ? index1 : index0);
            // Many contact points can belong to one collider, which is listed once.
            if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
            return 0;
        }
    } cb;
    cb.probe = &probe;
    w.world().contactTest(&probe, cb);
    std::vector<Collider*> out;
    for (Collider* c : cb.found)
        if (Accepts(w, c, layerMask)) out.push_back(c);
    // Ordering by instance ID makes the result independent of the order in which Bullet visits the
    // pairs.
    std::stable_sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

}  // namespace engine
