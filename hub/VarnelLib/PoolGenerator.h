#pragma once
#include <stack>

#include "engine/assets/Asset.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Varnel {

// A pool of template copies as a data asset: items are made under a holder,
// handed out inactive (the caller activates them) and taken back deactivated;
// the last item returned is the first handed out again.
template <class T>
class PoolGenerator : public engine::Asset {
public:
    engine::Prefab prefab;  // the template; its root carries a T
    int initValue = 0;
    engine::Ref<engine::Transform> holder;

    virtual void Initialize(engine::Transform* h) {
        holder.Reset(h);
        Initialize();
    }
    virtual void Initialize() {
        available = {};
        for (int i = 0; i < initValue; ++i) SpawnNewItem();
    }
    virtual T* GetItem() {
        // Items destroyed with their scene are skipped.
        while (!available.empty() && !available.top()) available.pop();
        if (available.empty()) SpawnNewItem();
        while (!available.empty()) {
            engine::Ref<T> top = available.top();
            available.pop();
            if (top) return top.get();
        }
        return nullptr;
    }
    virtual void ReturnPool(T* item) {
        if (!item) return;
        item->gameObject()->SetActive(false);
        available.push(engine::Ref<T>(item));
    }
    size_t AvailableCount() const { return available.size(); }

protected:
    virtual T* SpawnNewItem() {
        if (!prefab.valid()) return nullptr;
        engine::GameObject* go = engine::Instantiate(prefab, holder.get());
        T* item = go ? go->GetComponent<T>() : nullptr;
        if (!item) return nullptr;
        ReturnPool(item);
        return item;
    }

    std::stack<engine::Ref<T>> available;
};

}  // namespace Varnel
