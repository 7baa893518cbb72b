/*
 * Turns physics call-backs into text entries such as "TriggerEnter:Ball" in one log, in the order
 * they arrive. Collision call-backs go through Note or Note3D, which also keep the latest
 * collision; trigger call-backs write to the log directly. Count and Phases read the log without
 * changing it.
 */
#pragma once
// A behaviour that writes every contact and trigger call-back it receives into a log,
// shared by the 2D and 3D physics tests.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/physics3d/PhysicsModule.h"

namespace physics_test {

class ContactRecorder : public engine::Behaviour {
public:
    std::vector<std::string> log;
    // When on, each fixed step adds "Fixed", which shows the step a contact fell in but also
    // splits runs of stays, so Phases no longer merges them.
    bool logFixedUpdate = false;
    // Enter, stay and exit all overwrite this, so after a separation it holds the exit's data.
    engine::Collision2D last2D;

    void FixedUpdate() override {
        if (logFixedUpdate) log.push_back("Fixed");
    }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Note("CollisionEnter2D", c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Note("CollisionStay2D", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("CollisionExit2D", c); }
    void OnTriggerEnter2D(engine::Collider2D* o) override { log.push_back("TriggerEnter2D:" + o->gameObject()->name()); }
    void OnTriggerStay2D(engine::Collider2D* o) override { log.push_back("TriggerStay2D:" + o->gameObject()->name()); }
    void OnTriggerExit2D(engine::Collider2D* o) override { log.push_back("TriggerExit2D:" + o->gameObject()->name()); }

    engine::Collision last3D;
    void OnCollisionEnter(const engine::Collision& c) override { Note3D("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Note3D("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Note3D("CollisionExit", c); }
    void OnTriggerEnter(engine::Collider* o) override { log.push_back("TriggerEnter:" + o->gameObject()->name()); }
    void OnTriggerStay(engine::Collider* o) override { log.push_back("TriggerStay:" + o->gameObject()->name()); }
    void OnTriggerExit(engine::Collider* o) override { log.push_back("TriggerExit:" + o->gameObject()->name()); }

    int Count(const std::string& entry) const {
        int n = 0;
        // The whole entry must match, object name included; each match adds 1.
        for (auto& e : log) n += e == entry;
        return n;
    }
    // The log without repeated stays, so sequences read "enter, stay, exit".
    std::vector<std::string> Phases() const {
        // Only neighbours are merged: A, B, B, A becomes A, B, A. Stays that alternate between two
        // objects therefore remain.
        std::vector<std::string> out;
        for (auto& e : log)
            if (out.empty() || out.back() != e) out.push_back(e);
        return out;
    }

private:
    void Note3D(const char* what, const engine::Collision& c) {
        // A collision without a game object is logged with "?" as its name.
        log.push_back(std::string(what) + ":" + (c.gameObject() ? c.gameObject()->name() : "?"));
        last3D = c;
    }
    void Note(const char* what, const engine::Collision2D& c) {
        log.push_back(std::string(what) + ":" + (c.gameObject() ? c.gameObject()->name() : "?"));
        last2D = c;
    }
};

}  // namespace physics_test
