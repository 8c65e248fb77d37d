// The desktop test ad network: its settings are checked before use, loads finish after their
// latency with the decided result, and deliveries come from its worker (or inline for fakes).
#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.h"
#include "platform/desktop/TestAdNetwork.h"

namespace {

using platform::TestAdNetwork;
namespace ads = platform::ads;

// What one load left behind. The callback writes here through a reference, so the struct has to
// outlive the load, and calls tells "not yet" (0) from "once" (1) or a repeated delivery.
struct Loaded {
    std::shared_ptr<ads::FullScreenAd> ad;
    std::optional<ads::AdError> error;
    std::thread::id thread;
    int calls = 0;
};

TEST(TestAdNetwork, RejectsBadSettingsAndKeepsTheOldOnes) {
    engine::Engine e;
    TestAdNetwork n(e, TestAdNetwork::Delivery::Inline);
    std::string error;
    // These strings parse as JSON, so a refusal comes from applySettings and not from the parser.
    // The last one is an array where an object is wanted.
    const char* bad[] = {R"({"fill":1.5})", R"({"latency":-1})", R"({"viewer":"blink"})",
                         R"({"units":{"x":{"failure":"boom"}}})", R"({"formats":{"video":{"fill":0}}})",
                         R"({"rewardOrder":3})", R"([1,2])"};
    for (const char* b : bad) {
        // Emptied before the attempt, so a non-empty error was written in this round and is not
        // left over from the one before.
        error.clear();
        EXPECT_FALSE(n.applySettings(nlohmann::json::parse(b), error)) << b;
        EXPECT_FALSE(error.empty()) << b;
    }
    // The refused "x" unit must leave no half-applied entry behind, hence the check that units is
    // still empty.
    EXPECT_EQ(n.settings().fill, 1.0);
    EXPECT_TRUE(n.settings().units.empty());
    ASSERT_TRUE(n.applySettings(nlohmann::json::parse(R"({"units":{"u1":{"failure":"network_error"}},"viewer":"close_early"})"), error));
    EXPECT_EQ(n.settings().units["u1"].failure, ads::NetworkError);
    EXPECT_EQ(n.settings().viewer, TestAdNetwork::Viewer::CloseEarly);
}

TEST(TestAdNetwork, LoadsFinishAfterTheirLatencyFromTheWorker) {
    for (auto delivery : {TestAdNetwork::Delivery::WorkerThread, TestAdNetwork::Delivery::Inline}) {
        engine::Engine e;
        auto n = std::make_shared<TestAdNetwork>(e, delivery);
        // Twenty frames have to fall short of this half second and forty have to pass it. The two
        // loops below rest on that.
        n->settings().latency = 0.5;
        n->settings().units["bad"].failure = ads::InvalidRequest;
        Loaded good, bad;
        auto record = [](Loaded& l) {
            return [&l](std::shared_ptr<ads::FullScreenAd> ad, std::optional<ads::AdError> err) {
                l.ad = ad;
                l.error = err;
                l.thread = std::this_thread::get_id();
                ++l.calls;
            };
        };
        n->loadInterstitial("good", {{{"npa", "1"}}}, record(good));
        n->loadRewarded("bad", {}, record(bad));
        for (int i = 0; i < 20; ++i) {
            e.frame();
            n->tick();
        }
        EXPECT_EQ(good.calls, 0) << "not before the latency";
        for (int i = 0; i < 20; ++i) {
            e.frame();
            n->tick();
        }
        // Stops here when a load has not finished, because the lines below read the result and the
        // thread id that the callback stores.
        ASSERT_EQ(good.calls, 1);
        ASSERT_EQ(bad.calls, 1);
        EXPECT_TRUE(good.ad && good.ad->canShowAd());
        ASSERT_TRUE(bad.error);
        EXPECT_EQ(bad.error->code, ads::InvalidRequest);
        EXPECT_EQ(bad.error->message, "Invalid request.");
        const bool worker = delivery == TestAdNetwork::Delivery::WorkerThread;
        // One line checks both modes: with a worker the ids must differ, and inline they must be
        // equal.
        EXPECT_EQ(good.thread != std::this_thread::get_id(), worker);
        auto log = n->requests();
        // The log keeps the order of the load calls, so index 0 is the interstitial and index 1
        // the refused rewarded ad.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].extras["npa"], "1");
        EXPECT_EQ(log[1].result, "invalid_request");
    }
}

}  // namespace
