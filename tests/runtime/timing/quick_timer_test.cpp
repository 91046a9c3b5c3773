#include "runtime/timing/quick_timer.h"

#include <gtest/gtest.h>

#include "framework/forms/application.h"
#include "runtime/process_setup.h"
#include "runtime/timing/repeat_timer.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/runtime/scripted_composition.h"

namespace zazodi {
namespace {

using test::PumpMessages;
using test::PumpUntil;

constexpr int kHourMs = 3'600'000;

// Runs too slowly to expire, so that the test can play the timer queue's thread.
class TScriptedTimer : public TQuickTimer {
public:
    using TQuickTimer::DelayToVerticalBlank;
    using TQuickTimer::TimerTickNoOverflow;
    using TQuickTimer::TimerTickPost;
};

class QuickTimer : public testing::Test {
protected:
    // Each tick logs the letter and the number of ticks dropped before it.
    TScriptedTimer* Running(char letter) {
        auto* const timer = Create<TScriptedTimer>(owner.get());
        timer->OnTimer = [=, this](TComponent*) { log += letter + std::to_string(timer->SkippedTicks()); };
        timer->SetInterval(kHourMs);
        timer->SetEnabled(true);
        return timer;
    }

    struct TOwner : TComponent {};

    std::string log;
    UniqueComponent<TOwner> owner = CreateUnique<TOwner>();
};

TEST_F(QuickTimer, TicksOnTheThreadThatStartedItInEveryMode) {
    test::TScriptedComposition desktop;
    for (const auto& [mode, no_overflow] : {std::pair{QT_Normal, false}, {QT_Normal, true}, {QT_Video, false}}) {
        const auto timer = CreateUnique<TQuickTimer>();
        int ticks = 0;
        timer->OnTimer = [&, thread = GetCurrentThreadId()](TComponent*) { ticks += GetCurrentThreadId() == thread; };
        timer->Mode = mode;
        timer->NoOverflow = no_overflow;
        timer->SetInterval(kHourMs);
        timer->SetEnabled(true);
        timer->SetInterval(1);
        EXPECT_TRUE(PumpUntil([&] { return ticks >= 50; }));
        EXPECT_EQ(desktop.TimingQueries >= 49, mode == QT_Video);
    }
}

TEST_F(QuickTimer, ATickThatEscapedThePurgeDoesNotReachAFreedTimer) {
    TScriptedTimer* const timer = Running('f');
    timer->TimerTickPost();
    MSG tick;
    ASSERT_TRUE(PeekMessageW(&tick, nullptr, 0x8FFC, 0x8FFC, PM_REMOVE));
    const TKeepAlive keep(timer);
    timer->Free();
    DispatchMessageW(&tick);
    EXPECT_EQ(log, "");
}

TEST_F(QuickTimer, TicksPileUpOrAreCounted) {
    TScriptedTimer* const piling = Running('p');
    TScriptedTimer* const counting = Running('c');
    for (int i = 0; i < 3; ++i) {
        piling->TimerTickPost();
        counting->TimerTickNoOverflow();
    }
    PumpMessages();
    counting->TimerTickNoOverflow();
    PumpMessages();
    EXPECT_EQ(log, "p0c0p0p0c2");
    EXPECT_EQ(counting->SkippedTicks(), 0);
}

TEST_F(QuickTimer, StoppingDropsItsOwnTicksAndKeepsEverythingElseInOrder) {
    TScriptedTimer* const a = Running('a');
    TScriptedTimer* const b = Running('b');
    TScriptedTimer* const stopped = Running('s');
    for (TScriptedTimer* timer : {b, stopped, a, stopped, b})
        timer->TimerTickPost();
    PostQuitMessage(5);
    stopped->SetEnabled(false);
    stopped->SetEnabled(true);

    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(log, "b0a0b0");
    EXPECT_EQ(std::pair(message.message, message.wParam), std::pair(UINT{WM_QUIT}, WPARAM{5}));
}

TEST_F(QuickTimer, SurvivesAHandlerThatThrowsOrFreesIt) {
    int errors = 0;
    const ScopedValue handler(Application->OnException, [&](TComponent*, const Exception&) { ++errors; });
    const TWeakRef<TScriptedTimer> timer = Running('t');
    timer->OnTimer = [](TComponent*) { throw Exception(L"Failed"); };
    timer->TimerTickNoOverflow();
    PumpMessages();
    EXPECT_EQ(errors, 1);

    timer->OnTimer = [](TComponent* sender) { sender->Free(); };
    timer->TimerTickNoOverflow();
    timer->TimerTickPost();
    PumpMessages();
    EXPECT_EQ(timer.get(), nullptr);
}

// Frames of 100 s keep the time that the test itself takes out of the result.
TEST_F(QuickTimer, VideoModeAimsAtTheBlankNearestToOneInterval) {
    test::TScriptedComposition desktop;
    const struct { int IntervalS, LastBlankS, DueS; } cases[] = {{300, -30, 270}, {300, -70, 330}, {40, -20, 60}};
    for (const auto& c : cases) {
        TScriptedTimer* const timer = Running('v');
        timer->Mode = QT_Video;
        timer->SetInterval(c.IntervalS * 1000);
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        desktop.Timing.qpcRefreshPeriod = 100 * PerfFrequency;
        desktop.Timing.qpcVBlank = now.QuadPart + c.LastBlankS * PerfFrequency;
        EXPECT_NEAR(timer->DelayToVerticalBlank(), c.DueS * 1000, 9000);
    }
}

struct THeldButton : TComponent {
    void Repeat() { ++Repeats; }
    void Other() {}

    int Repeats = 0;
};

TEST(RepeatTimer, ServesTheLastToStartItAndOnlyThatOneStopsIt) {
    const auto first = CreateUnique<THeldButton>();
    const auto second = CreateUnique<THeldButton>();
    StartRepeatTimer<&THeldButton::Repeat>(kHourMs, first.get());
    StartRepeatTimer<&THeldButton::Repeat>(1, second.get());
    EXPECT_FALSE(StopRepeatTimer<&THeldButton::Repeat>(first.get()));
    EXPECT_FALSE(StopRepeatTimer<&THeldButton::Other>(second.get()));
    EXPECT_FALSE(StopRepeatTimerOf(first.get()));
    EXPECT_TRUE(PumpUntil([&] { return second->Repeats >= 3; }));
    EXPECT_EQ(first->Repeats, 0);

    EXPECT_TRUE(StopRepeatTimerOf(second.get()));
    second->Repeats = 0;
    EXPECT_FALSE(PumpUntil([&] { return second->Repeats > 0; }, 30));

    FreeRepeatTimer();
    DestroyTimerWindow();
    WNDCLASSW window_class;
    EXPECT_FALSE(GetClassInfoW(GetModuleHandleW(nullptr), L"TTimerWindow", &window_class));
}

}  // namespace
}  // namespace zazodi
