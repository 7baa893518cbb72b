/*
 * Builds a timeline of tweens and call-backs and plays it by position. The building methods store
 * each entry with its absolute start time and grow the total duration; the base class then drives
 * ApplyAt, which moves the children with GotoElapsed rather than Step. A child's length and delay
 * are read when it is added, so both have to be set before that.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

void Sequence::Adopt(const TweenPtr& t) {
    t->_inSequence = true;
    t->Pause();
}

std::shared_ptr<Sequence> Sequence::Append(TweenPtr t) {
    if (!t) return Self();
    Adopt(t);
    // Start of this entry before its delay, kept so that a following Join lines up with it.
    // Appending a 1 s and then a 2 s tween leaves 1 here, and a joined tween starts at 1.
    _lastAppendAt = _duration;
    float len = t->Duration(true) + t->Delay();
    _items.push_back(Item{t, _duration + t->Delay(), {}});
    _duration += len;
    return Self();
}

std::shared_ptr<Sequence> Sequence::Join(TweenPtr t) {
    if (!t) return Self();
    Adopt(t);
    _items.push_back(Item{t, _lastAppendAt + t->Delay(), {}});
    _duration = std::max(_duration, _lastAppendAt + t->Delay() + t->Duration(true));
    return Self();
}

std::shared_ptr<Sequence> Sequence::Insert(float at, TweenPtr t) {
    if (!t) return Self();
    Adopt(t);
    _items.push_back(Item{t, at + t->Delay(), {}});
    _duration = std::max(_duration, at + t->Delay() + t->Duration(true));
    return Self();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float s) {
    _duration += std::max(0.0f, s);
    return Self();
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float s) {
    s = std::max(0.0f, s);
    for (auto& it : _items) it.at += s;
    _lastAppendAt += s;
    _duration += s;
    return Self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> fn) {
    _items.push_back(Item{nullptr, _duration, std::move(fn)});
    return Self();
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float at, std::function<void()> fn) {
    _items.push_back(Item{nullptr, at, std::move(fn)});
    _duration = std::max(_duration, at);
    return Self();
}

void Sequence::ApplyAt(float position, int loop) {
    float p = position;
    if (_loopType == LoopType::Yoyo && (loop % 2) == 1) p = _duration - p;
    if (_duration > 0 && _ease != Ease::Linear) p = EvaluateEase(_ease, p / _duration, _overshoot) * _duration;
    bool newLoop = loop != _lastLoop;
    // -1 lies before any entry at 0 or later, so a new loop can fire call-backs placed at its very
    // start.
    float last = newLoop ? -1.0f : _lastPosition;
    _lastLoop = loop;
    _lastPosition = p;
    // Copy: call-backs may append to the sequence.
    auto items = _items;
    for (auto& it : items) {
        if (it.tween) {
            Tween& t = *it.tween;
            if (!t.IsActive()) continue;
            if (!t.TargetAlive()) continue;
            if (p >= it.at) {
                t.GotoElapsed(std::min(p - it.at, t.Duration(true)), true);
            } else if (t._started) {
                // The position moved back before this child, so it returns to its start value
                // without firing its call-backs.
                t.GotoElapsed(0, false);
            }
        } else if (it.callback) {
            // The range excludes last and includes p: with positions 0.9, 1.0 and 1.1, a call-back
            // at 1.0 fires once.
            bool crossed = (it.at > last && it.at <= p) || (it.at == 0 && last < 0 && p >= 0);
            if (crossed) {
                try {
                    it.callback();
                } catch (const std::exception& ex) {
                    Debug::LogError(std::string("Exception in sequence call-back: ") + ex.what());
                }
            }
        }
        // A call-back may have killed the sequence; the remaining entries are then left alone.
        if (!IsActive()) return;
    }
}

void Sequence::OnKilled() {
    for (auto& it : _items)
        if (it.tween) it.tween->Kill(false);
}

}  // namespace engine
