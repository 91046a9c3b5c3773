#include "runtime/containers/message_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace zazodi {
namespace {

std::vector<int> Drain(TLFMsgHandler_MW& queue) {
    std::vector<int> messages;
    while (const TLFFIFOMsg* message = queue.ReadNext())
        messages.push_back(static_cast<int>(message->Msg));
    return messages;
}

TEST(MessageQueue, GrowsOnlyWhenFullAndSparesTheReadersNode) {
    TLFMsgHandler_MW queue(4);
    EXPECT_EQ(queue.ReadNext(), nullptr);
    queue.PostMsg(7, 8, 9);
    const TLFFIFOMsg* const held = queue.ReadNext();

    for (const int msg : {1, 2, 3})
        queue.PostMsg(msg, 0, 0);
    EXPECT_EQ(queue.Count(), 4);
    queue.PostMsg(4, 0, 0);
    EXPECT_EQ(queue.Count(), 5);

    EXPECT_EQ(std::tuple(held->Msg, held->Param1, held->Param2), std::tuple(7, 8, 9));
    EXPECT_EQ(Drain(queue), (std::vector{1, 2, 3, 4}));
}

TEST(MessageQueue, DropsAtItsLimitAndGoesOnAfterwards) {
    TLFMsgHandler_MW queue(1);
    queue.MaxCount = 3;
    EXPECT_NE(queue.PostMsg(1, 0, 0), nullptr);
    EXPECT_NE(queue.PostMsg(2, 0, 0), nullptr);
    EXPECT_EQ(queue.PostMsg(3, 0, 0), nullptr);
    EXPECT_EQ(Drain(queue), (std::vector{1, 2}));
    queue.PostMsg(4, 0, 0);
    EXPECT_EQ(Drain(queue), (std::vector{4}));
}

}  // namespace
}  // namespace zazodi
