/*
 * Checks the arithmetic behind the scroller's value through its setters, without mouse or keys:
 * limits, selections, the elastic zone, smoothing, flings and the sizes of knob and arrows.
 * Animations advance by the fixture's manual clock, so single steps can be compared with a
 * formula; the fling test also needs real time between its two samples.
 */
#include <cmath>

#include "controls/scroller/num_bar.h"
#include "tests/controls/scroller/scroller_fixture.h"
#include "tests/support/framework/message_pump.h"

namespace zazodi::test {
namespace {

using ScrollerValue = ScrollerFixture;
using Span = std::pair<double, double>;

TEST_F(ScrollerValue, PositionsAreClampedRoundedOrWrapped) {
    // nbInteger has to cope with 1e30, far beyond any integer type, and still give 100. nbEndless
    // wraps to the opposite end: 101 gives 0 and -1 gives 100.
    const struct {
        TNumBarOptions options;
        double given, expected;
    } cases[] = {{{}, 2.5, 2.5},         {{}, -1, 0},         {{}, 101, 100},      {nbInteger, 2.5, 2},
                 {nbInteger, 1e30, 100}, {nbEndless, 101, 0}, {nbEndless, -1, 100}};
    for (const auto& c : cases) {
        scroller->SetOptions(c.options);
        scroller->SetPosition(c.given);
        EXPECT_EQ(scroller->Position(), c.expected) << c.given;
        scroller->SetPosition(0);
    }
    // Positions set from code aren't reported, but a position pushed down by a new maximum is, as
    // the next lines show.
    EXPECT_EQ(changes, 0);

    scroller->SetOptions({});
    scroller->SetPosition(80);
    scroller->SetMax(50);
    EXPECT_EQ(scroller->Position(), 50);
    EXPECT_EQ(changes, 1);
    scroller->SetMax(-5);
    EXPECT_FALSE(scroller->Enabled() || scroller->Knob()->Visible());

    auto* const bar = window.Add<TNumBar>(Bounds(0, 0, 100, 17));
    bar->SetOptions(nbCanSelect);
    EXPECT_EQ(bar->Options(), nbInteger);
}

TEST_F(ScrollerValue, SelectionsKeepTheirLeastLength) {
    scroller->SetSelection(30, 10, true);
    EXPECT_EQ(Selection(), Span(10, 0)) << "without nbCanSelect";
    Include(nbCanSelect);
    scroller->SetSelection(130, 10, true);
    EXPECT_EQ(Selection(), Span(10, 90));
    scroller->SetSelMin(8);
    // 50 to 52 is shorter than 8, so it grows around its centre: 51 - 4 = 47.
    scroller->SetSelection(50, 52, true);
    EXPECT_EQ(Selection(), Span(47, 8));
    scroller->MoveTo(99, true);
    EXPECT_EQ(Selection(), Span(92, 8));
    scroller->SetMoveRange(0, 60);
    // The move range ends at 60, so a selection that starts at 40 keeps just 20 of its length.
    scroller->CentralMove(40, 50, true, smClampToMoveRange);
    EXPECT_EQ(Selection(), Span(40, 20));
}

TEST_F(ScrollerValue, TheElasticZoneHoldsBackAndSpringsBack) {
    Include({nbElastic, nbAutoElastic});
    // The zone is worked out from the plain range each time, not from the widened one: after three
    // changes it is still 300, three quarters of 400, on either side.
    scroller->SetMax(200);
    scroller->SetMax(400);
    scroller->SetMin(0);
    EXPECT_EQ(Span(scroller->Min(), scroller->Max()), Span(-300, 700));
    EXPECT_EQ(Span(scroller->MoveMin(), scroller->MoveMax()), Span(0, 400));

    scroller->MoveTo(-1000, true);
    EXPECT_NEAR(scroller->GetDisplayValue(), -49.718, 1e-3);
    scroller->MoveTo(475, true);
    EXPECT_NEAR(scroller->GetDisplayValue(), 400 + 29.452, 1e-3);
    scroller->ReleaseDrag();
    EXPECT_EQ(scroller->Position(), 400);

    // Without animations there is no elastic zone; the next change of the range drops it.
    FancyAnimations = 0;
    scroller->SetMax(100);
    EXPECT_EQ(scroller->Min(), 0);
}

TEST_F(ScrollerValue, SmoothingReportsEachTickUntilItArrives) {
    scroller->SetSmoothingTime(350);
    scroller->MoveTo(100, true, smSmooth);
    // Two equal filters in a row: 350 * 128 / (16 * 256) is about 10.9 ticks, the pole about
    // 0.551, and the first step covers 0.449 squared, some 20 of the 100.
    const double pole = std::pow(0.01, std::sqrt(2.0) / (350.0 * 128 / (16 * 256)));
    EXPECT_NEAR(scroller->GetDisplayValue(), 100 * (1 - pole) * (1 - pole), 1e-6);
    clock.Tick(3);
    // MoveTo takes the first step itself, and the three ticks add three more.
    EXPECT_EQ(changes, 4);
    double last_reported = 0;
    scroller->OnChange = [&](TComponent*) { last_reported = scroller->GetDisplayValue(); };
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(last_reported, 100);

    scroller->MoveTo(0, true, smSmooth);
    scroller->StopSmoothing(true);
    EXPECT_EQ(last_reported, 0);
    EXPECT_TRUE(clock.Idle());

    Include(nbCanSelect);
    scroller->SetSelLength(50);
    EXPECT_TRUE(clock.Idle()) << "a positive time leaves lengths alone";
    // A negative time smooths lengths as well: the first step from 50 towards 10 shows about 41.9.
    scroller->SetSmoothingTime(-350);
    scroller->SetSelLength(10);
    EXPECT_NEAR(scroller->GetDisplayLength(), 50 - 40 * (1 - pole) * (1 - pole), 1e-6);
    // The scroller is freed in the middle of its own tick and must leave nothing behind in the
    // clock.
    scroller->OnChange = [](TComponent* sender) { sender->Free(); };
    clock.Tick();
    EXPECT_TRUE(clock.Idle());
}

TEST(Fling, LateReleasesCountForLess) {
    TFlingSampler fling;
    EXPECT_EQ(fling.Velocity(5, 1000), 0);
    fling.Sample(0, 1000);
    fling.Sample(7, 1023);
    EXPECT_EQ(fling.Velocity(60, 1023), 0);
    fling.Sample(10, 1024);
    // Measured from the first sample: 60 units in 30 ms.
    EXPECT_DOUBLE_EQ(fling.Velocity(60, 1030), 60.0 / 30);
    fling.Sample(50, 1050);
    // Measured from the sample at 1024: 50 units in 100 ms would be 0.5, but this late release
    // gets a quarter of that.
    EXPECT_DOUBLE_EQ(fling.Velocity(60, 1124), 50.0 / 400);
}

TEST_F(ScrollerValue, AFlingFliesOnAndComesToRestOnAPage) {
    scroller->SetMax(1e9);
    scroller->SetInertiaTime(1500);
    scroller->MoveTo(1000, true, smSample);
    // MoveTo samples the system's time, not the manual clock's, so the gap between the samples has
    // to really pass.
    const ULONGLONG start = GetTickCount64();
    ASSERT_TRUE(PumpUntil([&] { return GetTickCount64() > start + 45; }));
    scroller->MoveTo(1e6, true, {smSample, smRelease});
    const double first_step = scroller->Position() - 1e6;
    ASSERT_GT(first_step, 0);
    clock.Tick();
    // Each step is the last one times 0.01 to the power of 16 / 1500, about 0.952, which leaves 1%
    // of the speed after 1500 ms.
    EXPECT_NEAR((scroller->Position() - 1e6) / first_step, 1 + std::pow(0.01, 16.0 / 1500), 1e-6);
    Include(nbSnapToPage);
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(std::fmod(scroller->Position(), 10), 0);
    EXPECT_EQ(releases, 1);
}

TEST_F(ScrollerValue, TheKnobsWidthFollowsTheOptions) {
    // With few values the knob takes one share of the track: 100 / 4 = 25 for a maximum of 3.
    // nb1To1KnobWidth leaves one pixel of travel per unit, 100 - 30 = 70, until the range outgrows
    // the track.
    const struct {
        int length;
        double max;
        TNumBarOptions options;
        int width;
    } cases[] = {
        {100, 1000, {}, 22},
        {24, 1000, {}, 16},
        {15, 1000, {}, 11},
        {100, 3, {}, 25},
        {100, 30, nb1To1KnobWidth, 70},
        {100, 1e12, nb1To1KnobWidth, 22},
        {100, 19, nbReversed, 5},
        {100, 2, nbSnapKnobWidth, 31},
    };
    for (const auto& c : cases) {
        scroller->SetOptions(c.options + nbHideArrows);
        scroller->SetWidth(c.length);
        scroller->SetMax(c.max);
        scroller->SetPosition(c.max);
        EXPECT_EQ(scroller->Knob()->BoundsRect(), (TRect{c.length - c.width, 0, c.length, 17})) << c.max;
    }
    scroller->OnSetKnobWidth = [](TComponent*, int& width) { width = 500; };
    scroller->SetOptions({nbHideArrows, nbShowNumber});
    EXPECT_EQ(scroller->Knob()->Width(), 100);
    EXPECT_EQ(scroller->Knob()->Caption(), L"2");
    EXPECT_EQ(scroller->PixelToValue(40), 0) << "the knob fills its track";
}

TEST_F(ScrollerValue, ArrowsTakeWhatPagesLeave) {
    scroller->SetBounds(0, 0, 200, 20);
    scroller->SetOptions({nbPages, nbAutoElastic});
    scroller->SetMax(30);
    // Pages 0, 10, 20 and 30 take 20 pixels each, which leaves 120 for the two arrows. With a page
    // size of 0 there is a single page, hence 90 below.
    EXPECT_EQ(scroller->ArrowsWidth(), 60);
    EXPECT_EQ(scroller->Knob()->BoundsRect(), Bounds(60, 0, 20, 20));
    scroller->SetPageSize(0);
    scroller->MoveTo(7, true, smRelease);
    EXPECT_EQ(scroller->ArrowsWidth(), 90);
    EXPECT_EQ(scroller->Position(), 7);

    scroller->SetOptions({});
    scroller->SetWidth(100);
    EXPECT_EQ(scroller->TrackLength(), 0);

    scroller->SetOptions(nbArrowsOnly);
    EXPECT_EQ(scroller->Arrow(1)->BoundsRect(), (TRect{50, 0, 100, 20}));
    window.ScaleTo(192);
    EXPECT_EQ(scroller->ArrowsWidth(), 98);
    EXPECT_EQ(scroller->Width(), 194);
}

}  // namespace
}  // namespace zazodi::test
