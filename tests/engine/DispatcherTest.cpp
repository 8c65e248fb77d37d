// Handing work to the main thread: order, several producer threads, re-entrancy, throwing actions.
#include "engine/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/Log.h"

using namespace engine;

// Feeds closures to a MainThreadDispatcher, from one thread at first and from six at the end, and
// checks when they run. Actions go in through enqueue, are counted by pending and run only inside
// drain, which returns how many it took. Results land in plain captured locals, which works
// because the actions run on the draining thread.
TEST(DispatcherTest, RunsQueuedActionsInOrderOnDrainOnly) {
    MainThreadDispatcher d;
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) d.enqueue([&order, i] { order.push_back(i); });
    EXPECT_EQ(d.pending(), 5u);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(d.drain(), 5u);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(d.pending(), 0u);
    EXPECT_EQ(d.drain(), 0u);
    d.enqueue({});  // an empty function is ignored, not a crash at drain time
    EXPECT_EQ(d.pending(), 0u);
}

TEST(DispatcherTest, ActionsQueuedWhileDrainingRunNextFrame) {
    MainThreadDispatcher d;
    std::vector<std::string> log;
    d.enqueue([&] {
        log.push_back("first");
        // Queued from inside a running action, so it waits for the next drain. If the same pass
        // picked it up, an action that queues itself again could keep drain from returning.
        d.enqueue([&] { log.push_back("follow-up"); });
        d.drain();  // a nested drain must not run anything
    });
    d.enqueue([&] { log.push_back("second"); });
    d.drain();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(d.pending(), 1u);
    d.drain();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "follow-up"}));
}

TEST(DispatcherTest, AThrowingActionIsLoggedAndTheRestStillRun) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    MainThreadDispatcher d;
    int ran = 0;
    d.enqueue([&] { ++ran; });
    d.enqueue([] { throw std::runtime_error("reward server said no"); });
    // An int is not a std::exception, so the drain must catch anything thrown; this one still
    // produces the second error line.
    d.enqueue([] { throw 42; });
    d.enqueue([&] { ++ran; });
    EXPECT_NO_THROW(d.drain());
    Log::removeSink(sink);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(sink->count("[error]"), 2u);
    EXPECT_TRUE(sink->contains("reward server said no"));
}

TEST(DispatcherTest, ManyProducerThreadsWhileTheMainThreadDrains) {
    MainThreadDispatcher d;
    constexpr int kThreads = 6, kEach = 2000;
    std::vector<int> seen(kThreads, -1);  // main thread only: last index seen per producer
    std::atomic<int> done{0};
    bool inOrder = true;
    int total = 0;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                d.enqueue([&, t, i] {
                    inOrder &= seen[t] + 1 == i;  // per-producer order is kept
                    seen[t] = i;
                    ++total;
                });
            ++done;
        });
    while (done < kThreads) d.drain();
    for (auto& p : producers) p.join();
    // The loop can end with work left, since a producer may queue its last actions and raise done
    // after the latest drain. Once the threads are joined nothing more can arrive, so a single
    // drain empties the queue.
    d.drain();
    EXPECT_EQ(total, kThreads * kEach);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(d.pending(), 0u);
}
