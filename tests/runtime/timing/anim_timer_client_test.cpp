#include "runtime/timing/anim_timer_client.h"

#include <gtest/gtest.h>

#include "framework/forms/application.h"
#include "tests/support/runtime/manual_clock.h"
#include "tests/support/runtime/scripted_composition.h"

namespace zazodi {
namespace {

class TCounter : public TComponent {
public:
    virtual void Tick() { ++Ticks; }
    void Fail() { throw Exception(L"Failed"); }
    void Measure() { Decay = AnimTimerDecay(200); }

    int Ticks = 0;
    double Decay = 0;
};

struct TFirstBase {
    virtual ~TFirstBase() = default;
};

// Its TCounter does not lie at its own address.
class TOffsetCounter : public TFirstBase, public TCounter {
public:
    void Tick() override { Ticks += 10; }
    void OwnTick() { Ticks += 100; }
};

class AnimTimerClient : public testing::Test {
protected:
    test::TManualClock clock;
    UniqueComponent<TCounter> counter = CreateUnique<TCounter>();
};

TEST_F(AnimTimerClient, CallsAtOnceUnlessAlreadyRegistered) {
    EXPECT_TRUE(AddAnimTimerCallback<&TCounter::Tick>(counter.get(), true));
    EXPECT_TRUE(AddAnimTimerCallback<&TCounter::Tick>(counter.get(), true));
    EXPECT_EQ(counter->Ticks, 1);
    clock.Tick();
    EXPECT_EQ(counter->Ticks, 2);
    EXPECT_TRUE(RemoveAnimTimerCallback<&TCounter::Tick>(counter.get()));

    clock.RefuseCallbacks = true;
    EXPECT_FALSE(AddAnimTimerCallback<&TCounter::Tick>(counter.get(), true));
    EXPECT_EQ(counter->Ticks, 3);
}

TEST_F(AnimTimerClient, EveryClassOfAComponentMeansTheSameObject) {
    const auto offset = CreateUnique<TOffsetCounter>();
    AddAnimTimerCallback<&TCounter::Tick>(offset.get());
    AddAnimTimerCallback<&TOffsetCounter::OwnTick>(offset.get());
    clock.Tick();
    EXPECT_EQ(offset->Ticks, 110);
    EXPECT_TRUE(RemoveAnimTimerCallbacksOf(offset.get()));
    EXPECT_TRUE(clock.Idle());
}

TEST_F(AnimTimerClient, AnErrorGoesToTheApplicationAndTheTickGoesOn) {
    std::wstring reported;
    const ScopedValue handler(Application->OnException,
                              [&](TComponent*, const Exception& e) { reported = e.Message(); });
    AddAnimTimerCallback<&TCounter::Fail>(counter.get());
    AddAnimTimerCallback<&TCounter::Tick>(counter.get());
    clock.Tick();
    EXPECT_EQ(reported, L"Failed");
    EXPECT_EQ(counter->Ticks, 1);
}

TEST_F(AnimTimerClient, DecayAndSmoothingFollowTheTime) {
    AddAnimTimerCallback<&TCounter::Measure>(counter.get());
    clock.TickAfter(200);
    EXPECT_NEAR(counter->Decay, 0.01, 1e-12);
    EXPECT_EQ(AnimTimerDecay(0), 0);

    EXPECT_NEAR(AnimSmoothingCoef, 0.41484, 1e-4);
    const ScopedValue no_smoothing(SmoothingFactor, 0);
    SetAnimTimerInterval(32);
    EXPECT_EQ(AnimSmoothingCoef, 1);
    EXPECT_EQ(clock.GetInterval(), 32);
}

TEST(AnimFramePeriod, ComesFromCompositionWhenThatIsUsable) {
    test::TScriptedComposition desktop;
    desktop.Enabled = false;
    const int estimate = GetAnimFramePeriod(0);
    EXPECT_TRUE(estimate >= -20 && estimate <= -8) << estimate;

    desktop.Enabled = true;
    const struct {
        UINT32 Numerator, Denominator;
        int ExtraFrames, Period;
    } cases[] = {{60, 1, 0, 16}, {60, 1, 1, 33},       {60000, 1001, 0, 16}, {144, 1, 0, 12},
                 {50, 1, 0, 20}, {30, 1, 0, estimate}, {0, 1, 0, estimate},  {5000, 1, 0, estimate}};
    for (const auto& c : cases) {
        desktop.Timing.rateRefresh = {c.Numerator, c.Denominator};
        EXPECT_EQ(GetAnimFramePeriod(c.ExtraFrames), c.Period) << c.Numerator;
    }
}

}  // namespace
}  // namespace zazodi
