#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/Asset.h"

namespace engine {

// The data assets of one engine context: loaded resources (by path and type)
// and code-defined assets (by name and type). They live until the context ends.
class AssetRegistry {
public:
    template <class T>
    T* Find(const std::string& key) {
        auto it = _assets.find({std::type_index(typeid(T)), key});
        return it == _assets.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T* Add(const std::string& key, std::unique_ptr<T> a) {
        T* raw = a.get();
        _assets[{std::type_index(typeid(T)), key}] = std::move(a);
        return raw;
    }
    // The asset of type T under a name, created on first use.
    template <class T>
    T* GetOrCreate(const std::string& name) {
        if (T* a = Find<T>(name)) return a;
        auto a = std::make_unique<T>();
        a->set_name(name);
        return Add<T>(name, std::move(a));
    }
    void Clear() { _assets.clear(); }

private:
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> _assets;
};

// The current context's named asset of type T (created on first use).
template <class T>
T* GetAsset(const std::string& name);

}  // namespace engine

#include "engine/core/Engine.h"

namespace engine {
template <class T>
T* GetAsset(const std::string& name) {
    return Engine::Current().assets().GetOrCreate<T>(name);
}
}  // namespace engine
