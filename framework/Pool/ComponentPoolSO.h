/*
 * Adds scene handling to the spare stack of PoolSO. Members are parked inactive under a root
 * object when created or returned, and activated when requested. The root is made on first need,
 * and the base class still decides which member is handed out.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Pool/PoolSO.h"

namespace Stagor::Pool {

// A pool of scene components: spare members are inactive under a root object.
template <class T>
class ComponentPoolSO : public PoolSO<T> {
public:
    using PoolSO<T>::Request;
    using PoolSO<T>::Return;

    void SetParent(engine::Transform* t) {
        _parent.Reset(t);
        // PoolRoot() may create the root under the new parent already; the explicit call also
        // moves a root made earlier.
        PoolRoot()->SetParent(t, false);
    }

    engine::Transform* PoolRoot() {
        // The Ref turns false once its object is destroyed, so a root lost with its scene is made
        // again under the last parent set.
        if (!_poolRoot) _poolRoot.Reset(engine::GameObject::Create(this->name(), _parent.get())->transform());
        return _poolRoot.get();
    }

    T* Create() override {
        T* m = PoolSO<T>::Create();
        if (!m) return nullptr;
        m->transform()->SetParent(PoolRoot(), false);
        m->gameObject()->SetActive(false);
        return m;
    }

    T* Request() override {
        // The base pops a live spare or falls back to the virtual Create() above, which returns an
        // inactive member, so both cases need activating. The member stays under the pool root
        // until the caller moves it.
        T* m = PoolSO<T>::Request();
        if (m) m->gameObject()->SetActive(true);
        return m;
    }

    void Return(T* member) override {
        // Tested before the member is touched, so a null is never dereferenced.
        if (!member || this->IsSpare(member)) {
            PoolSO<T>::Return(member);  // warns about a member that is already spare
            return;
        }
        member->transform()->SetParent(PoolRoot(), false);
        member->gameObject()->SetActive(false);
        PoolSO<T>::Return(member);
    }

    void OnDisable() override {
        PoolSO<T>::OnDisable();
        if (_poolRoot) engine::Destroy(_poolRoot->gameObject());
        // With the slot empty, the next use of the pool builds a new root.
        _poolRoot.Reset();
    }

private:
    engine::Ref<engine::Transform> _poolRoot;
    engine::Ref<engine::Transform> _parent;
};

}  // namespace Stagor::Pool
