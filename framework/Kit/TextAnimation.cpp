#include "framework/Kit/TextAnimation.h"

#include "engine/async/Awaitables.h"

engine::Routine TextAnimation::IE_Loop() {
    // Nothing to cycle through: an empty list would be indexed out of range.
    while (!_contents.empty()) {
        if (_id >= _contents.size()) _id = 0;
        if (_tmp) _tmp->text = _contents[_id];
        _id = (_id + 1) % _contents.size();
        co_await engine::WaitForSecondsRealtime(_timeInterval);
    }
}
