/*
 * Checks that MainThreadQueue carries work from other threads to the main one. Work waits in the
 * queue until Drain runs it, while RunOrPost on the main thread runs it at once. The tests record
 * the calls in plain vectors and compare the order.
 */
#include "engine/scene/MainThreadQueue.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>
#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(MainThreadQueue, RunsWhatOtherThreadsPostInOrderOnTheMainThreadOnly) {
    MainThreadQueue queue;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::vector<std::thread> posters;
    for (int poster = 0; poster < 4; ++poster)
        posters.emplace_back([&, poster] {
            for (int i = 0; i < 1000; ++i)
                queue.RunOrPost([&, value = poster * 1000 + i] {
                    // These vectors have no lock. That works because the posted calls run in
                    // Drain, after the threads have been joined.
                    ran.push_back(value);
                    threads.push_back(std::this_thread::get_id());
                });
        });
    for (std::thread& poster : posters)
        poster.join();
    EXPECT_TRUE(ran.empty());

    queue.Drain();
    ASSERT_EQ(ran.size(), 4000u);
    EXPECT_THAT(std::set(threads.begin(), threads.end()), ElementsAre(std::this_thread::get_id()));
    for (int poster = 0; poster < 4; ++poster) {
        std::vector<int> own;
        // The value tells who posted it: 2017 / 1000 = 2. Order is promised per thread, not
        // between threads.
        std::copy_if(ran.begin(), ran.end(), std::back_inserter(own), [&](int v) { return v / 1000 == poster; });
        EXPECT_TRUE(std::is_sorted(own.begin(), own.end())) << poster;
    }
}

TEST(MainThreadQueue, ADrainRunsOnlyWhatWasPostedBeforeItAndSurvivesAFailure) {
    MainThreadQueue queue;
    std::vector<std::string> calls;
    const Object owner;
    Log::Listen(owner, [&](LogLevel, std::string_view message) { calls.emplace_back(message); });
    queue.Post([&] {
        calls.emplace_back("first");
        queue.Post([&] { calls.emplace_back("posted while draining"); });
        throw std::runtime_error("failed");
    });
    queue.Post([&] { calls.emplace_back("second"); });
    queue.RunOrPost([&] { calls.emplace_back("at once"); });

    queue.Drain();
    // The nested post waits for the next drain, so work that posts itself again cannot hold up a
    // frame. The exception ends up in the log, and the second call still runs.
    EXPECT_THAT(calls, ElementsAre("at once", "first", "failed", "second"));
    queue.Drain();
    EXPECT_EQ(calls.back(), "posted while draining");
}

} // namespace
} // namespace Engine
