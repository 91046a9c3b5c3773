#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "runtime/containers/message_queue.h"

namespace zazodi {
namespace {

constexpr int kWriters = 4;
constexpr int kMessagesEach = 20'000;

// A small limit makes the writers reuse the nodes right behind the reader; none makes the ring grow.
TEST(MessageQueue, LosesAndReordersNothingAmongWriters) {
    for (const int node_limit : {64, MaxInt}) {
        TLFMsgHandler_MW queue(1);
        queue.MaxCount = node_limit;
        std::atomic<int> writing = kWriters;
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            writers.emplace_back([&, writer] {
                for (int i = 0; i < kMessagesEach; ++i) {
                    while (!queue.PostMsg(writer, i, ~i))
                        std::this_thread::yield();
                }
                --writing;
            });
        }

        std::vector<int> received(kWriters);
        int wrong = 0;
        for (bool last_round = false; !last_round; std::this_thread::yield()) {
            last_round = writing == 0;
            while (const TLFFIFOMsg* message = queue.ReadNext()) {
                const int expected = received.at(message->Msg)++;
                wrong += message->Param1 != expected || message->Param2 != ~expected;
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(received, std::vector(kWriters, kMessagesEach));
    }
}

}  // namespace
}  // namespace zazodi
