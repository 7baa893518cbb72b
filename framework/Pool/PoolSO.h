#pragma once
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "framework/Factory/IFactory.h"
#include "framework/Pool/IPool.h"

namespace Stagor::Pool {

// A pool as a data asset: spare members on a stack, new ones from the factory when
// the stack is empty. A member that is already spare is never stacked twice.
template <class T>
class PoolSO : public engine::Asset, public IPool<T> {
public:
    // Spare members; the last one returned is handed out next.
    std::vector<engine::Ref<T>> Available;

    bool HasBeenPrewarmed() const { return _hasBeenPrewarmed; }

    virtual Stagor::Factory::IFactory<T>* Factory() const = 0;
    virtual void SetFactory(Stagor::Factory::IFactory<T>* factory) = 0;

    virtual T* Create() {
        auto* f = Factory();
        return f ? f->Create() : nullptr;
    }

    void Prewarm(int num) override {
        if (_hasBeenPrewarmed) {
            engine::Debug::LogWarning(fmt::format("Pool {} has already been prewarmed.", name()));
            return;
        }
        for (int i = 0; i < num; ++i)
            if (T* m = Create()) Available.emplace_back(m);
        _hasBeenPrewarmed = true;
    }

    T* Request() override {
        // Members destroyed with their scene are skipped.
        while (!Available.empty()) {
            engine::Ref<T> m = Available.back();
            Available.pop_back();
            if (m) return m.get();
        }
        return Create();
    }

    std::vector<T*> Request(int num) {
        std::vector<T*> out;
        for (int i = 0; i < num; ++i) out.push_back(Request());
        return out;
    }

    void Return(T* member) override {
        if (!member) return;
        if (IsSpare(member)) {
            engine::Debug::LogWarning(
                fmt::format("Pool {} was given back a member that is already spare; ignored.", name()));
            return;
        }
        Available.emplace_back(member);
    }

    void Return(const std::vector<T*>& members) {
        for (T* m : members) Return(m);
    }

    bool IsSpare(const T* member) const {
        return std::any_of(Available.begin(), Available.end(), [member](const engine::Ref<T>& r) { return r.get() == member; });
    }
    // The number of live spare members.
    size_t CountSpare() const {
        return static_cast<size_t>(std::count_if(Available.begin(), Available.end(), [](const engine::Ref<T>& r) { return static_cast<bool>(r); }));
    }

    // When the pool asset is unloaded: forget the spare members.
    virtual void OnDisable() {
        Available.clear();
        _hasBeenPrewarmed = false;
    }

private:
    bool _hasBeenPrewarmed = false;
};

}  // namespace Stagor::Pool
