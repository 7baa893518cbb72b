/*
 * Builds the engine context, runs its frames and tears it down. Frame advances the clocks first,
 * then goes through input, scene tick, fixed steps, update, late update, tweens, rendering and
 * end-of-frame work, and flushes destructions last. Systems join each phase through ForSystems, in
 * the order AddSystem keeps. The current context is a global pointer that constructor, Frame and
 * destructor set, so code run from them reaches this engine through Current.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/UpdateLists.h"
#include "engine/input/InputState.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config) : _config(std::move(config)) {
    // Remembered so the destructor can restore it; contexts nest like a stack and should end in
    // reverse order.
    _previous = g_current;
    g_current = this;
    if (_config.assetsDir.empty()) _config.assetsDir = MERROW_ASSETS_DIR;
    if (!_config.dataDir.empty()) std::filesystem::create_directories(_config.dataDir);
    _scenes = std::make_unique<SceneManagerState>();
    _scheduler = std::make_unique<Scheduler>();
    _tweens = std::make_unique<TweenManager>();
    _input = std::make_unique<InputState>();
    _random = std::make_unique<RandomState>(_config.randomSeed);
    _assets = std::make_unique<AssetRegistry>();
    _updates = std::make_unique<UpdateLists>();
    _destroys = std::make_unique<DestroyQueue>();
}

Engine::~Engine() {
    // Hooks that run during teardown must resolve Current to this engine, even if another was
    // current.
    g_current = this;
    _shuttingDown = true;
    _scenes->DestroyAll();
    _tweens->Clear();
    _scheduler->Clear();
    // Shutdown runs on the whole list in reverse before a system is freed, so systems can still
    // reach each other in it.
    for (auto it = _systems.rbegin(); it != _systems.rend(); ++it) (*it)->Shutdown();
    while (!_systems.empty()) _systems.pop_back();
    _systemIndex.clear();
    _assets->Clear();
    g_current = _previous;
}

Engine& Engine::Current() {
    assert(g_current && "no engine context");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::AddSystem(std::type_index t, std::unique_ptr<EngineSystem> s) {
    _systemIndex[t] = s.get();
    _systems.push_back(std::move(s));
    // Stable, so systems with equal Order keep their creation order.
    std::stable_sort(_systems.begin(), _systems.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

template <class F>
void Engine::ForSystems(F&& f) {
    // Systems may be created during a phase; index-based so the list may grow.
    for (size_t i = 0; i < _systems.size(); ++i) f(*_systems[i]);
}

void Engine::RunStarts() { _updates->RunStarts(); }

void Engine::Frame(float realDt) {
    g_current = this;
    if (realDt < 0) realDt = 0;
    TimeState& t = _time;
    ++t.frameCount;
    t.unscaledDeltaTime = realDt;
    t.unscaledTime += realDt;
    // Only scaled time is capped. With a maximum of 0.1 and timeScale 2, a 0.5 s frame adds 0.2 to
    // time but 0.5 to unscaledTime.
    float capped = std::min(realDt, t.maximumDeltaTime);
    t.deltaTime = capped * t.timeScale;
    t.time += t.deltaTime;
    t.smoothDeltaTime = t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;

    ForSystems([](EngineSystem& s) { s.BeginFrame(); });
    _input->BeginFrame();
    _scenes->Tick();
    RunStarts();

    // Fixed steps from the scaled time accumulated since the last frame.
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    // The small tolerance keeps rounding from delaying a step that is due. With 0.05 accumulated
    // and steps of 0.02, two run and 0.01 carries over.
    while (t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime && steps < 16) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        float fdt = t.fixedDeltaTime;
        ForSystems([fdt](EngineSystem& s) { s.FixedStep(fdt); });
        _updates->Run(UpdateLists::kFixed);
        ForSystems([](EngineSystem& s) { s.AfterFixedUpdate(); });
        _scheduler->RunPhase(Scheduler::Phase::FixedUpdate);
        t.inFixedStep = false;
        ++steps;
    }
    // At the step limit the backlog is dropped, so one long frame does not burden the following
    // ones.
    if (steps == 16) t.fixedAccumulator = 0;

    // Repeated so that starts which became due in the fixed steps come before Update.
    RunStarts();
    ForSystems([](EngineSystem& s) { s.BeforeUpdate(); });
    _updates->Run(UpdateLists::kUpdate);
    _scheduler->RunPhase(Scheduler::Phase::Update);
    _updates->Run(UpdateLists::kLate);
    _tweens->Update(t.deltaTime, t.unscaledDeltaTime);
    ForSystems([](EngineSystem& s) { s.AfterLateUpdate(); });
    ForSystems([](EngineSystem& s) { s.Render(); });
    _scheduler->RunPhase(Scheduler::Phase::EndOfFrame);
    ForSystems([](EngineSystem& s) { s.EndFrame(); });
    // Compared with scaled time, so delayed destructions stand still while timeScale is 0.
    _destroys->Flush(t.time);
    _updates->Compact();
}

namespace {
template <class F>
void ForEachBehaviourOnActive(F&& f) {
    // Targets are gathered before the first call, since hooks may change scenes and trees; each is
    // checked again for life and activity just before its turn.
    std::vector<Ref<Behaviour>> all;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(false))
                if (b->awoken()) all.emplace_back(b);
    for (auto& b : all)
        if (b && b->gameObject()->activeInHierarchy()) f(*b);
}
}  // namespace

void Engine::SendApplicationPause(bool paused) {
    // Set before delivery, so hooks that ask isPaused get the new state.
    _paused = paused;
    ForEachBehaviourOnActive([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    _focused = focused;
    ForEachBehaviourOnActive([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    ForEachBehaviourOnActive([](Behaviour& b) { b.OnApplicationQuit(); });
}

}  // namespace engine
