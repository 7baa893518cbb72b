#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class SceneManagerState;
class Scheduler;
class TweenManager;
class InputState;
class RandomState;
class AssetRegistry;
class UpdateLists;
class DestroyQueue;

struct EngineConfig {
    std::filesystem::path dataDir;      // where every stored file goes
    std::filesystem::path assetsDir;    // JSON data assets; default: the source tree's assets/
    bool headless = true;
    bool fast = false;                  // fixed 1/60 s frames as fast as possible
    uint32_t randomSeed = 0;            // 0: seeded from the clock
};

// The engine context: everything the running game owns (scenes, time, routines,
// tweens, input, systems). One is current at a time; tests make a fresh one each.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one frame with the given real elapsed seconds.
    void Frame(float realDeltaSeconds);
    // Delivers application pause, focus and quit to every behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    const EngineConfig& config() const { return _config; }
    TimeState& time() { return _time; }
    SceneManagerState& scenes() { return *_scenes; }
    Scheduler& scheduler() { return *_scheduler; }
    TweenManager& tweens() { return *_tweens; }
    InputState& input() { return *_input; }
    RandomState& random() { return *_random; }
    AssetRegistry& assets() { return *_assets; }
    UpdateLists& updates() { return *_updates; }
    DestroyQueue& destroys() { return *_destroys; }

    // Finds or creates the context's system of type T.
    template <class T>
    T& GetSystem() {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        if (it != _systemIndex.end()) return static_cast<T&>(*it->second);
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        AddSystem(std::type_index(typeid(T)), std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    bool quitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    bool isFocused() const { return _focused; }
    bool isPaused() const { return _paused; }
    bool isShuttingDown() const { return _shuttingDown; }

private:
    void AddSystem(std::type_index t, std::unique_ptr<EngineSystem> s);
    template <class F>
    void ForSystems(F&& f);
    void RunStarts();

    EngineConfig _config;
    TimeState _time;
    std::unique_ptr<SceneManagerState> _scenes;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<InputState> _input;
    std::unique_ptr<RandomState> _random;
    std::unique_ptr<AssetRegistry> _assets;
    std::unique_ptr<UpdateLists> _updates;
    std::unique_ptr<DestroyQueue> _destroys;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::unordered_map<std::type_index, EngineSystem*> _systemIndex;
    Engine* _previous = nullptr;
    bool _quitRequested = false;
    bool _focused = true;
    bool _paused = false;
    bool _shuttingDown = false;
};

}  // namespace engine
