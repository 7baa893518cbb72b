/*
 * Exercises navigation from end to end: a surface turns static mesh filters into a walkable mesh,
 * NavMesh queries sample it and find paths on it, and agents follow those paths while the harness
 * advances frames. NavWorld supplies the common scene of harness, floor and surface. NavMesh calls
 * are static and name no surface, so they answer from whatever mesh is registered at that moment.
 * Geometry added later counts only after BuildNavMesh, and a destination set on an agent turns
 * into a path only once frames have run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/nav/Nav.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Places and scales the object before attaching the filter, so the geometry already sits where it
// belongs when the component appears. The mesh pointer is moved into the component, and isStatic
// is what makes a surface take it up.
GameObject* MakeStatic(const std::string& name, std::shared_ptr<Mesh> mesh, Vector3 pos, Vector3 scale) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(pos);
    go->transform()->set_localScale(scale);
    go->AddComponent<MeshFilter>([&](MeshFilter& mf) {
        mf.mesh = std::move(mesh);
        mf.isStatic = true;
    });
    return go;
}

// A 20 x 20 floor around the origin and a surface that builds from it.
struct NavWorld {
    // Member initialisers run before the constructor body, so the harness exists by the time the
    // first GameObject is created.
    engine::testing::Harness h;
    // Borrowed pointer to a component; NavWorld never deletes it.
    NavMeshSurface* surface = nullptr;
    NavWorld() {
        // The floor has to come before the surface. Tests query the mesh straight after
        // construction without calling BuildNavMesh, so the surface builds from what is in the
        // scene when it is added. A scale of 2 gives the 20 x 20 size, with edges at x and z =
        // ±10.
        MakeStatic("Floor", Mesh::Plane(4), Vector3(0), Vector3(2, 1, 2));
        surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
    }
    // Sets the position before adding the agent, because the agent is put on the mesh as it is
    // added: tests read isOnNavMesh right after this call, with no frame in between.
    NavMeshAgent* Agent(Vector3 at, const std::string& name = "Agent") {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // A wall across x = 0 from z = -6 to z = 6.
    void AddWall() { MakeStatic("Wall", Mesh::Cube(), Vector3(0, 1, 0), Vector3(1, 2, 12)); }
};

// Distance in the xz plane. Height is left out because the mesh may lie slightly off the floor,
// which other checks allow for with a 0.2 tolerance. For example (3, 0.2, 4) is 5 away from the
// origin.
float Flat(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

}  // namespace

TEST(NavMeshSurface, BuildsFromStaticGeometryOnly) {
    NavWorld w;
    // A moving (non-static) cube on the floor does not cut the mesh.
    GameObject* box = GameObject::Create("Box");
    box->transform()->set_localScale(Vector3(4, 2, 4));
    box->AddComponent<MeshFilter>()->mesh = Mesh::Cube();
    NavMeshHit hit;
    // With a reach of 0.5 the sample can only return something close to floor level; the cube's
    // top face is at y = 1.
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 0.5f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
    ASSERT_NE(w.surface->navMeshData(), nullptr);
    EXPECT_GT(w.surface->navMeshData()->polygonCount, 0);
}

TEST(NavMeshSurface, NoGeometryBuildsNothingAndQueriesFail) {
    engine::testing::Harness h;
    auto* surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
    EXPECT_FALSE(surface->BuildNavMesh());
    NavMeshHit hit;
    // Even a generous 10 unit radius finds nothing. On a miss the hit reads as hit = false with an
    // infinite position, so a caller that ignores the return value does not mistake the origin for
    // a result.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0), hit, 10.0f, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(std::isinf(hit.position.x));
}

TEST(NavMeshSurface, DisablingRemovesTheMesh) {
    NavWorld w;
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(1, 0, 1), hit, 1.0f, NavMesh::AllAreas));
    // Takes effect at once, with no frame run before the next query. Enabling the surface again
    // brings the mesh back without an explicit BuildNavMesh call.
    w.surface->set_enabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(1, 0, 1), hit, 1.0f, NavMesh::AllAreas));
    w.surface->set_enabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(1, 0, 1), hit, 1.0f, NavMesh::AllAreas));
}

TEST(NavMesh, SamplePositionRespectsDistanceAndMask) {
    NavWorld w;
    // One query per row. At (3, 3, 3) the floor is 3 units below, so a reach of 1 misses and a
    // reach of 5 hits. A negative reach finds nothing, while an infinite one is accepted.
    struct Case {
        Vector3 from;
        float maxDistance;
        int mask;
        bool found;
    } cases[] = {
        {{3, 0.1f, 3}, 1.0f, NavMesh::AllAreas, true},
        {{3, 3.0f, 3}, 1.0f, NavMesh::AllAreas, false},  // too far above the floor
        {{3, 3.0f, 3}, 5.0f, NavMesh::AllAreas, true},
        {{30, 0, 0}, 5.0f, NavMesh::AllAreas, false},    // far off the floor's edge
        {{3, 0, 3}, 1.0f, 0, false},                     // no area allowed
        {{3, 0, 3}, -1.0f, NavMesh::AllAreas, false},
        {{3, 0, 3}, Mathf::Infinity, NavMesh::AllAreas, true},
    };
    for (const auto& c : cases) {
        NavMeshHit hit;
        bool got = NavMesh::SamplePosition(c.from, hit, c.maxDistance, c.mask);
        EXPECT_EQ(got, c.found) << c.from.x << "," << c.from.y << "," << c.from.z << " d=" << c.maxDistance;
        // The flag inside the hit must agree with the return value on misses as well as on hits.
        EXPECT_EQ(hit.hit, got);
        if (got) {
            EXPECT_LE(hit.distance, c.maxDistance);
            EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
            // The mask in the result describes the area that was hit, not the filter passed in:
            // these rows query with AllAreas and get 1 back.
            EXPECT_EQ(hit.mask, 1);
        }
    }
}

TEST(NavMesh, RebuildMakesPathsGoAroundANewObstacle) {
    NavWorld w;
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // An unobstructed path is just its start and end, 6 + 6 = 12 units apart.
    EXPECT_EQ(path.corners().size(), 2u);
    EXPECT_NEAR(path.Length(), 12.0f, 0.3f);

    w.AddWall();
    // The mesh is unchanged until rebuilt.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);

    ASSERT_TRUE(w.surface->BuildNavMesh());
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners().size(), 2u);
    // The wall ends at z = ±6 and the path may go round either end, hence the absolute value.
    // Rounding an end at (0, 6) costs about 2 * 8.5 = 17 units, so 12.5 is a loose lower bound
    // that still rules out the straight line.
    float widest = 0;
    for (auto c : path.corners()) widest = std::max(widest, std::fabs(c.z));
    EXPECT_GT(widest, 6.0f);
    EXPECT_GT(path.Length(), 12.5f);
}

TEST(NavMesh, UnreachableTargetGivesPartialPath) {
    NavWorld w;
    // A second floor far away, not connected to the first.
    MakeStatic("Island", Mesh::Plane(1), Vector3(40, 0, 0), Vector3(1));
    w.surface->BuildNavMesh();
    NavMeshPath path;
    // A partial path also returns true, so callers must look at the status to learn whether the
    // target can be reached. The last corner then stays on the first floor, which ends at x = 10.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, 0), Vector3(40, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners().back().x, 10.5f);
    // Off the mesh entirely: no path at all.
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(0, 0, 0), Vector3(0, 0, 80), NavMesh::AllAreas, path));
    // The same path object held a partial result a moment ago; a failed query must clear its
    // corners and not leave the old ones behind.
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST(NavMeshAgent, ReachesDestinationAroundObstacleAfterRebuild) {
    NavWorld w;
    NavMeshAgent* agent = w.Agent(Vector3(-6, 0, 0));
    w.h.RunFrames(1);
    w.AddWall();
    ASSERT_TRUE(w.surface->BuildNavMesh());
    ASSERT_TRUE(agent->SetDestination(Vector3(6, 0, 0)));
    // Accepting a destination and having a path are separate steps: the path is still pending
    // until a frame has run.
    EXPECT_TRUE(agent->pathPending());
    bool crossedWall = false;
    bool arrived = w.h.RunUntil(
        [&] {
            Vector3 p = agent->transform()->position();
            // The condition doubles as a probe, so every position it sees is checked against the
            // wall's footprint, |x| < 0.5 and |z| < 6.
            if (std::fabs(p.x) < 0.5f && std::fabs(p.z) < 6.0f) crossedWall = true;
            // The remaining distance means something only once the path is no longer pending.
            return !agent->pathPending() && agent->remainingDistance() < 0.05f;
        },
        20.0f);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(crossedWall);
    EXPECT_LT(Flat(agent->transform()->position(), Vector3(6, 0, 0)), 0.1f);
    EXPECT_TRUE(agent->hasPath());
}

TEST(NavMeshAgent, RebuildWhileWalkingReplans) {
    NavWorld w;
    NavMeshAgent* agent = w.Agent(Vector3(-6, 0, 0));
    ASSERT_TRUE(agent->SetDestination(Vector3(6, 0, 0)));
    // Gets the agent under way on the straight path before the wall appears. SetDestination is not
    // called again, so the detour has to come from the agent replanning by itself.
    w.h.RunFor(0.5f);
    w.AddWall();
    w.surface->BuildNavMesh();
    bool crossedWall = false;
    bool arrived = w.h.RunUntil(
        [&] {
            Vector3 p = agent->transform()->position();
            if (std::fabs(p.x) < 0.5f && std::fabs(p.z) < 6.0f) crossedWall = true;
            // Measures the real distance to the goal, not remainingDistance, so a path cut short
            // by the rebuild cannot count as arrival.
            return Flat(p, Vector3(6, 0, 0)) < 0.1f;
        },
        20.0f);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(crossedWall);
}

TEST(NavMeshAgent, StopsAtStoppingDistanceAndReportsRemainingDistance) {
    NavWorld w;
    NavMeshAgent* agent = w.Agent(Vector3(-5, 0, 0));
    // The goal is 10 units away, so the agent should halt at x = 5 - 2 = 3 with 2 units left, and
    // keep its path.
    agent->stoppingDistance = 2.0f;
    EXPECT_EQ(agent->remainingDistance(), 0.0f);  // no path yet
    ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));  // unknown while pending
    w.h.RunFrames(2);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_NEAR(agent->remainingDistance(), 10.0f, 0.3f);
    EXPECT_GT(agent->desiredVelocity().x, 0.0f);
    w.h.RunFor(8.0f);
    EXPECT_NEAR(agent->remainingDistance(), 2.0f, 0.3f);
    EXPECT_NEAR(agent->transform()->position().x, 3.0f, 0.3f);
    EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    EXPECT_TRUE(agent->hasPath());
}

TEST(NavMeshAgent, SpeedAndFacing) {
    NavWorld w;
    NavMeshAgent* agent = w.Agent(Vector3(-8, 0, -4));
    agent->speed = 2.0f;
    // At 100 units/s² full speed is reached in 0.02 s, so the ramp costs only about 0.02 units and
    // position is close to speed times time: -8 + 2 * 2 = -4.
    agent->acceleration = 100.0f;
    // A quarter turn takes 0.125 s at this rate, long finished when the facing is checked.
    agent->angularSpeed = 720.0f;
    agent->SetDestination(Vector3(8, 0, -4));
    w.h.RunFor(2.0f);
    EXPECT_NEAR(glm::length(agent->velocity()), 2.0f, 0.1f);
    EXPECT_NEAR(agent->transform()->position().x, -8.0f + 2.0f * 2.0f, 0.4f);
    // Facing +x, the direction of motion.
    EXPECT_GT(agent->transform()->forward().x, 0.95f);
}

TEST(NavMeshAgent, IsStoppedHoldsAndResumes) {
    NavWorld w;
    NavMeshAgent* agent = w.Agent(Vector3(-5, 0, 0));
    agent->SetDestination(Vector3(5, 0, 0));
    w.h.RunFor(0.5f);
    agent->isStopped = true;
    // Gives the agent time to brake before its position is recorded; the second run then shows
    // that it holds still.
    w.h.RunFor(1.0f);
    float x = agent->transform()->position().x;
    w.h.RunFor(1.0f);
    EXPECT_NEAR(agent->transform()->position().x, x, 0.01f);
    EXPECT_TRUE(agent->hasPath());
    // Clearing the flag is enough to resume, because the path was kept.
    agent->isStopped = false;
    EXPECT_TRUE(w.h.RunUntil([&] { return Flat(agent->transform()->position(), Vector3(5, 0, 0)) < 0.1f; }));
}

TEST(NavMeshAgent, WarpMoveAndResetPath) {
    NavWorld w;
    NavMeshAgent* agent = w.Agent(Vector3(0, 0, 0));
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->SetDestination(Vector3(8, 0, 8));
    w.h.RunFrames(2);
    ASSERT_TRUE(agent->hasPath());

    // Warp snaps to the mesh, so the 0.5 height is lost, and it drops the current path.
    EXPECT_TRUE(agent->Warp(Vector3(-3, 0.5f, 2)));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Flat(agent->transform()->position(), Vector3(-3, 0, 2)), 0.01f);
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.2f);
    EXPECT_FALSE(agent->Warp(Vector3(50, 0, 50)));  // no mesh there: stays put
    EXPECT_LT(Flat(agent->transform()->position(), Vector3(-3, 0, 2)), 0.01f);

    // Move slides along the mesh, at once, and stops at its edge.
    agent->Move(Vector3(1, 0, 0));
    EXPECT_LT(Flat(agent->transform()->position(), Vector3(-2, 0, 2)), 0.01f);
    // From x = -2 this asks for -32. The agent ends just inside the floor's edge at -10, between
    // -10 and -9.
    agent->Move(Vector3(-30, 0, 0));
    EXPECT_GT(agent->transform()->position().x, -10.0f);
    EXPECT_LT(agent->transform()->position().x, -9.0f);

    agent->SetDestination(Vector3(5, 0, 5));
    w.h.RunFrames(2);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    // Without a path the distance is 0, unlike the infinity reported while one is pending.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST(NavMeshAgent, TransformMovedByCodeCarriesTheAgent) {
    NavWorld w;
    NavMeshAgent* agent = w.Agent(Vector3(-5, 0, 0));
    w.h.RunFrames(1);
    // Writes the transform directly instead of calling Warp. The next frame must adopt this
    // position, not overwrite it with the agent's old one.
    agent->transform()->set_position(Vector3(4, 0, 4));
    w.h.RunFrames(1);
    EXPECT_LT(Flat(agent->nextPosition(), Vector3(4, 0, 4)), 0.05f);
    EXPECT_LT(Flat(agent->transform()->position(), Vector3(4, 0, 4)), 0.05f);
}

TEST(NavMeshAgent, OffMeshAgentRefusesDestinationsAndDisabledAgentIsOff) {
    NavWorld w;
    NavMeshAgent* far = w.Agent(Vector3(60, 0, 60), "Far");
    EXPECT_FALSE(far->isOnNavMesh());
    EXPECT_FALSE(far->SetDestination(Vector3(0, 0, 0)));
    // Off the mesh the distance is infinite, whereas an agent on the mesh without a path reports
    // 0.
    EXPECT_TRUE(std::isinf(far->remainingDistance()));

    NavMeshAgent* agent = w.Agent(Vector3(0, 0, 0));
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->set_enabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(Vector3(3, 0, 3)));
    // Re-enabled somewhere else: placed where its transform is.
    agent->transform()->set_position(Vector3(-4, 0, -4));
    agent->set_enabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_LT(Flat(agent->nextPosition(), Vector3(-4, 0, -4)), 0.05f);
    EXPECT_TRUE(agent->SetDestination(Vector3(3, 0, 3)));
}

TEST(NavMeshAgent, DestroyedAgentLeavesTheCrowd) {
    NavWorld w;
    NavMeshAgent* a = w.Agent(Vector3(0, 0, 0), "A");
    NavMeshAgent* b = w.Agent(Vector3(2, 0, 0), "B");
    a->SetDestination(Vector3(5, 0, 5));
    b->SetDestination(Vector3(-5, 0, -5));
    w.h.RunFrames(5);
    Destroy(a->gameObject());
    // Lets a frame pass after the destruction before b is followed to its goal. The pointer a must
    // not be used from here on.
    w.h.RunFrames(1);
    EXPECT_TRUE(w.h.RunUntil([&] { return Flat(b->transform()->position(), Vector3(-5, 0, -5)) < 0.1f; }));
}

TEST(NavMeshAgent, CrowdOfTwentyCrossesWithoutOverlapping) {
    NavWorld w;
    std::vector<NavMeshAgent*> agents;
    std::vector<Vector3> goals;
    // Two lines of ten walking through each other.
    for (int i = 0; i < 10; ++i) {
        // Lanes run from z = -6.75 to -6.75 + 1.5 * 9 = 6.75. Both agents of a lane share its z
        // and swap ends, so they meet head on.
        float z = -6.75f + 1.5f * static_cast<float>(i);
        agents.push_back(w.Agent(Vector3(-8, 0, z), "L" + std::to_string(i)));
        goals.emplace_back(8, 0, z);
        agents.push_back(w.Agent(Vector3(8, 0, z), "R" + std::to_string(i)));
        goals.emplace_back(-8, 0, z);
    }
    for (size_t i = 0; i < agents.size(); ++i) {
        agents[i]->radius = 0.4f;
        ASSERT_TRUE(agents[i]->SetDestination(goals[i]));
    }
    // Starts above any possible distance so that the first pair replaces it. Two bodies of radius
    // 0.4 touch at 0.8, so the final bound of 0.5 tolerates an overlap of up to 0.3.
    float closest = 1e9f;
    bool all = w.h.RunUntil(
        [&] {
            // Must come before the goal check, which returns early while anyone is still walking;
            // in the other order nearly all samples would be lost. Twenty agents make 190 pairs
            // per call.
            for (size_t i = 0; i < agents.size(); ++i)
                for (size_t j = i + 1; j < agents.size(); ++j)
                    closest = std::min(closest, Flat(agents[i]->transform()->position(), agents[j]->transform()->position()));
            for (size_t i = 0; i < agents.size(); ++i)
                if (Flat(agents[i]->transform()->position(), goals[i]) > 0.6f) return false;
            return true;
        },
        30.0f);
    EXPECT_TRUE(all);
    // Bodies of radius 0.4 may brush, never pass through one another.
    EXPECT_GT(closest, 0.5f);
}
