/*
 * Holds the routines, suspended tasks and delayed calls of one engine context and the bookkeeping
 * needed to advance them. Each entry carries its wait or due time and a dead flag; RunPhase tests
 * and runs entries, then drops the dead ones.
 */
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/WaitCondition.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;

// One started routine: its owner, its stack of nested frames and what it waits for.
struct RoutineRecord {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    // Tells whether the owner still exists, which the raw pointer cannot.
    std::shared_ptr<ObjectLife> ownerLife;
    // Outermost frame, owned by this record; Kill destroys it.
    Routine::Handle root;
    std::vector<std::coroutine_handle<>> stack;  // innermost last
    WaitCondition wait;
    // Frame count and phase serial at the moment the wait was set.
    int setFrame = 0;
    uint64_t setSerial = 0;
    // True while the body executes, when its frame must not be destroyed.
    bool running = false;
    bool done = false;
    // A stop that arrived while running; carried out once the body suspends.
    bool stopRequested = false;
    // An exception left one of the frames, which ends the whole stack.
    bool failed = false;
    // The frame is gone and the record awaits Sweep.
    bool dead = false;
};

// Runs the routines, tasks and named timed calls of one engine context.
class Scheduler {
public:
    enum class Phase { FixedUpdate, Update, EndOfFrame };

    Scheduler();
    ~Scheduler();

    Coroutine Start(Behaviour* owner, Routine routine);
    void Stop(const Coroutine& c);
    void StopAll(Behaviour* owner);
    size_t RoutineCount(const Behaviour* owner) const;

    void AddWaiter(std::coroutine_handle<> h, WaitCondition wait);
    void SetRoutineWait(RoutineRecord* rec, WaitCondition wait);

    void AddInvoke(Behaviour* owner, const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvokes(const Behaviour* owner, const std::string* name);
    bool IsInvoking(const Behaviour* owner, const std::string* name) const;

    void RunPhase(Phase phase);
    // Destroys every suspended frame (context shutdown).
    void Clear();

private:
    struct Waiter {
        std::coroutine_handle<> h;
        WaitCondition wait;
        int setFrame;
        uint64_t setSerial;
        bool dead = false;
    };
    struct Invocation {
        const Behaviour* owner;
        std::shared_ptr<ObjectLife> life;
        std::string name;
        // Game time at which the call is next due.
        double at;
        float rate;
        std::function<void()> fn;
        bool dead = false;
    };

    bool Ready(const WaitCondition& w, int setFrame, uint64_t setSerial, Phase phase) const;
    void Resume(RoutineRecord* rec);
    void Kill(RoutineRecord* rec);
    void Sweep();

    std::vector<std::unique_ptr<RoutineRecord>> _routines;
    std::vector<Waiter> _waiters;
    std::vector<Invocation> _invokes;
    // Zero is left out because Coroutine uses it for "no routine".
    uint64_t _nextId = 1;
    // Goes up by one with each RunPhase, so it tells phases of the same frame apart.
    uint64_t _serial = 1;
    bool _clearing = false;
};

}  // namespace engine
