/*
 * Checks the order, duplicates and removal of handlers, and what happens when a handler changes or
 * raises the list that is running. Handlers write to a log or a counter, so both their order and
 * their number of calls can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Multicast.h"
#include "engine/events/WiredEvent.h"

using namespace engine;

namespace {
struct Listener {
    std::vector<std::string>* log;
    std::string id;
    void On(int v) { log->push_back(id + std::to_string(v)); }
    void Other(int v) { log->push_back(id + "o" + std::to_string(v)); }
};
}  // namespace

TEST(Multicast, RunsInOrderAndTheSameHandlerTwiceRunsTwice) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Multicast<int> m;
    m.Add(&a, &Listener::On);
    m.Add(&b, &Listener::On);
    m.Add(&a, &Listener::On);
    m.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(Multicast, RemoveTakesOutTheLastOccurrenceOnly) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Multicast<int> m;
    m.Add(&a, &Listener::On);
    m.Add(&b, &Listener::On);
    m.Add(&a, &Listener::On);
    m.Add(&a, &Listener::Other);
    // Of a.On, b.On, a.On, a.Other, the third entry goes; removing the first would put "b2" ahead
    // of "a2".
    m.Remove(&a, &Listener::On);
    m.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2", "ao2"}));
    m.Remove(&b, &Listener::Other);  // not there: nothing happens
    EXPECT_EQ(m.Count(), 3u);
}

TEST(Multicast, ARaiseRunsTheListAsItWasWhenItBegan) {
    std::vector<std::string> log;
    Multicast<int> m;
    // Declared before the first handler, which captures it by reference, and filled in before the
    // raise uses it.
    HandlerKey second;
    m.Add([&](int) {
        log.push_back("first");
        m.Remove(second);                                // removed during the raise: still runs now
        m.Add([&](int) { log.push_back("late"); });  // added during the raise: runs next time
    });
    second = m.Add([&](int) { log.push_back("second"); });
    m.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    m.Raise(0);
    // The first handler adds another "late" during this raise too, which again has to wait.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(Multicast, RaisesNest) {
    std::vector<std::string> log;
    Multicast<int> m;
    m.Add([&](int depth) {
        log.push_back("d" + std::to_string(depth));
        // The limit ends the recursion: depths 0, 1 and 2 run, and 2 raises nothing.
        if (depth < 2) m.Raise(depth + 1);
    });
    m.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"d0", "d1", "d2"}));
}

TEST(WiredEvent, InvokesWiredAndRuntimeListeners) {
    int n = 0;
    WiredEvent<> e;
    auto k = e.AddListener([&] { ++n; });
    e.AddListener([&] { n += 10; });
    e.Invoke();
    e.RemoveListener(k);
    e.Invoke();
    // The first Invoke adds 1 + 10; the second, with k removed, adds 10.
    EXPECT_EQ(n, 21);
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(n, 21);
}
