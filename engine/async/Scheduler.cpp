/*
 * Drives coroutines and delayed calls through the phases of a frame. Start runs a routine up to
 * its first suspension; the promise leaves a wait condition in the routine's record, and RunPhase
 * resumes the innermost frame once Ready accepts that condition. A task that waits on a condition
 * takes a shorter path, as a one-time waiter holding its bare handle. Entries that end are only
 * marked dead, and Sweep removes them as the phase closes, so indexes and record pointers hold
 * while resumed code adds or stops work.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

double AsyncGameTime() {
    Engine* e = Engine::TryCurrent();
    return e ? e->time().time : 0.0;
}
double AsyncRealTime() {
    Engine* e = Engine::TryCurrent();
    return e ? e->time().unscaledTime : 0.0;
}

// Rethrows the stored exception, because an exception_ptr gives no other standard access to its
// type and message.
void LogUnobservedTaskError(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("Unobserved task exception: ") + ex.what());
    } catch (...) {
        Debug::LogError("Unobserved task exception");
    }
}

void RegisterTaskWaiter(std::coroutine_handle<> h, WaitCondition wait) {
    Engine::Current().scheduler().AddWaiter(h, std::move(wait));
}

// --- Routine promise ---

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A finished child leaves the stack and control passes straight to its parent, within the same
    // resume. After a failure the parent is not continued: the record is marked done, control
    // returns to Resume, and the whole routine is killed there. An exception in a nested routine
    // therefore never reaches a catch block in its parent.
    auto& p = h.promise();
    RoutineRecord* rec = p.record;
    if (p.parent) {
        if (rec && !rec->stack.empty()) rec->stack.pop_back();
        if (!rec || !rec->failed) return p.parent;
    }
    if (rec) rec->done = true;
    return std::noop_coroutine();
}

// Cancellation ends the routine like other exceptions but writes no log line. The failed flag must
// be set here, before the final suspend point reads it.
void Routine::promise_type::unhandled_exception() {
    if (record) record->failed = true;
    try {
        throw;
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("Exception in routine: ") + ex.what());
    } catch (...) {
        Debug::LogError("Exception in routine");
    }
}

// The handle can be ignored because the record's stack already tells which frame to resume.
void Routine::promise_type::SetWait(WaitCondition wait, std::coroutine_handle<>) {
    if (record) Engine::Current().scheduler().SetRoutineWait(record, std::move(wait));
}

// Hands the parent's record to the child, so that waits set inside the child land on the same
// routine. Returning the child's handle starts it at once, without waiting for a phase.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto& pp = parent.promise();
    _h.promise().record = pp.record;
    _h.promise().parent = parent;
    if (pp.record) pp.record->stack.push_back(_h);
    return _h;
}

// --- Scheduler ---

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() { Clear(); }

// The root handle is released from the Routine, so from here on the record owns the frame and Kill
// destroys it. The body runs before Start returns, which means the returned handle may name a
// routine that has already ended.
Coroutine Scheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return Coroutine();
    auto rec = std::make_unique<RoutineRecord>();
    RoutineRecord* r = rec.get();
    r->id = _nextId++;
    r->owner = owner;
    r->ownerLife = owner ? owner->life() : nullptr;
    r->root = routine.release();
    r->root.promise().record = r;
    r->stack.push_back(r->root);
    _routines.push_back(std::move(rec));
    uint64_t id = r->id;
    Resume(r);
    return Coroutine(id);
}

// Stamps the wait with the current frame and phase serial; Ready compares both, to keep a wait
// from being met in the very step that set it.
void Scheduler::SetRoutineWait(RoutineRecord* rec, WaitCondition wait) {
    rec->wait = std::move(wait);
    Engine* e = Engine::TryCurrent();
    rec->setFrame = e ? e->time().frameCount : 0;
    rec->setSerial = _serial;
}

void Scheduler::AddWaiter(std::coroutine_handle<> h, WaitCondition wait) {
    Engine* e = Engine::TryCurrent();
    _waiters.push_back(Waiter{h, std::move(wait), e ? e->time().frameCount : 0, _serial});
}

void Scheduler::Resume(RoutineRecord* rec) {
    rec->running = true;
    // Resets the wait to None, which Ready never accepts, so a condition already met cannot resume
    // the routine twice. Code that suspends again sets a new one.
    rec->wait = WaitCondition{};
    rec->wait.kind = WaitCondition::Kind::None;
    std::coroutine_handle<> h = rec->stack.back();
    h.resume();
    rec->running = false;
    // A stop asked for while the body ran could not be carried out then; it is now, with the frame
    // suspended.
    if (rec->done || rec->stopRequested || rec->failed) Kill(rec);
}

// A running frame cannot be destroyed under its own feet, so the request is noted and Resume
// finishes the job. Setting dead before the destroy makes a second Kill from a destructor in the
// frame return at once. Only the root is destroyed here, since a nested frame belongs to the
// Routine object being awaited.
void Scheduler::Kill(RoutineRecord* rec) {
    if (rec->dead) return;
    if (rec->running) {
        rec->stopRequested = true;
        return;
    }
    rec->dead = true;
    if (rec->root) {
        auto root = rec->root;
        rec->root = {};
        root.destroy();
    }
}

void Scheduler::Stop(const Coroutine& c) {
    // Ids start at 1, so an empty handle (id 0) matches nothing, nor does one whose record was
    // swept.
    for (auto& r : _routines)
        if (r->id == c.id()) Kill(r.get());
}

void Scheduler::StopAll(Behaviour* owner) {
    // Reads the size anew on each pass, because destroying a frame runs destructors that may start
    // routines and reallocate the vector.
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineRecord* r = _routines[i].get();
        if (r->owner == owner) Kill(r);
    }
}

size_t Scheduler::RoutineCount(const Behaviour* owner) const {
    size_t n = 0;
    // A routine that has asked to stop itself is no longer counted, although its body is still
    // running.
    for (auto& r : _routines)
        if (r->owner == owner && !r->dead && !r->stopRequested) ++n;
    return n;
}

bool Scheduler::Ready(const WaitCondition& w, int setFrame, uint64_t setSerial, Phase phase) const {
    Engine& e = Engine::Current();
    int frame = e.time().frameCount;
    // Cancellation overrides the kind of wait: the coroutine is resumed early, in Update or in a
    // phase later than the one that set the wait.
    if (w.token.IsCancellationRequested()) return phase == Phase::Update || setSerial < _serial;
    switch (w.kind) {
        // A wait set in frame 10 is refused for the rest of that frame and can be met from the
        // Update of frame 11.
        case WaitCondition::Kind::NextFrame: return phase == Phase::Update && frame > setFrame;
        case WaitCondition::Kind::Seconds:
            // The small tolerance lets a time that falls short of the target by rounding alone
            // still count as reached.
            return phase == Phase::Update && frame > setFrame && e.time().time + 1e-9 >= w.until;
        case WaitCondition::Kind::RealSeconds:
            return phase == Phase::Update && frame > setFrame && e.time().unscaledTime + 1e-9 >= w.until;
        case WaitCondition::Kind::Until:
            return phase == Phase::Update && frame > setFrame && (!w.predicate || w.predicate());
        case WaitCondition::Kind::While:
            return phase == Phase::Update && frame > setFrame && (!w.predicate || !w.predicate());
        // With setSerial 7, a wait set during phase run 7 needs a serial of 8 or more. A routine
        // that awaits the end of frame inside that phase thus waits for the next one instead of
        // looping.
        case WaitCondition::Kind::EndOfFrame: return phase == Phase::EndOfFrame && setSerial < _serial;
        case WaitCondition::Kind::FixedUpdate: return phase == Phase::FixedUpdate && setSerial < _serial;
        case WaitCondition::Kind::Child:
        case WaitCondition::Kind::None: return false;
    }
    return false;
}

void Scheduler::RunPhase(Phase phase) {
    ++_serial;
    // Routines.
    const size_t nr = _routines.size();
    // The count is taken beforehand, so routines started during this pass are first tested in a
    // later phase.
    for (size_t i = 0; i < nr; ++i) {
        RoutineRecord* r = _routines[i].get();
        if (r->dead || r->running) continue;
        // The raw owner pointer may outlive its object, so the shared life record is asked
        // instead.
        if (r->owner && (!r->ownerLife || !r->ownerLife->object)) {
            Kill(r);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(r->wait, r->setFrame, r->setSerial, phase);
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("Exception in a routine's wait condition: ") + ex.what());
            Kill(r);
            continue;
        }
        if (ready) Resume(r);
    }
    // Free-standing tasks.
    const size_t nw = _waiters.size();
    for (size_t i = 0; i < nw; ++i) {
        if (_waiters[i].dead) continue;
        bool ready = false;
        try {
            ready = Ready(_waiters[i].wait, _waiters[i].setFrame, _waiters[i].setSerial, phase);
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("Exception in a task's wait condition: ") + ex.what());
            ready = true;
        }
        if (!ready) continue;
        // Marked dead and copied out before the resume: the task may add waiters, which can
        // reallocate the vector, and its handle must not be resumed again.
        _waiters[i].dead = true;
        std::coroutine_handle<> h = _waiters[i].h;
        h.resume();
    }
    // Named timed calls (game time).
    if (phase == Phase::Update) {
        double now = Engine::Current().time().time;
        const size_t ni = _invokes.size();
        for (size_t i = 0; i < ni; ++i) {
            Invocation& inv = _invokes[i];
            if (inv.dead) continue;
            if (!inv.life || !inv.life->object) {
                inv.dead = true;
                continue;
            }
            if (now + 1e-9 < inv.at) continue;
            // The function is copied and the entry updated before the call, because the call may
            // add invocations and leave inv dangling. It also lets a repeating call cancel itself.
            auto fn = inv.fn;
            if (inv.rate > 0) {
                // Steps from the due time, not from now, so delays do not add up. Due at 1.0 with
                // rate 0.5 and called at 1.2, it is next due at 1.5. At most one call is made per
                // Update, even when several are overdue.
                inv.at += inv.rate;
            } else {
                inv.dead = true;
            }
            try {
                fn();
            } catch (const std::exception& ex) {
                Debug::LogError(std::string("Exception in an invoked call: ") + ex.what());
            }
        }
    }
    Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(_routines, [](const std::unique_ptr<RoutineRecord>& r) { return r->dead; });
    std::erase_if(_waiters, [](const Waiter& w) { return w.dead; });
    std::erase_if(_invokes, [](const Invocation& i) { return i.dead; });
}

void Scheduler::AddInvoke(Behaviour* owner, const std::string& name, float delay, float rate,
                          std::function<void()> fn) {
    Engine& e = Engine::Current();
    // A negative delay counts as zero, and a rate of zero or less means a single call.
    _invokes.push_back(
        Invocation{owner, owner->life(), name, e.time().time + std::max(0.0f, delay), rate, std::move(fn)});
}

void Scheduler::CancelInvokes(const Behaviour* owner, const std::string* name) {
    // A null name matches all of the owner's calls. Entries are only marked, so this can be used
    // from inside an invoked call.
    for (auto& inv : _invokes)
        if (inv.owner == owner && (!name || inv.name == *name)) inv.dead = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner, const std::string* name) const {
    for (auto& inv : _invokes)
        if (!inv.dead && inv.owner == owner && (!name || inv.name == *name)) return true;
    return false;
}

void Scheduler::Clear() {
    if (_clearing) return;
    _clearing = true;
    for (auto& r : _routines) {
        r->running = false;
        Kill(r.get());
    }
    _routines.clear();
    // Moved out first, so that destructors run by the destroyed frames do not alter the list being
    // walked.
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto& w : waiters)
        if (!w.dead) w.h.destroy();
    _invokes.clear();
    _clearing = false;
}

}  // namespace engine
