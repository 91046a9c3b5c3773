/*
 * Tests the clock's two halves with made-up times, so no real timer is involved. The dispatcher
 * fixture is itself a dispatcher with empty wake and reference methods; its actors write letters
 * to a shared log, whose order shows who was called. The schedule tests feed times to Advance and
 * check the steps and elapsed milliseconds it hands back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "companions/fontcache/clock/tick_dispatcher.h"
#include "companions/fontcache/clock/tick_schedule.h"

namespace zazodi {
namespace {

class TickDispatcher : public testing::Test, protected TTickDispatcher {
protected:
    // Logs its letter and then does, once, whatever it has been given to do.
    struct TActor {
        std::string& Log;
        char Letter;
        std::function<void()> Action;
        // Holds this actor's address, so an actor must stay where it was built.
        TMethod Method{[](void* self) { static_cast<TActor*>(self)->Run(); }, this};

        void Run() {
            Log += Letter;
            // The action is taken out before it runs, so a nested tick that reaches this actor
            // again does not repeat it.
            if (const auto action = std::exchange(Action, nullptr))
                action();
        }
    };

    TickDispatcher() {
        for (const TActor* actor : {&a, &b, &c})
            AddCallback(&actor->Method);
    }

    void AddRef() override {}
    void Release() override {}
    void Wake() override {}

    std::string Tick() {
        Dispatch({.Steps = 3, .ElapsedMs = 50});
        return std::exchange(log, {});
    }

    std::string log;
    TActor a{log, 'a'}, b{log, 'b'}, c{log, 'c'}, d{log, 'd'};
};

TEST_F(TickDispatcher, RegistersEachPairOnce) {
    const TMethod second_of_b{[](void* self) { static_cast<TActor*>(self)->Log += 'B'; }, &b};
    const TMethod without_code{nullptr, &b};
    EXPECT_EQ(AddCallback(&b.Method), acAlreadyRegistered);
    EXPECT_EQ(AddCallback(&second_of_b), acAdded);
    EXPECT_EQ(AddCallback(&without_code), acRefused);
    EXPECT_EQ(Tick(), "abcB");
    // Goes by object and drops both of b's pairs, so removing the first one afterwards finds
    // nothing.
    EXPECT_TRUE(RemoveObject(&b));
    EXPECT_FALSE(RemoveCallback(&b.Method));
    EXPECT_EQ(Tick(), "ac");
}

TEST_F(TickDispatcher, MethodsMayChangeTheListUnderIt) {
    a.Action = [this] {
        RemoveCallback(&a.Method);
        RemoveCallback(&b.Method);
        AddCallback(&d.Method);
        AddCallback(&a.Method);
    };
    // b is gone before its turn, and the two methods added wait for the next tick, where a now
    // comes last.
    EXPECT_EQ(Tick(), "ac");
    EXPECT_EQ(Tick(), "cda");
}

TEST_F(TickDispatcher, NestedTicksServeTheOthersAndLeaveTheOuterTimingAlone) {
    b.Action = [this] {
        Dispatch({.Steps = 1, .ElapsedMs = 16});
        Dispatch({.Steps = 1, .ElapsedMs = 16});
        EXPECT_EQ(GetElapsedMs(), 50);
        EXPECT_EQ(GetSkippedTicks(), 2);
    };
    // After a and b, the two nested ticks give a and c apiece; b is not entered again while it
    // runs, and c gets no extra call from the outer tick.
    EXPECT_EQ(Tick(), "abacac");
    EXPECT_EQ(GetElapsedMs(), 16);
    EXPECT_EQ(GetTickSteps(), 1);
    EXPECT_EQ(Tick(), "abc");
}

// Ten seconds on a timer that fires on the next beat of the system, and never sooner than in 10 ms.
TEST(TickSchedule, KeepsTheRateOnFineAndCoarseTimers) {
    for (const double beat : {1.0, 15.625}) {
        for (const int interval : {16, 32}) {
            SCOPED_TRACE(testing::Message() << "beat " << beat << ", interval " << interval);
            TTickSchedule schedule(0, interval);
            int delay = schedule.Delay(0), ticks = 0, steps = 0, elapsed = 0;
            for (double time = 0; time < 10'000;) {
                // The wait is at least 10 ms and ends on a beat: 16 ms on beats of 15.625 ends at
                // 31.25.
                time += std::ceil(std::max(delay, 10) / beat) * beat;
                const auto now = static_cast<int>(time);
                const std::optional<TTickTiming> timing = schedule.Advance(now);
                delay = timing ? schedule.Delay(now) : schedule.Remaining(now);
                if (!timing)
                    continue;
                ++ticks;
                steps += timing->Steps;
                elapsed += timing->ElapsedMs;
                ASSERT_EQ(elapsed, now);
                // A tick may come up to 3 ms early: one at 15 passes, since 16 <= 18.
                ASSERT_LE(ticks * interval, now + 3);
            }
            EXPECT_NEAR(steps, 10'000 / interval, 2);
            EXPECT_GE(ticks, 9'700 / interval);
        }
    }
}

TEST(TickSchedule, ReportsAStallOnceAndBoundsALongSleep) {
    TTickSchedule schedule(0, 16);
    const TTickTiming late = schedule.Advance(70).value();
    EXPECT_EQ(late.Steps, 4);
    EXPECT_EQ(late.ElapsedMs, 70);
    EXPECT_FALSE(schedule.Advance(71));
    // Ticks keep to multiples of 16, so the next is due at 80 and not at 70 + 16.
    EXPECT_EQ(schedule.Advance(80).value().Steps, 1);

    const TTickTiming slept = schedule.Advance(std::int64_t{1} << 40).value();
    // A huge gap is cut to 126 steps, and 126 * 16 = 2016 ms.
    EXPECT_EQ(slept.Steps, 126);
    EXPECT_EQ(slept.ElapsedMs, 2016);
}

}  // namespace
}  // namespace zazodi
