/*
 * Answers rays, disc sweeps and overlap tests against the Box2D world, and forwards the 2D
 * settings to Physics2DWorld. A query first syncs transforms, so it sees moves made since the last
 * step. Box2D then supplies candidates, Accepts filters them by layer and trigger setting, and an
 * exact test or cast decides. Results are sorted or compared explicitly, so they do not hang on
 * the order in which Box2D reports fixtures.
 */
#include "engine/physics2d/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

namespace {
// Rays without an end stop this far away.
constexpr float kFar = 100000.0f;

b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
Vector2 V(const b2Vec2& v) { return {v.x, v.y}; }
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

Physics2DWorld& Synced() {
    Physics2DWorld& w = Physics2DWorld::Get();
    w.SyncTransforms();
    return w;
}

// The range test comes before the shift, so a layer outside 0 to 31 is refused. Layer 2 needs bit
// value 4 in the mask, which DefaultRaycastLayers leaves out.
bool Accepts(const Physics2DWorld& w, const Collider2D* c, int mask) {
    if (!c || !c->IsAlive()) return false;
    int layer = c->gameObject()->layer();
    if (layer < 0 || layer >= 32 || (mask & (1 << layer)) == 0) return false;
    return w.queriesHitTriggers || !c->isTrigger();
}

// Calls f for each accepted fixture whose box meets the given one.
template <class F>
void ForFixturesIn(Physics2DWorld& w, const b2AABB& box, int mask, F&& f) {
    // Fixtures are gathered first and visited after the tree walk has ended. Box2D's tree holds
    // enlarged boxes, so this is a coarse pass and the callers still test the exact shape.
    struct Cb : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fx) override {
            found.push_back(fx);
            return true;
        }
    } cb;
    w.world().QueryAABB(&cb, box);
    for (b2Fixture* fx : cb.found)
        if (Accepts(w, ColliderOf(fx), mask)) f(fx);
}

float Z(const Collider2D* c) { return c->transform()->position().z; }

// Colliders holding the point, nearest in z first (then oldest).
std::vector<Collider2D*> CollidersAt(Physics2DWorld& w, Vector2 p, int mask) {
    std::vector<Collider2D*> out;
    b2AABB box;
    box.lowerBound = B(p) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = B(p) + b2Vec2(1e-4f, 1e-4f);
    ForFixturesIn(w, box, mask, [&](b2Fixture* fx) {
        Collider2D* c = ColliderOf(fx);
        // A collider built from several fixtures is listed once. TestPoint is false for edge
        // shapes, so an edge collider is not found by a point.
        if (std::find(out.begin(), out.end(), c) == out.end() && fx->TestPoint(B(p))) out.push_back(c);
    });
    std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) {
        if (Z(a) != Z(b)) return Z(a) < Z(b);
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

// A hit at the start of a cast: the normal faces back against the direction, and is zero when
// there is no direction. Distance and fraction are left at their defaults.
RaycastHit2D PointHit(Collider2D* c, Vector2 p, Vector2 dir) {
    RaycastHit2D h;
    h.collider = c;
    h.point = p;
    h.centroid = p;
    h.normal = -dir;
    return h;
}

// Serves both Raycast and RaycastAll. Hits at the origin come first in CollidersAt order, then the
// hits along the ray by distance. With all false it returns at most one hit.
std::vector<RaycastHit2D> CastRay(Vector2 origin, Vector2 direction, float distance, int mask, bool all) {
    Physics2DWorld& w = Synced();
    std::vector<RaycastHit2D> hits;
    float len = glm::length(direction);
    Vector2 dir = len > 1e-7f ? direction / len : Vector2(0, 0);
    // Colliders holding the origin are hit there first.
    for (Collider2D* c : CollidersAt(w, origin, mask)) {
        hits.push_back(PointHit(c, origin, dir));
        if (!all) return hits;
    }
    // An infinite distance becomes kFar, since the end point and the distance worked out from the
    // fraction need a finite length.
    float reach = std::min(distance, kFar);
    if (len <= 1e-7f || !(reach > 0.0f)) return hits;

    struct Cb : b2RayCastCallback {
        Physics2DWorld* w;
        int mask;
        bool all;
        std::vector<std::pair<b2Fixture*, std::pair<b2Vec2, std::pair<b2Vec2, float>>>> found;
        float ReportFixture(b2Fixture* fx, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            // Returning -1 makes Box2D pass over this fixture and go on as if it had not been met.
            if (!Accepts(*w, ColliderOf(fx), mask)) return -1.0f;
            found.push_back({fx, {p, {n, fraction}}});
            // Returning 1 keeps the full ray, so all fixtures are reported. Returning the fraction
            // cuts the ray there: after a hit at 0.5 only nearer ones can follow, in whatever
            // order the tree is walked.
            return all ? 1.0f : fraction;
        }
    } cb;
    cb.w = &w;
    cb.mask = mask;
    cb.all = all;
    w.world().RayCast(&cb, B(origin), B(origin + dir * reach));
    std::vector<RaycastHit2D> along;
    for (auto& [fx, rest] : cb.found) {
        RaycastHit2D h;
        h.collider = ColliderOf(fx);
        h.point = V(rest.first);
        h.centroid = h.point;
        h.normal = V(rest.second.first);
        h.fraction = rest.second.second;
        h.distance = h.fraction * reach;
        along.push_back(h);
    }
    std::stable_sort(along.begin(), along.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    for (auto& h : along) {
        // A collider can be met through several fixtures, or may already hold the origin. As the
        // list is sorted, its nearest hit is the one kept.
        bool seen = std::any_of(hits.begin(), hits.end(),
                                [&](const RaycastHit2D& o) { return o.collider.get() == h.collider.get(); });
        if (seen) continue;
        hits.push_back(h);
        if (!all) break;
    }
    return hits;
}

b2Transform Identity(Vector2 p) {
    b2Transform t;
    t.Set(B(p), 0.0f);
    return t;
}
}  // namespace

Vector2 Physics2D::gravity() { return Physics2DWorld::Get().gravity(); }
void Physics2D::set_gravity(Vector2 g) { Physics2DWorld::Get().set_gravity(g); }
bool Physics2D::queriesHitTriggers() { return Physics2DWorld::Get().queriesHitTriggers; }
void Physics2D::set_queriesHitTriggers(bool v) { Physics2DWorld::Get().queriesHitTriggers = v; }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { Physics2DWorld::Get().IgnoreLayerCollision(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return Physics2DWorld::Get().GetIgnoreLayerCollision(a, b); }

void Physics2D::SyncTransforms() { Physics2DWorld::Get().SyncTransforms(); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = CastRay(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return CastRay(origin, direction, distance, layerMask, true);
}

// Looks for the first contact of a moving disc. The query box covers the whole sweep, from the
// start to the end, grown by the radius. A zero direction or a distance of zero or less leaves
// only the overlap test at the origin.
RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    Physics2DWorld& w = Synced();
    radius = std::fabs(radius);
    float len = glm::length(direction);
    Vector2 dir = len > 1e-7f ? direction / len : Vector2(0, 0);
    float reach = len > 1e-7f ? std::min(std::max(distance, 0.0f), kFar) : 0.0f;
    Vector2 end = origin + dir * reach;
    b2AABB box;
    box.lowerBound = B(glm::min(origin, end) - Vector2(radius));
    box.upperBound = B(glm::max(origin, end) + Vector2(radius));

    b2CircleShape disc;
    disc.m_radius = std::max(radius, b2_linearSlop);
    RaycastHit2D best;
    float bestDist = Mathf::Infinity;
    ForFixturesIn(w, box, layerMask, [&](b2Fixture* fx) {
        const b2Shape* s = fx->GetShape();
        const b2Transform& xf = fx->GetBody()->GetTransform();
        for (int child = 0; child < s->GetChildCount(); ++child) {
            Collider2D* c = ColliderOf(fx);
            if (b2TestOverlap(&disc, 0, s, child, Identity(origin), xf)) {
                // An overlap at the start replaces a hit found further along. Among several such
                // overlaps the lowest instance id wins, so the answer does not depend on query
                // order.
                if (bestDist > 0.0f || (best.collider && c->GetInstanceID() < best.collider->GetInstanceID())) {
                    best = PointHit(c, origin, dir);
                    bestDist = 0.0f;
                }
                // A shape that already overlaps needs no sweep; its distance is zero.
                continue;
            }
            if (reach <= 0.0f) continue;
            b2ShapeCastInput in;
            in.proxyA.Set(s, child);
            in.proxyB.Set(&disc, 0);
            in.transformA = xf;
            in.transformB = Identity(origin);
            // Only the disc moves. The cast returns lambda as a share of this translation, so
            // lambda 0.25 with a reach of 8 is a distance of 2.
            in.translationB = B(dir * reach);
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in)) continue;
            float d = out.lambda * reach;
            if (d < bestDist) {
                bestDist = d;
                best = RaycastHit2D{};
                best.collider = c;
                best.point = V(out.point);
                best.normal = Vec::Normalized(V(out.normal));
                best.centroid = origin + dir * d;
                best.distance = d;
                best.fraction = out.lambda;
            }
        }
    });
    return best;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = CollidersAt(Synced(), point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return CollidersAt(Synced(), point, layerMask);
}

// Returns each overlapping collider once, ordered by instance id. The first fixture that truly
// overlaps settles its collider, and the return inside the callback only moves on to the next
// fixture.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    Physics2DWorld& w = Synced();
    radius = std::fabs(radius);
    b2AABB box;
    box.lowerBound = B(center - Vector2(radius));
    box.upperBound = B(center + Vector2(radius));
    b2CircleShape disc;
    disc.m_radius = std::max(radius, b2_linearSlop);
    std::vector<Collider2D*> out;
    ForFixturesIn(w, box, layerMask, [&](b2Fixture* fx) {
        Collider2D* c = ColliderOf(fx);
        if (std::find(out.begin(), out.end(), c) != out.end()) return;
        const b2Shape* s = fx->GetShape();
        for (int child = 0; child < s->GetChildCount(); ++child)
            if (b2TestOverlap(&disc, 0, s, child, Identity(center), fx->GetBody()->GetTransform())) {
                out.push_back(c);
                return;
            }
    });
    std::stable_sort(out.begin(), out.end(),
                     [](Collider2D* a, Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

// This is the overlapping collider with the lowest instance id, not the one nearest to the centre.
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
