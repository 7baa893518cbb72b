// Navigation cost per frame for a crowd of 20 agents (target: under 0.5 ms a frame).
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/nav/Nav.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

void Static(std::shared_ptr<Mesh> mesh, Vector3 pos, Vector3 scale) {
    GameObject* go = GameObject::Create("Static");
    go->transform()->set_position(pos);
    go->transform()->set_localScale(scale);
    go->AddComponent<MeshFilter>([&](MeshFilter& mf) {
        mf.mesh = std::move(mesh);
        mf.isStatic = true;
    });
}

// A 30 x 30 room with pillars and 20 agents walking between random points.
struct Room {
    testing::Harness h;
    std::vector<NavMeshAgent*> agents;
    NavMeshSystem* sys = nullptr;
    Room() {
        Static(Mesh::Plane(6), Vector3(0), Vector3(3, 1, 3));
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j) Static(Mesh::Cube(), Vector3(i * 5.0f, 1, j * 5.0f), Vector3(1.5f, 2, 1.5f));
        GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
        for (int i = 0; i < 20; ++i) {
            GameObject* go = GameObject::Create("Agent");
            go->transform()->set_position(Point(i));
            agents.push_back(go->AddComponent<NavMeshAgent>());
        }
        sys = &Engine::Current().GetSystem<NavMeshSystem>();
        Retarget(7);
        h.RunFrames(10);
    }
    static Vector3 Point(int k) {
        float a = static_cast<float>(k) * 2.39996f;
        float r = 4.0f + static_cast<float>(k % 9);
        return {r * std::cos(a) + 2.5f, 0, r * std::sin(a) + 2.5f};
    }
    void Retarget(int salt) {
        for (size_t i = 0; i < agents.size(); ++i) agents[i]->SetDestination(Point(static_cast<int>(i) * 7 + salt));
    }
};

// The crowd's frame: steering, avoidance, path following and corridor upkeep.
void BM_Crowd20_Frame(benchmark::State& state) {
    Room room;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 240 == 0) {
            state.PauseTiming();
            room.Retarget(frame);
            state.ResumeTiming();
        }
        room.sys->Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Crowd20_Frame)->Unit(benchmark::kMicrosecond);

// Worst case: every agent asks for a new path in the same frame.
void BM_Crowd20_NewPathsEveryFrame(benchmark::State& state) {
    Room room;
    int frame = 0;
    for (auto _ : state) {
        room.Retarget(++frame);
        room.sys->Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Crowd20_NewPathsEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
