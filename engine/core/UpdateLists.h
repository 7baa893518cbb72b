#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours that receive Update, LateUpdate and FixedUpdate, in the order
// they were enabled. Removal leaves a hole that is compacted at the end of frame.
class UpdateLists {
public:
    enum Kind { kUpdate = 0, kLate = 1, kFixed = 2 };

    void Add(Behaviour* b);
    void Remove(Behaviour* b);
    void RemoveFrom(Kind k, Behaviour* b);
    void Run(Kind k);
    void Compact();
    // Behaviours waiting for their first Start.
    void QueueStart(Behaviour* b);
    // Runs pending Starts (those queued while running run too).
    void RunStarts();
    void Forget(Behaviour* b);
    size_t Count(Kind k) const;

private:
    std::vector<Behaviour*> _lists[3];
    size_t _holes[3] = {0, 0, 0};
    std::vector<Behaviour*> _starts;
};

}  // namespace engine
