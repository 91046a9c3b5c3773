/*
 * Drives the shared animation clock through a real message loop and counts its ticks in a tally
 * object. The client functions share one reference to the clock, so the fixture ends each test by
 * releasing it and starting the client anew. Ticks arrive only while messages are pumped.
 */
#include <gtest/gtest.h>

#include "runtime/font_cache_library.h"
#include "runtime/timing/anim_timer_client.h"
#include "tests/support/framework/message_pump.h"

namespace zazodi {
namespace {

using test::PumpUntil;

struct TTally {
    // Callbacks hold the bare address of this object, so they must go before it does.
    ~TTally() { RemoveAnimTimerCallbacksOf(this); }

    void Tick() {
        ++Ticks;
        ElapsedMs += GetAnimTimerElapsed();
    }

    // Stays in a message loop of its own, as a tick that shows a message box does.
    void WaitForTicks() {
        ++Waits;
        EXPECT_TRUE(PumpUntil([this] { return Ticks >= 3; }));
        // Unregisters from inside its own call, after its inner loop saw three ticks, so Waits
        // stays at 1.
        RemoveAnimTimerCallback<&TTally::WaitForTicks>(this);
    }

    int Ticks = 0;
    int ElapsedMs = 0;
    int Waits = 0;
};

class SharedClock : public testing::Test {
protected:
    ~SharedClock() override {
        ReleaseSharedAnimTimer();
        StartAnimTimerClient();
    }

    static bool TimerFires() {
        Sleep(50);
        MSG message;
        return PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE);
    }

    TTally tally;
};

TEST_F(SharedClock, TicksUnderAPlainLoopNoFasterThanTheInterval) {
    SetAnimTimerInterval(40);
    EXPECT_EQ(GetSharedAnimTimer().GetInterval(), 16) << "set before the clock was acquired";
    SetAnimTimerInterval(40);

    AddAnimTimerCallback<&TTally::Tick>(&tally);
    ASSERT_TRUE(PumpUntil([this] { return tally.Ticks == 10; }));
    // Ten ticks at 40 ms make 400 ms; the total may fall short by 3 ms.
    EXPECT_GE(tally.ElapsedMs, 10 * 40 - 3);

    RemoveAnimTimerCallbacksOf(&tally);
    WakeAnimTimer();
    EXPECT_FALSE(TimerFires());
}

TEST_F(SharedClock, GoesOnInsideAMethodsOwnLoop) {
    AddAnimTimerCallback<&TTally::WaitForTicks>(&tally);
    AddAnimTimerCallback<&TTally::Tick>(&tally);
    ASSERT_TRUE(PumpUntil([this] { return tally.Ticks >= 5; }));
    EXPECT_EQ(tally.Waits, 1);
}

TEST_F(SharedClock, StopsWithTheLastRelease) {
    TSharedAnimTimer* const other_client = AcquireSharedAnimTimer();
    const TMethod method = MethodOf<&TTally::Tick>(&tally);
    AddAnimTimerCallback(method);
    ReleaseSharedAnimTimer();
    // After its release the client can no longer remove the method, yet the clock still has it,
    // kept alive by the other reference.
    EXPECT_FALSE(RemoveAnimTimerCallback(method));
    EXPECT_EQ(other_client->AddCallback(&method), acAlreadyRegistered);
    other_client->Release();
    EXPECT_FALSE(TimerFires());
}

}  // namespace
}  // namespace zazodi
