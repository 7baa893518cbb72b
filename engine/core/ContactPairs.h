#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ContactPiece.h"
#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Ref.h"

namespace engine {

// The contact book of a physics world: which collider pairs touch, which of
// them had their enter call-back, and the enter / stay / exit events still to
// go out after FixedUpdate. The 2D and 3D worlds find what touches in their own
// way (G is their ContactPiece, V their vector) and share the rest.
template <class C, class V, class G = ContactPiece<C, V>>
class ContactPairs {
public:
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        Ref<C> a, b;
        uint64_t serial;  // the pair this event belongs to (0 for an ended one)
        V relVel;         // b's velocity minus a's
        G contacts;       // empty for exits and triggers
    };
    // A world's call-backs, by phase.
    template <class Collision>
    struct Calls {
        void (Behaviour::*trigger[3])(C*);
        const char* triggerNames[3];
        void (Behaviour::*collision[3])(const Collision&);
        const char* collisionNames[3];
    };

    // How many pairs are in the book.
    size_t size() const { return _pairs.size(); }

    // Folds this step's pieces into one per pair and queues the events: exits
    // for pairs that stopped touching, enters for new ones, stays for the rest;
    // a pair whose trigger flag changed ends and begins again. listens(c): can
    // anyone hear the collider; relVel(a, b, g): b's velocity minus a's (g is
    // null for an exit).
    template <class Listens, class RelVel>
    void Update(std::vector<G> found, Listens&& listens, RelVel&& relVel) {
        auto keyOf = [](const G& g) { return KeyOf(g.a, g.b); };
        std::stable_sort(found.begin(), found.end(), [&](const G& x, const G& y) { return keyOf(x) < keyOf(y); });
        std::vector<G> now;
        now.reserve(found.size());
        for (auto& g : found) {
            if (!now.empty() && keyOf(now.back()) == keyOf(g)) now.back().Absorb(g);
            else now.push_back(std::move(g));
        }
        auto findNow = [&](const Key& k) -> const G* {
            auto it = std::lower_bound(now.begin(), now.end(), k, [&](const G& g, const Key& key) { return keyOf(g) < key; });
            return it != now.end() && keyOf(*it) == k ? &*it : nullptr;
        };
        auto queue = [&](Phase ph, bool trigger, C* a, C* b, uint64_t serial, const G* g) {
            if (!listens(a) && !listens(b)) {
                // Nobody hears it: only the pair's state moves on.
                if (ph == Phase::Enter) _pairs[KeyOf(a, b)].entered = true;
                return;
            }
            Event e{ph, trigger, a, b, serial, relVel(a, b, g), {}};
            if (g && ph != Phase::Exit && !trigger) e.contacts = *g;
            _pending.push_back(std::move(e));
        };

        for (auto it = _pairs.begin(); it != _pairs.end();) {
            Pair& p = it->second;
            if (!p.a || !p.b) {
                it = _pairs.erase(it);
                continue;
            }
            const G* match = findNow(it->first);
            if (!match) {
                if (p.entered) queue(Phase::Exit, p.trigger, p.a, p.b, 0, nullptr);
                it = _pairs.erase(it);
                continue;
            }
            if (match->trigger != p.trigger) {
                // The trigger flag changed: the old kind of contact ends, the new one begins.
                if (p.entered) queue(Phase::Exit, p.trigger, p.a, p.b, 0, nullptr);
                p.trigger = match->trigger;
                p.serial = _nextSerial++;
                p.entered = false;
                queue(Phase::Enter, p.trigger, p.a, p.b, p.serial, match);
            } else {
                queue(p.entered ? Phase::Stay : Phase::Enter, p.trigger, p.a, p.b, p.serial, match);
            }
            ++it;
        }
        for (auto& g : now) {
            Key key = keyOf(g);
            if (_pairs.count(key)) continue;
            Pair p;
            p.a = g.a;
            p.b = g.b;
            p.trigger = g.trigger;
            p.serial = _nextSerial++;
            _pairs.emplace(key, p);
            queue(Phase::Enter, g.trigger, g.a, g.b, p.serial, &g);
        }
    }

    // Ends every pair the collider is part of and returns the exits to deliver
    // now, while it is still alive for the other side to look at: those already
    // queued and those owed by entered pairs. restVel(a, b): b's velocity minus a's.
    template <class RestVel>
    std::vector<Event> EndPairsOf(const C* c, RestVel&& restVel) {
        std::vector<Event> exits;
        for (auto& e : _pending)
            if (e.phase == Phase::Exit && (e.a.get() == c || e.b.get() == c)) {
                exits.push_back(e);
                e.a = nullptr;
                e.b = nullptr;
            }
        for (auto it = _pairs.begin(); it != _pairs.end();) {
            Pair& p = it->second;
            if (p.a.get() == c || p.b.get() == c) {
                if (p.entered && p.a && p.b) exits.push_back(Event{Phase::Exit, p.trigger, p.a, p.b, 0, restVel(p.a, p.b), {}});
                it = _pairs.erase(it);
            } else {
                ++it;
            }
        }
        return exits;
    }

    // Delivers the queued events; send(own, other, event, ownIsA) calls one side.
    template <class Send>
    void DeliverPending(Send&& send) {
        std::vector<Event> events;
        events.swap(_pending);
        for (auto& e : events) Deliver(e, send);
    }

    // Delivers one event to side a, then side b, unless its pair ended meanwhile
    // (or a call-back on side a destroyed either collider).
    template <class Send>
    void Deliver(const Event& e, Send&& send) {
        C* a = e.a.get();
        C* b = e.b.get();
        if (!a || !b) return;
        if (e.phase != Phase::Exit) {
            auto it = _pairs.find(KeyOf(a, b));
            if (it == _pairs.end() || it->second.serial != e.serial) return;  // ended meanwhile
            it->second.entered = true;
        }
        send(a, b, e, true);
        if (!e.a || !e.b) return;
        send(b, a, e, false);
    }

    // Calls one side: every behaviour on the collider's object and on its body's
    // object that is awake and active. make() builds the collision it is told
    // of (solid contacts only).
    template <class Collision, class MakeCollision>
    static void SendToSide(GameObject* go, GameObject* bodyObject, const Event& e, C* other,
                           const Calls<Collision>& calls, MakeCollision&& make) {
        std::vector<Ref<Behaviour>> receivers;
        auto collect = [&](GameObject* g) {
            if (!g || !g->activeInHierarchy()) return;
            for (auto& comp : g->components())
                if (comp->IsBehaviour() && comp->IsAlive()) receivers.emplace_back(static_cast<Behaviour*>(comp.get()));
        };
        collect(go);
        if (bodyObject && bodyObject != go) collect(bodyObject);
        if (receivers.empty()) return;
        Collision col;
        if (!e.trigger) col = make();
        Ref<C> otherRef(other);
        const int phase = static_cast<int>(e.phase);
        for (auto& r : receivers) {
            Behaviour* b = r.get();
            if (!b || !b->awoken() || !b->gameObject()->activeInHierarchy()) continue;
            if (e.trigger) {
                C* o = otherRef.get();
                if (!o) return;
                GuardedCall(b, calls.triggerNames[phase], [&] { (b->*calls.trigger[phase])(o); });
            } else {
                GuardedCall(b, calls.collisionNames[phase], [&] { (b->*calls.collision[phase])(col); });
            }
        }
    }

    // Whether a behaviour other than the physics parts themselves (Parts...)
    // sits on the collider's object or its body's, cached in (key, listens) by
    // the number of components on both.
    template <class... Parts>
    static bool Listens(GameObject* go, GameObject* bodyObject, size_t& key, bool& listens) {
        GameObject* rbo = bodyObject != go ? bodyObject : nullptr;
        size_t now = go->components().size() + (rbo ? rbo->components().size() << 20 : 0);
        if (now == key) return listens;
        key = now;
        listens = false;
        for (GameObject* g : {go, rbo}) {
            if (!g) continue;
            for (auto& comp : g->components())
                if (comp->IsBehaviour() && !(dynamic_cast<const Parts*>(comp.get()) || ...)) listens = true;
        }
        return listens;
    }

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<C> a, b;  // a has the lower instance id
        bool trigger = false;
        bool entered = false;  // its enter call-back went out
        uint64_t serial = 0;
    };
    static Key KeyOf(const C* a, const C* b) { return Key(a->GetInstanceID(), b->GetInstanceID()); }

    std::map<Key, Pair> _pairs;
    std::vector<Event> _pending;
    uint64_t _nextSerial = 1;
};

}  // namespace engine
