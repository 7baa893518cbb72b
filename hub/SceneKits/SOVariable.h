#pragma once
#include "engine/assets/Asset.h"
#include "engine/events/WiredEvent.h"

namespace Varnel {

// A value shared as a data asset by every component that references it. Every
// write is announced to the registered call-backs, also when the value is unchanged.
// Held in memory for the run; nothing is saved.
template <class T>
class SOVariable : public engine::Asset {
public:
    T _value{};
    engine::WiredEvent<T> evtValueChanged;

    T Value() const { return _value; }
    void set_Value(T value) {
        _value = value;
        evtValueChanged.Invoke(_value);
    }

    engine::HandlerKey RegisterValueChanged(std::function<void(T)> callback) {
        return evtValueChanged.AddListener(std::move(callback));
    }
    void UnregisterValueChanged(const engine::HandlerKey& key) { evtValueChanged.RemoveListener(key); }
    template <class O>
    void RegisterValueChanged(O* owner, void (O::*member)(T)) {
        evtValueChanged.AddListener(owner, member);
    }
    template <class O>
    void UnregisterValueChanged(O* owner, void (O::*member)(T)) {
        evtValueChanged.RemoveListener(owner, member);
    }
};

}  // namespace Varnel
