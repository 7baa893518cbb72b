/*
 * Loads, activates and unloads scenes for one engine context, while the table of scene builders is
 * shared by the process. Synchronous loads go straight to Build; asynchronous loads and unloads
 * wait in a queue that Tick advances each time it is called. Scenes own their roots, and this
 * state owns the scenes, with the persistent one held apart so that single loads leave it alone.
 * The SceneManager statics forward to the current context, so most of them need one to exist.
 * Event handlers run in the middle of these methods and may call back in, which is why queue
 * entries are copied out first.
 */
#include "engine/core/SceneManagerState.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitialize.h"

namespace engine {

namespace {
std::map<std::string, SceneBuilder>& Registry() {
    static std::map<std::string, SceneBuilder> r;
    return r;
}
}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder) { Registry()[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }
std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> out;
    for (auto& [n, b] : Registry()) out.push_back(n);
    return out;
}

SceneManagerState::SceneManagerState() = default;
SceneManagerState::~SceneManagerState() = default;

Scene* SceneManagerState::persistent() {
    // Created on first request with handle -1, which sceneCount() uses to leave it out.
    if (!_persistent) {
        _persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        _persistent->_loaded = true;
    }
    return _persistent.get();
}

std::vector<Scene*> SceneManagerState::Loaded() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->_loaded) out.push_back(s.get());
    // The persistent scene must come last, because GetSceneAt() removes it from the back.
    if (_persistent) out.push_back(_persistent.get());
    return out;
}

Scene* SceneManagerState::ByName(const std::string& name) const {
    for (auto& s : _scenes)
        if (s->_loaded && s->_name == name) return s.get();
    return nullptr;
}

bool SceneManagerState::SetActive(Scene* s) {
    if (!s || !s->_loaded || s == _persistent.get()) return false;
    // Choosing the scene that is already active succeeds without raising the event.
    if (s == _active) return true;
    Scene* old = _active;
    _active = s;
    activeSceneChanged.Raise(old, s);
    return true;
}

Scene* SceneManagerState::CreationTarget() {
    // The scene being built comes before the active one, so objects made by a builder land in the
    // new scene even during an additive load.
    if (_building) return _building;
    if (_active) return _active;
    // No scene yet: objects made by code go into an empty default scene.
    auto s = std::make_unique<Scene>("Untitled", _nextHandle++);
    s->_loaded = true;
    Scene* raw = s.get();
    _scenes.push_back(std::move(s));
    _active = raw;
    return raw;
}

Scene* SceneManagerState::Build(const std::string& name, LoadSceneMode mode) {
    // Looked up before anything is unloaded, so an unknown name leaves the current scenes
    // untouched. The iterator survives start-up entries that register more scenes, since inserting
    // into a std::map does not invalidate it.
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::LogError(fmt::format("Scene '{}' couldn't be loaded because it has not been registered", name));
        return nullptr;
    }
    RuntimeInitialize::RunBeforeSceneLoad();
    if (mode == LoadSceneMode::Single) UnloadAllButPersistent();
    auto scene = std::make_unique<Scene>(name, _nextHandle++);
    Scene* s = scene.get();
    _scenes.push_back(std::move(scene));
    // Saved and restored so that a builder can load another scene additively and then go on
    // filling its own.
    Scene* previousBuild = _building;
    _building = s;
    // Marked loaded before the builder runs, so lookups by name or over the loaded scenes already
    // find it.
    s->_loaded = true;
    {
        // The scope closes while _building still points to this scene, so CreationTarget() keeps
        // returning it for anything created at that moment.
        BuildScope scope;
        try {
            it->second(*s);
        } catch (const std::exception& ex) {
            // A failed builder does not undo the load: the scene stays with whatever was made, may
            // become active and is still announced.
            Debug::LogError(fmt::format("Exception while building scene '{}': {}", name, ex.what()));
        }
    }
    _building = previousBuild;
    // An additive load takes over only when nothing is active or the active scene is the default
    // "Untitled" one, which stays loaded.
    if (mode == LoadSceneMode::Single || !_active || _active->_name == "Untitled") {
        Scene* old = _active;
        _active = s;
        if (old != s) activeSceneChanged.Raise(old, s);
    }
    sceneLoaded.Raise(s, mode);
    return s;
}

Scene* SceneManagerState::Load(const std::string& name, LoadSceneMode mode) { return Build(name, mode); }

AsyncOperationPtr SceneManagerState::LoadAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!SceneManager::IsRegistered(name)) {
        Debug::LogError(fmt::format("Scene '{}' couldn't be loaded because it has not been registered", name));
        // An unknown name gives a null operation, so callers must check before using it.
        return nullptr;
    }
    _pending.push_back(Pending{op, name, mode, false, nullptr, 1});
    return op;
}

AsyncOperationPtr SceneManagerState::UnloadAsync(Scene* scene) {
    if (!scene || !scene->_loaded || scene->_unloading || scene == _persistent.get()) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    // Blocks a second request for the same scene, which would get null. The scene stays loaded
    // until Tick() handles the entry.
    scene->_unloading = true;
    _pending.push_back(Pending{op, scene->_name, LoadSceneMode::Additive, true, scene, 1});
    return op;
}

void SceneManagerState::Tick() {
    // Unloads complete the frame after they were asked for.
    for (size_t i = 0; i < _pending.size();) {
        Pending& p = _pending[i];
        if (!p.unload) {
            ++i;
            continue;
        }
        // Copied and erased before any callback runs, because a handler may queue more work and
        // invalidate the reference. The index stays put, as the next entry has moved into its
        // place.
        Pending done = p;
        _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        // A single load may have removed the target since the request. The stored pointer is just
        // compared until a match is found, and the operation completes either way.
        auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == done.target; });
        if (it != _scenes.end()) Unload(done.target);
        done.op->progress = 1.0f;
        done.op->isDone = true;
        done.op->completed.Raise(done.op.get());
    }
    // Loads run one at a time, in order: the first frame brings the load to 0.9;
    // it activates on a later frame once activation is allowed.
    if (_pending.empty()) return;
    // The loop above has taken the unloads out, so the front is a load. It reaches 0.9 on its
    // first tick and is built on the next one at the earliest.
    Pending& p = _pending.front();
    if (p.framesLeft > 0) {
        --p.framesLeft;
        p.op->progress = 0.9f;
        return;
    }
    // A load held back here also holds up the loads queued behind it, but not unloads.
    if (!p.op->allowSceneActivation) return;
    // Removed from the queue before building, since the builder and the event handlers may queue
    // further loads.
    Pending done = p;
    _pending.pop_front();
    Build(done.name, done.mode);
    done.op->progress = 1.0f;
    done.op->isDone = true;
    done.op->completed.Raise(done.op.get());
}

void SceneManagerState::Unload(Scene* s) {
    if (!s) return;
    s->_unloading = true;
    // The objects go while the scene still counts as loaded, so code run by their destruction can
    // still look it up.
    DestroyQueue::DestroySceneObjects(s);
    s->_loaded = false;
    std::unique_ptr<Scene> keep;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& x) { return x.get() == s; });
    if (it != _scenes.end()) {
        // Ownership moves to a local, so the scene leaves the list but its pointer stays valid for
        // both events below; it is freed on return.
        keep = std::move(*it);
        _scenes.erase(it);
    }
    if (_active == s) {
        _active = nullptr;
        // The first remaining loaded scene takes over, or null if there is none; handlers of
        // activeSceneChanged must accept a null new scene.
        for (auto& o : _scenes)
            if (o->_loaded) {
                _active = o.get();
                break;
            }
        activeSceneChanged.Raise(s, _active);
    }
    sceneUnloaded.Raise(s);
}

void SceneManagerState::UnloadAllButPersistent() {
    // Unload() erases from _scenes, so the loop runs over a separate list of pointers.
    std::vector<Scene*> all;
    for (auto& s : _scenes) all.push_back(s.get());
    for (Scene* s : all) Unload(s);
}

void SceneManagerState::DestroyAll() {
    // Queued operations are dropped without being marked done or raising completed.
    _pending.clear();
    UnloadAllButPersistent();
    if (_persistent) {
        DestroyQueue::DestroySceneObjects(_persistent.get());
        _persistent.reset();
    }
}

// --- SceneManager statics ---

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    return Engine::Current().scenes().Load(name, mode);
}
AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Engine::Current().scenes().LoadAsync(name, mode);
}
AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    return UnloadSceneAsync(GetSceneByName(name));
}
AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) { return Engine::Current().scenes().UnloadAsync(scene); }
Scene* SceneManager::GetActiveScene() { return Engine::Current().scenes().active(); }
bool SceneManager::SetActiveScene(Scene* scene) { return Engine::Current().scenes().SetActive(scene); }
Scene* SceneManager::GetSceneByName(const std::string& name) { return Engine::Current().scenes().ByName(name); }
Scene* SceneManager::GetSceneAt(int index) {
    auto l = Engine::Current().scenes().Loaded();
    if (!l.empty() && l.back()->name() == "DontDestroyOnLoad") l.pop_back();
    return index >= 0 && index < static_cast<int>(l.size()) ? l[static_cast<size_t>(index)] : nullptr;
}
int SceneManager::sceneCount() {
    auto l = Engine::Current().scenes().Loaded();
    int n = 0;
    for (Scene* s : l)
        if (s->handle() != -1) ++n;
    return n;
}
std::vector<Scene*> SceneManager::LoadedScenes() {
    // Without a current engine this gives an empty list, so object searches simply find nothing.
    Engine* e = Engine::TryCurrent();
    return e ? e->scenes().Loaded() : std::vector<Scene*>{};
}
Scene* SceneManager::PersistentScene() { return Engine::Current().scenes().persistent(); }
void SceneManager::MoveGameObjectToScene(GameObject* go, Scene* scene) {
    // Only roots can move; a child belongs to its parent, so the request is ignored.
    if (!go || !scene || go->parent() || go->scene() == scene) return;
    if (scene == Engine::Current().scenes().persistent()) {
        DontDestroyOnLoad(go);
        return;
    }
    Engine::Current().scenes().MoveRoot(go, scene);
}
Multicast<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return Engine::Current().scenes().sceneLoaded; }
Multicast<Scene*>& SceneManager::sceneUnloaded() { return Engine::Current().scenes().sceneUnloaded; }
Multicast<Scene*, Scene*>& SceneManager::activeSceneChanged() {
    return Engine::Current().scenes().activeSceneChanged;
}

void SceneManagerState::MoveRoot(GameObject* go, Scene* scene) {
    // Takes ownership from the old holder before the new scene stores it, so the object has one
    // owner throughout. If nothing is handed over, nothing changes.
    std::unique_ptr<GameObject> self = go->DetachFromOwner();
    if (!self) return;
    go->MoveToScene(scene);
    scene->_roots.push_back(std::move(self));
}

}  // namespace engine
