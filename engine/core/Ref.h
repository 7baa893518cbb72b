#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an engine object. It compares false once the object is
// destroyed, so no component keeps a dangling pointer across a destroy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        Reset(o.get());
    }

    void Reset(T* p = nullptr) {
        _ptr = p;
        if (p) {
            _life = static_cast<const Object*>(p)->life();
        } else {
            _life.reset();
        }
    }

    T* get() const { return (_life && _life->object) ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<ObjectLife> _life;
};

// True when the pointer is non-null and the object is still alive.
inline bool IsAlive(const Object* o) { return o && o->IsAlive(); }

}  // namespace engine
