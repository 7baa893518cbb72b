#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Identity of one handler: (owner, member function) or an explicit key.
struct HandlerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> member{};
    std::string name;  // explicit keys may be named

    bool operator==(const HandlerKey& o) const {
        return owner == o.owner && member == o.member && name == o.name;
    }
    bool empty() const {
        static const std::array<unsigned char, 16> zero{};
        return owner == nullptr && member == zero && name.empty();
    }

    template <class T, class M>
    static HandlerKey Of(const T* owner, M member) {
        static_assert(sizeof(M) <= 16, "member pointer too large");
        HandlerKey k;
        k.owner = owner;
        std::memcpy(k.member.data(), &member, sizeof(M));
        return k;
    }
    static HandlerKey Named(const void* owner, std::string name) {
        HandlerKey k;
        k.owner = owner;
        k.name = std::move(name);
        return k;
    }
    static HandlerKey Unique();
};

// An ordered multicast call-back list.
//  - handlers run in the order they were added; the same handler added twice runs twice;
//  - Remove takes out the last occurrence of the handler;
//  - a raise runs the list as it was when the raise began (adds/removes during a raise
//    take effect for the next raise), and raises may nest.
template <class... Args>
class Multicast {
public:
    using Fn = std::function<void(Args...)>;

    // Adds a member function of an owner; identity is (owner, member).
    template <class T>
    void Add(T* owner, void (T::*member)(Args...)) {
        Push(HandlerKey::Of(owner, member), [owner, member](Args... a) { (owner->*member)(a...); });
    }
    template <class T>
    void Remove(T* owner, void (T::*member)(Args...)) {
        RemoveKey(HandlerKey::Of(owner, member));
    }
    // Adds a call-back with an explicit key; returns the key for Remove.
    HandlerKey Add(HandlerKey key, Fn fn) {
        Push(key, std::move(fn));
        return key;
    }
    // Adds an anonymous call-back; the returned key removes it.
    HandlerKey Add(Fn fn) { return Add(HandlerKey::Unique(), std::move(fn)); }
    void Remove(const HandlerKey& key) { RemoveKey(key); }

    // Removes every handler whose owner is the given object.
    void RemoveOwner(const void* owner) {
        auto next = Mutable();
        std::erase_if(*next, [owner](const Entry& e) { return e.key.owner == owner; });
    }
    void Clear() { _list = std::make_shared<List>(); }
    bool Contains(const HandlerKey& key) const {
        for (auto& e : *_list)
            if (e.key == key) return true;
        return false;
    }
    template <class T>
    bool Contains(T* owner, void (T::*member)(Args...)) const {
        return Contains(HandlerKey::Of(owner, member));
    }
    size_t Count() const { return _list->size(); }
    bool Empty() const { return _list->empty(); }
    explicit operator bool() const { return !Empty(); }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = _list;  // the list as it is now
        for (const auto& e : *snapshot) e.fn(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        HandlerKey key;
        Fn fn;
    };
    using List = std::vector<Entry>;

    // Copy-on-write: a raise in progress keeps its own snapshot.
    std::shared_ptr<List> Mutable() {
        if (_list.use_count() > 1) _list = std::make_shared<List>(*_list);
        return _list;
    }
    void Push(HandlerKey key, Fn fn) { Mutable()->push_back(Entry{std::move(key), std::move(fn)}); }
    void RemoveKey(const HandlerKey& key) {
        auto& l = *_list;
        for (size_t i = l.size(); i-- > 0;) {
            if (l[i].key == key) {
                Mutable()->erase(_list->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<List> _list = std::make_shared<List>();
};

}  // namespace engine
