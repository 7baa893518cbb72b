#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// Linear blend used by tweeners; specialised where plain arithmetic does not fit.
template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

// Tweens one value through a getter and a setter.
template <class T>
class Tweener : public Tween {
public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {
        _duration = duration > 0 ? duration : 0;
    }

    // Starts from the given value (or the end value, swapped) instead of the current one.
    std::shared_ptr<Tweener<T>> From(T from) {
        _hasFrom = true;
        _from = from;
        return std::static_pointer_cast<Tweener<T>>(shared_from_this());
    }
    std::shared_ptr<Tweener<T>> SetRelative(bool relative = true) {
        _relative = relative;
        return std::static_pointer_cast<Tweener<T>>(shared_from_this());
    }
    // Changes the end value; restarts from the current value when asked.
    void ChangeEndValue(T end, bool snapStartValue = false) {
        _end = end;
        _endAbs = _relative ? _start + end : end;
        if (snapStartValue && _getter) _start = _getter();
    }
    const T& startValue() const { return _start; }
    const T& endValue() const { return _endAbs; }

protected:
    void Startup() override {
        _start = _hasFrom ? _from : (_getter ? _getter() : T{});
        _endAbs = _relative ? _start + _end : _end;
    }
    void ApplyAt(float position, int loop) override {
        float t = _duration > 0 ? position / _duration : 1.0f;
        if (_loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1.0f - t;
        float e = EvaluateEase(_ease, t, _overshoot);
        T from = _start, to = _endAbs;
        if (_loopType == LoopType::Incremental && loop > 0) {
            T diff = _endAbs - _start;
            for (int i = 0; i < loop; ++i) {
                from = from + diff;
                to = to + diff;
            }
        }
        if (_setter && TargetAlive()) _setter(TweenLerp(from, to, e));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end{}, _endAbs{}, _start{}, _from{};
    bool _hasFrom = false;
    bool _relative = false;
};

}  // namespace engine
