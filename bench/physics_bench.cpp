// Physics stepping: 500 dynamic 2D bodies (target under 2 ms a step) and
// 200 dynamic 3D bodies (target under 3 ms a step).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics3d/PhysicsModule.h"
#include "engine/physics3d/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

using namespace engine;

namespace {

// Shared set-up for both benchmarks. The fixed seed gives each run the same random sequence.
EngineConfig BenchConfig() {
    EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "merrow-physics-bench";
    cfg.headless = true;
    cfg.fast = true;
    cfg.randomSeed = 1;
    return cfg;
}

// Boxes and discs dropped into a walled pit; sleeping is off so every step moves all of them.
void Step2D(benchmark::State& state) {
    Debug::SetConsoleLevel(LogLevel::Error);
    Engine engine(BenchConfig());
    auto wall = [](Vector2 at, Vector2 size) {
        GameObject* g = GameObject::Create("Wall");
        g->transform()->set_position({at.x, at.y, 0});
        g->AddComponent<BoxCollider2D>([&](BoxCollider2D& b) { b.set_size(size); });
    };
    // The floor is 2 thick and centred at -1, so its top lies at y = 0. The side walls leave a gap
    // from -19 to 19.
    wall({0, -1}, {40, 2});
    wall({-20, 20}, {2, 40});
    wall({20, 20}, {2, 40});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* g = GameObject::Create("Body");
        // Rows of 25, with 1.5 between columns and 1.2 between rows: body 26 starts at (-16.5,
        // 2.2). With 500 bodies there are 20 rows, the highest at 23.8, well below the wall tops
        // at 40.
        g->transform()->set_position({-18.0f + static_cast<float>(i % 25) * 1.5f, 1.0f + static_cast<float>(i / 25) * 1.2f, 0});
        g->AddComponent<Rigidbody2D>();
        if (i % 2) {
            g->AddComponent<CircleCollider2D>();
        } else {
            g->AddComponent<BoxCollider2D>();
        }
    }
    Physics2DWorld& world = Physics2DWorld::Get();
    world.world().SetAllowSleeping(false);
    // 100 steps of 0.02 s are 2 s of falling and settling, so the timed steps work on a pile full
    // of contacts and not on bodies in free fall.
    for (int i = 0; i < 100; ++i) world.FixedStep(0.02f);  // let the pile form
    const bool raw = state.range(1) != 0;
    for (auto _ : state) {
        // The second argument picks the path. The raw one calls the Box2D solver directly, with 8
        // velocity and 3 position iterations; the other adds the engine's own work around a step,
        // so the gap between the two results shows what that work costs.
        if (raw) {
            world.world().Step(0.02f, 8, 3);
        } else {
            world.FixedStep(0.02f);
            world.AfterFixedUpdate();
        }
    }
    state.SetLabel(raw ? "Box2D step alone, for reference" : "target < 2 ms a step");
}
BENCHMARK(Step2D)->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMillisecond);

// Boxes, balls and capsules dropped into a walled pit; none may sleep.
void Step3D(benchmark::State& state) {
    Debug::SetConsoleLevel(LogLevel::Error);
    Engine engine(BenchConfig());
    auto wall = [](Vector3 at, Vector3 size) {
        GameObject* g = GameObject::Create("Wall");
        g->transform()->set_position(at);
        g->AddComponent<BoxCollider>([&](BoxCollider& b) { b.set_size(size); });
    };
    // A floor and four walls, each 2 thick and centred 10 from the middle, leave an open space of
    // 18 x 18.
    wall({0, -1, 0}, {20, 2, 20});
    wall({-10, 10, 0}, {2, 20, 20});
    wall({10, 10, 0}, {2, 20, 20});
    wall({0, 10, -10}, {20, 20, 2});
    wall({0, 10, 10}, {20, 20, 2});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* g = GameObject::Create("Body");
        // Layers of 8 x 8 bodies, 2 apart each way. Body 70 is in the second layer: 70 % 8 = 6
        // gives x = 4.5, 70 / 64 = 1 gives y = 3, and (70 / 8) % 8 = 0 gives z = -7.5.
        g->transform()->set_position({-7.5f + static_cast<float>(i % 8) * 2.0f, 1.0f + static_cast<float>(i / 64) * 2.0f,
                                      -7.5f + static_cast<float>((i / 8) % 8) * 2.0f});
        g->AddComponent<Rigidbody>();
        switch (i % 3) {
            case 0: g->AddComponent<BoxCollider>(); break;
            case 1: g->AddComponent<SphereCollider>(); break;
            default: g->AddComponent<CapsuleCollider>(); break;
        }
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncTransforms();
    auto& objects = world.world().getCollisionObjectArray();
    // Sleep is turned off body by body here. The upcast gives null for collision objects that are
    // not rigid bodies, and the static and kinematic ones need no change. Without this Bullet
    // would let resting bodies sleep, and the steps would grow cheaper as the pile calms down.
    for (int i = 0; i < objects.size(); ++i)
        if (btRigidBody::upcast(objects[i]) && !objects[i]->isStaticOrKinematicObject())
            objects[i]->forceActivationState(DISABLE_DEACTIVATION);
    for (int i = 0; i < 100; ++i) world.FixedStep(0.02f);
    for (auto _ : state) {
        world.FixedStep(0.02f);
        world.AfterFixedUpdate();
    }
    state.SetLabel("target < 3 ms a step");
}
BENCHMARK(Step3D)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
