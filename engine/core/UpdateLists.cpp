/*
 * Keeps one call list per update kind plus a queue of pending Starts. Each behaviour stores its
 * index in every list in _slot, negative when absent, which makes removal a direct lookup. Removal
 * only nulls the entry, so callbacks can remove behaviours while Run is looping; Compact moves
 * entries and must run outside that loop.
 */
#include "engine/core/UpdateLists.h"

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"

namespace engine {

void UpdateLists::Add(Behaviour* b) {
    bool skip[3] = {b->_noUpdate, b->_noLateUpdate, b->_noFixedUpdate};
    for (int k = 0; k < 3; ++k) {
        // Adding twice is harmless to the order: a behaviour that already has a slot keeps it.
        if (skip[k] || b->_slot[k] >= 0) continue;
        b->_slot[k] = static_cast<int>(_lists[k].size());
        _lists[k].push_back(b);
    }
}

void UpdateLists::RemoveFrom(Kind k, Behaviour* b) {
    int s = b->_slot[k];
    if (s < 0) return;
    _lists[k][static_cast<size_t>(s)] = nullptr;
    b->_slot[k] = -1;
    ++_holes[k];
}

void UpdateLists::Remove(Behaviour* b) {
    for (int k = 0; k < 3; ++k) RemoveFrom(static_cast<Kind>(k), b);
}

void UpdateLists::Forget(Behaviour* b) {
    Remove(b);
    for (auto& s : _starts)
        if (s == b) s = nullptr;
}

void UpdateLists::Run(Kind k) {
    auto& list = _lists[k];
    const size_t n = list.size();  // behaviours enabled meanwhile start next frame
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        // A behaviour that has not started is passed over but keeps its place.
        if (!b || !b->_started) continue;
        try {
            switch (k) {
                case kUpdate:
                    b->Update();
                    // If the callback already removed the behaviour, its slot is negative and this
                    // does nothing.
                    if (b->_noUpdate) RemoveFrom(kUpdate, b);
                    break;
                case kLate:
                    b->LateUpdate();
                    if (b->_noLateUpdate) RemoveFrom(kLate, b);
                    break;
                case kFixed:
                    b->FixedUpdate();
                    if (b->_noFixedUpdate) RemoveFrom(kFixed, b);
                    break;
            }
        } catch (const std::exception& ex) {
            Debug::LogError(fmt::format("Exception in {}: {}", b->TypeName(), ex.what()));
        }
    }
}

void UpdateLists::Compact() {
    for (int k = 0; k < 3; ++k) {
        if (_holes[k] == 0) continue;
        auto& list = _lists[k];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[w] = list[r];
            // The stored slot must follow the move: [A, null, C] becomes [A, C] and C's slot goes
            // from 2 to 1.
            list[w]->_slot[k] = static_cast<int>(w);
            ++w;
        }
        list.resize(w);
        _holes[k] = 0;
    }
}

void UpdateLists::QueueStart(Behaviour* b) {
    b->_startPending = true;
    _starts.push_back(b);
}

void UpdateLists::RunStarts() {
    // The size is read again on each pass because a Start may queue more.
    for (size_t i = 0; i < _starts.size(); ++i) {
        Behaviour* b = _starts[i];
        if (!b) continue;
        // Entry and flag are cleared before RunStart, so the behaviour can be queued afresh.
        // Inactive ones are dropped here.
        _starts[i] = nullptr;
        b->_startPending = false;
        if (b->isActiveAndEnabled() && !b->_started) b->RunStart();
    }
    _starts.clear();
}

size_t UpdateLists::Count(Kind k) const { return _lists[k].size() - _holes[k]; }

}  // namespace engine
