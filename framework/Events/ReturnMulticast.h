#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/events/Multicast.h"

// An ordered multicast call-back list whose handlers return a value: a raise runs
// every handler in order and hands back the result of the last one run. Identity,
// duplicates, removal of the last occurrence and the snapshot on raise follow
// engine::Multicast.
template <class R, class... Args>
class ReturnMulticast {
public:
    using Fn = std::function<R(Args...)>;

    template <class T>
    void Add(T* owner, R (T::*member)(Args...)) {
        Push(engine::HandlerKey::Of(owner, member), [owner, member](Args... a) { return (owner->*member)(a...); });
    }
    template <class T>
    void Remove(T* owner, R (T::*member)(Args...)) {
        RemoveKey(engine::HandlerKey::Of(owner, member));
    }
    engine::HandlerKey Add(engine::HandlerKey key, Fn fn) {
        Push(key, std::move(fn));
        return key;
    }
    engine::HandlerKey Add(Fn fn) { return Add(engine::HandlerKey::Unique(), std::move(fn)); }
    void Remove(const engine::HandlerKey& key) { RemoveKey(key); }
    void Clear() { _list = std::make_shared<List>(); }

    size_t Count() const { return _list->size(); }
    bool Empty() const { return _list->empty(); }
    explicit operator bool() const { return !Empty(); }

    // Runs every handler; the result of the last one, or fallback when none is subscribed.
    R Invoke(R fallback, Args... args) const {
        std::shared_ptr<const List> snapshot = _list;
        R result = std::move(fallback);
        for (const auto& e : *snapshot) result = e.fn(args...);
        return result;
    }

private:
    struct Entry {
        engine::HandlerKey key;
        Fn fn;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<List> Mutable() {
        if (_list.use_count() > 1) _list = std::make_shared<List>(*_list);
        return _list;
    }
    void Push(engine::HandlerKey key, Fn fn) { Mutable()->push_back(Entry{std::move(key), std::move(fn)}); }
    void RemoveKey(const engine::HandlerKey& key) {
        for (size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i].key == key) {
                auto l = Mutable();
                l->erase(l->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<List> _list = std::make_shared<List>();
};
