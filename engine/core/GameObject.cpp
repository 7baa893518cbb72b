/*
 * Keeps the object tree: creation, ownership, activation, reparenting and lookup. Parents own
 * children and scenes own roots through unique_ptr lists, so moving or destroying an object starts
 * with DetachFromOwner. A cached flag says whether an object and its ancestors are active;
 * PropagateActive updates it and wakes or disables behaviours on the way. WakeBehaviour is the
 * common gate for waking, and an open BuildScope makes it queue the behaviour instead.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {
// Objects created inside a BuildScope wake when the outermost scope ends.
struct BuildState {
    int depth = 0;
    std::vector<Ref<Behaviour>> pending;
};
// One state for the process, shared by all engine contexts.
BuildState& Build() {
    static BuildState s;
    return s;
}
}  // namespace

BuildScope::BuildScope() { ++Build().depth; }

BuildScope::~BuildScope() {
    auto& st = Build();
    // Inner scopes only count down; the outermost one wakes the queue, with depth already 0 so
    // that WakeBehaviour no longer defers.
    if (--st.depth > 0) return;
    // Wake in creation order; components added meanwhile wake at once.
    for (size_t i = 0; i < st.pending.size(); ++i) {
        Behaviour* b = st.pending[i].get();
        if (b) GameObject::WakeBehaviour(b);
    }
    st.pending.clear();
}

void GameObject::WakeBehaviour(Behaviour* b) {
    GameObject* go = b->gameObject();
    // Skipping an inactive object loses nothing: PropagateActive calls here again once it becomes
    // active.
    if (!go || !go->activeInHierarchy() || go->destroyRequested()) return;
    if (Build().depth > 0) {
        // Activity and destroy requests are tested again when the queue is drained, as a builder
        // may change them.
        Build().pending.emplace_back(b);
        return;
    }
    if (!b->awoken()) {
        b->RunAwake();
        // Awake may have deactivated its own object, in which case enabling must not follow.
        if (!go->activeInHierarchy()) return;
    }
    b->RefreshEnabledState();
}

bool GameObject::IsBuilding() { return Build().depth > 0; }

GameObject::GameObject() {
    auto t = std::make_unique<Transform>();
    _transform = t.get();
    t->_gameObject = this;
    // The Transform sits at index 0; SwapTransform and the destructor depend on that.
    _components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Handles must read as dead before children and components start to go.
    KillLife();
    _children.clear();
    // Components other than the Transform go first; they may read it meanwhile.
    while (_components.size() > 1) _components.pop_back();
    _components.clear();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    raw->set_name(name);
    raw->_transform->set_name(name);
    if (parent && parent->gameObject()) {
        GameObject* p = parent->gameObject();
        raw->_scene = p->_scene;
        raw->_parent = p;
        p->_children.push_back(std::move(go));
        // Set directly, without PropagateActive, because a new object has no behaviours or
        // children to notify.
        raw->_activeInHierarchy = p->_activeInHierarchy && raw->_activeSelf;
    } else {
        Scene* s = Engine::Current().scenes().CreationTarget();
        raw->_scene = s;
        s->_roots.push_back(std::move(go));
        raw->_activeInHierarchy = raw->_activeSelf;
    }
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    raw->set_name(name());
    _components.push_back(std::move(c));
    // On an inactive object the component just waits for activation.
    if (raw->IsBehaviour() && _activeInHierarchy) WakeBehaviour(static_cast<Behaviour*>(raw));
}

void GameObject::SwapTransform(std::unique_ptr<Transform> t) {
    Transform* old = _transform;
    t->set_localPosition(old->localPosition());
    t->set_localRotation(old->localRotation());
    t->set_localScale(old->localScale());
    t->_gameObject = this;
    t->set_name(name());
    // Repointed before the assignment below frees the old transform, so _transform does not
    // dangle.
    _transform = t.get();
    _components[0] = std::move(t);  // the old transform dies here
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    _activeSelf = value;
    // A root counts as having an active parent. Under an inactive parent only _activeSelf changes,
    // and takes effect when that parent is activated.
    PropagateActive(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::PropagateActive(bool parentActive) {
    bool now = parentActive && _activeSelf;
    // Children depend on this flag alone, so if it is unchanged the whole subtree can be skipped.
    if (now == _activeInHierarchy) return;
    // Written before the hooks run, so they see the new state and a nested SetActive can be
    // noticed below.
    _activeInHierarchy = now;
    if (now) {
        // Indexed because waking may add components and reallocate the vector.
        for (size_t i = 0; i < _components.size(); ++i) {
            if (!_activeInHierarchy) return;  // deactivated while waking
            Component* c = _components[i].get();
            if (c->_destroyRequested || !c->IsBehaviour()) continue;
            WakeBehaviour(static_cast<Behaviour*>(c));
        }
        for (size_t i = 0; i < _children.size(); ++i) {
            if (!_activeInHierarchy) return;
            _children[i]->PropagateActive(true);
        }
    } else {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (!c->IsBehaviour()) continue;
            auto* b = static_cast<Behaviour*>(c);
            // A hook switched the object back on; that nested call has already handled the tree,
            // so going on would undo it.
            if (_activeInHierarchy) return;  // reactivated meanwhile
            b->RefreshEnabledState();
            if (Engine* e = Engine::TryCurrent()) e->scheduler().StopAll(b);
        }
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->PropagateActive(false);
    }
}

void GameObject::SetLayerRecursively(int l) {
    _layer = l;
    for (auto& c : _children) c->SetLayerRecursively(l);
}

// Hands ownership to the caller, or null if no owner lists the object. _parent and _scene stay as
// they were; SetParentObject relies on the old _scene afterwards.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::vector<std::unique_ptr<GameObject>>* owner = nullptr;
    if (_parent) {
        owner = &_parent->_children;
    } else if (_scene) {
        owner = &_scene->_roots;
    }
    if (!owner) return nullptr;
    auto it = std::find_if(owner->begin(), owner->end(), [this](auto& p) { return p.get() == this; });
    if (it == owner->end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    owner->erase(it);
    return self;
}

void GameObject::ForEachInTree(const std::function<void(GameObject&)>& f) {
    f(*this);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInTree(f);
}

void GameObject::MoveToScene(Scene* s) {
    ForEachInTree([s](GameObject& g) { g._scene = s; });
}

void GameObject::SetParentObject(GameObject* newParent, int index) {
    if (newParent == _parent) {
        // Same parent without an index is a no-op; with an index it reorders siblings.
        if (index < 0) return;
    }
    // Walks up from the new parent; meeting this object would mean a cycle that owns itself.
    for (GameObject* p = newParent; p; p = p->_parent)
        if (p == this) {
            Debug::LogWarning("Cannot parent an object to itself or to one of its children");
            return;
        }
    // Detaching first means index counts the remaining siblings: in A, B, C, moving A to 2 gives
    // B, C, A.
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    _parent = newParent;
    std::vector<std::unique_ptr<GameObject>>* owner;
    if (newParent) {
        owner = &newParent->_children;
        if (newParent->_scene != _scene) MoveToScene(newParent->_scene);
    } else {
        if (!_scene) _scene = Engine::Current().scenes().CreationTarget();
        owner = &_scene->_roots;
    }
    if (index < 0 || index > static_cast<int>(owner->size())) {
        owner->push_back(std::move(self));
    } else {
        owner->insert(owner->begin() + index, std::move(self));
    }
    // The new parent may differ in activity, so behaviours are woken or disabled to match.
    PropagateActive(_parent ? _parent->_activeInHierarchy : true);
}

GameObject* GameObject::Find(const std::string& name) {
    for (Scene* s : SceneManager::LoadedScenes()) {
        for (GameObject* root : s->GetRootGameObjects()) {
            GameObject* found = nullptr;
            root->ForEachInTree([&](GameObject& g) {
                // The walk cannot stop early, so the test on found keeps the first match, parents
                // before children.
                if (!found && g._activeInHierarchy && g.name() == name) found = &g;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            root->ForEachInTree([&](GameObject& g) {
                if (g._activeInHierarchy && g._tag == tag) out.push_back(&g);
            });
    return out;
}

void Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogWarning("Destroying a Transform is not allowed; destroy its game object instead");
        return;
    }
    Engine& e = Engine::Current();
    // A negative delay counts as 0, and the time is scaled game time.
    e.destroys().Request(obj, e.time().time + std::max(0.0f, delay));
}

void DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    DestroyQueue::DestroyNow(obj);
}

void DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;
    while (go->_parent) go = go->_parent;
    Scene* persistent = Engine::Current().scenes().persistent();
    if (go->_scene == persistent) return;
    Engine::Current().scenes().MoveRoot(go, persistent);
}

}  // namespace engine
