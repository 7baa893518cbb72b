/*
 * Holds posted functions under a mutex and runs the due ones on the thread that calls RunPending.
 * Every post ends in the unguarded PostDelayed, which stamps a due time and a sequence number.
 * After Shutdown new posts are dropped.
 */
#include "services/sdk/MainThreadQueue.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace sdk {

MainThreadQueue& MainThreadQueue::Get() { return engine::Engine::Current().GetSystem<MainThreadQueue>(); }

void MainThreadQueue::Post(std::function<void()> fn) { PostDelayed(0.0f, std::move(fn)); }

void MainThreadQueue::PostDelayed(float realSeconds, std::function<void()> fn) {
    if (!fn) return;
    double now = engine::Time::unscaledTimeAsDouble();
    std::lock_guard<std::mutex> lock(_mutex);
    if (_shutdown) return;
    // A negative delay counts as 0.
    _items.push_back(Item{now + std::max(0.0f, realSeconds), _seq++, std::move(fn)});
}

void MainThreadQueue::PostDelayed(float realSeconds, std::weak_ptr<void> guard, std::function<void()> fn) {
    if (!fn) return;
    PostDelayed(realSeconds, [guard = std::move(guard), fn = std::move(fn)] {
        // The guard is tested when the item runs, not when it is posted.
        if (!guard.expired()) fn();
    });
}

void MainThreadQueue::RunPending() {
    double now = engine::Time::unscaledTimeAsDouble();
    std::vector<Item> due;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Items still waiting move to the front and keep their order; the due ones from it onwards
        // are taken out.
        auto it = std::stable_partition(_items.begin(), _items.end(), [now](const Item& i) { return i.due > now; });
        due.assign(std::make_move_iterator(it), std::make_move_iterator(_items.end()));
        _items.erase(it, _items.end());
    }
    // Earliest due first, then posting order for equal times.
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // Runs without the lock, so a call-back may post again without a deadlock; its new item waits
    // for the next RunPending.
    for (auto& i : due) {
        try {
            i.fn();
        } catch (const std::exception& ex) {
            engine::Debug::LogError(std::string("SDK call-back failed: ") + ex.what());
        } catch (...) {
            engine::Debug::LogError("SDK call-back failed");
        }
    }
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _items.size();
}

void MainThreadQueue::Shutdown() {
    std::lock_guard<std::mutex> lock(_mutex);
    _shutdown = true;
    _items.clear();
}

}  // namespace sdk
