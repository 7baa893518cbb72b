/*
 * Declares a tween whose content is a timeline of entries with start times, replayed through the
 * overridden ApplyAt. The building methods return the sequence itself for chaining, which needs a
 * shared_ptr owner because Self relies on shared_from_this.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and call-backs, played as one tween.
class Sequence : public Tween {
public:
    // Linear keeps timeline position equal to elapsed time; the base default, OutQuad, would warp
    // the timing of the children.
    Sequence() { _ease = Ease::Linear; }

    std::shared_ptr<Sequence> Append(TweenPtr t);
    std::shared_ptr<Sequence> Join(TweenPtr t);
    std::shared_ptr<Sequence> Insert(float at, TweenPtr t);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(std::function<void()> fn);
    std::shared_ptr<Sequence> InsertCallback(float at, std::function<void()> fn);

protected:
    void ApplyAt(float position, int loop) override;
    void OnKilled() override;

private:
    // Holds either a tween or a call-back; a null tween marks the latter.
    struct Item {
        TweenPtr tween;
        float at = 0;
        std::function<void()> callback;
    };
    std::shared_ptr<Sequence> Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    void Adopt(const TweenPtr& t);

    std::vector<Item> _items;
    float _lastAppendAt = 0;
    float _lastPosition = -1;
    int _lastLoop = -1;
};

}  // namespace engine
