#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace sdk {

// Brings SDK call-backs onto the main thread: anything posted (from any thread)
// runs at the start of the next frame's update phase; delayed posts wait in
// real time, so they run while the game's time is frozen.
// Held by an object whose delayed call-backs must not outlive it.
class Lifeline {
public:
    std::weak_ptr<void> Watch() const { return _token; }

private:
    std::shared_ptr<int> _token = std::make_shared<int>(0);
};

class MainThreadQueue : public engine::EngineSystem {
public:
    static MainThreadQueue& Get();

    void Post(std::function<void()> fn);
    void PostDelayed(float realSeconds, std::function<void()> fn);
    // The same, skipped when the guard's owner is gone by then.
    void PostDelayed(float realSeconds, std::weak_ptr<void> guard, std::function<void()> fn);
    // Runs what is due now (called by the engine each frame; tests may call it).
    void RunPending();
    size_t PendingCount() const;

    void BeforeUpdate() override { RunPending(); }
    void Shutdown() override;
    int Order() const override { return -100; }

private:
    struct Item {
        double due;
        unsigned long long seq;
        std::function<void()> fn;
    };
    mutable std::mutex _mutex;
    std::vector<Item> _items;
    unsigned long long _seq = 0;
    bool _shutdown = false;
};

}  // namespace sdk
