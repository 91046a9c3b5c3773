/*
 * Checks the effects that blur, shrink, tilt and fade a picture, and the form that runs through
 * them when it is shown or hidden. The effects are measured instead of compared with stored
 * pictures: SpreadOf adds up alpha, which tells the opacity, place and width of what is left.
 * Phase 0 is the full picture, and at phase 1 next to nothing remains. The form tests step a
 * manual clock and look at the frames that a recorder kept.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "forms/layered/layered_form_ex.h"
#include "runtime/timing/anim_timer_client.h"
#include "tests/support/forms/layered_recorder.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/graphics/contact_sheet.h"
#include "tests/support/runtime/manual_clock.h"
#include "tests/support/test_files.h"

namespace zazodi::test {
namespace {

constexpr TPixel kWhite{0xFFFFFFFF};

// How a picture's alpha is spread: its sum in opaque pixels, its centre, and its variance from left to right.
struct TSpread {
    double Mass = 0;
    TPointF Center;
    double Variance = 0;
};

TSpread SpreadOf(const TDIB& picture, const TRect& area) {
    double mass = 0, xs = 0, ys = 0, squares = 0;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            const double weight = picture.GetPixel32(x, y).A() / 255.0;
            mass += weight;
            xs += weight * (x + 0.5);
            ys += weight * (y + 0.5);
            squares += weight * (x + 0.5) * (x + 0.5);
        }
    }
    // The variance is the mean square less the square of the mean. Without alpha the mass is 0 and
    // the other values are not numbers, so tests that expect emptiness use Mass alone.
    return {mass, {xs / mass, ys / mass}, squares / mass - xs * xs / (mass * mass)};
}

// The variances of a bar and of the box that blurs it add up, and the zoom scales both.
TEST(TransitionEffect, BlursShrinksAndFadesAboutTheCentre) {
    // Style 9 lies outside the styles 0 to 4 that later tests run through and still has to blur,
    // shrink and fade.
    const struct {
        TEffectStyle style;
        float phase;
        int box;
        double scale;
        double opacity;
    } cases[] = {
        {TEffectStyle::Fade, 0.25F, 1, 1, 0.75},
        {TEffectStyle::Zoom, 0, 1, 1, 1},
        {TEffectStyle::Zoom, 0.1F, 3, 0.98608, 1},
        {TEffectStyle::Zoom, 0.2F, 4, 0.97177, 0.8874},
        {TEffectStyle::Zoom, 0.4F, 8, 0.94194, 0.5},
        {TEffectStyle{9}, 0.6F, 11, 0.91043, 0.2550},
        {TEffectStyle::ZoomSteepFade, 0.2F, 4, 0.97177, 0.2870},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        TDIB picture(100, 120);
        // The bar holds 8 * 80 = 640 opaque pixels about the centre 50, 60.
        picture.FillRect({46, 20, 54, 100}, kWhite);
        ApplyTransitionEffect(picture, c.style, c.phase);
        const TSpread spread = SpreadOf(picture, picture.GetBoundsRect());
        const double area_scale = c.scale * c.scale;
        EXPECT_NEAR(spread.Mass / 640, area_scale * c.opacity, 0.012);
        EXPECT_NEAR(spread.Center.X, 50, 0.05);
        EXPECT_NEAR(spread.Center.Y, 60, 0.05);
        // A row of n equal pixels has the variance (n * n - 1) / 12. At phase 0.4 the bar and the
        // box of 8 give (63 + 63) / 12 = 10.5, which the zoom brings to 10.5 * 0.887 = 9.3.
        EXPECT_NEAR(spread.Variance, (8 * 8 - 1 + c.box * c.box - 1) / 12.0 * area_scale, 0.35);
    }
}

TEST(TransitionEffect, ShrinksTowardsTheZoomCentre) {
    TDIB picture(100, 100);
    picture.FillRect({70, 20, 90, 40}, kWhite);
    // The offset counts from the middle: 50 + 30 and 50 - 20 give 80, 30, the square's own centre,
    // which therefore stays put.
    ApplyTransitionEffect(picture, TEffectStyle::Zoom, 0.4F, {30, -20});
    const TPointF center = SpreadOf(picture, picture.GetBoundsRect()).Center;
    EXPECT_NEAR(center.X, 80, 0.1);
    EXPECT_NEAR(center.Y, 30, 0.1);
}

// At phase 0.4 the near corners move in by 2.9 % of 210 pixels and the far ones by 6.5 %; the picture's own edge lies
// 5 pixels further in, and its alpha is halved.
TEST(TransitionEffect, TiltsOneEdgeAwayAndClearsWhatItUncovers) {
    for (const bool top_is_far : {true, false}) {
        TDIB picture(200, 200);
        picture.FillRect(picture.GetBoundsRect(), kWhite);
        ApplyTransitionEffect(picture, top_is_far ? TEffectStyle::TiltTop : TEffectStyle::TiltBottom, 0.4F);
        const auto row_width = [&](int from_far_edge) {
            const int y = top_is_far ? from_far_edge : 199 - from_far_edge;
            // Twice the mass undoes the halved alpha and leaves the width in pixels.
            return SpreadOf(picture, {0, y, 200, y + 1}).Mass * 2;
        };
        // 6.5 % of 210 is 13.65, so the far edge lies about 14 pixels in and row 7 must have been
        // cleared.
        EXPECT_EQ(row_width(7), 0);
        EXPECT_NEAR(row_width(25), 175.2, 2.5);
        EXPECT_NEAR(row_width(180), 187.0, 2.5);
        EXPECT_EQ(row_width(199), 0);
    }
}

TEST(TransitionEffect, LeavesNothingAtTheEndWhateverTheSize) {
    for (int style = 0; style < 5; ++style) {
        for (const TSize size : {TSize{1, 1}, {3, 200}, {64, 64}}) {
            TDIB picture(size.Width, size.Height);
            picture.FillRect(picture.GetBoundsRect(), kWhite);
            ApplyTransitionEffect(picture, static_cast<TEffectStyle>(style), 1);
            // An average alpha of 1 in 255 may remain.
            EXPECT_LE(SpreadOf(picture, picture.GetBoundsRect()).Mass, size.Width * size.Height / 255.0);
        }
    }
}

// At phase 0 every style leaves the picture as it is; after that each phase looks new and keeps less of it.
TEST(TransitionEffect, ContactSheet) {
    TDIB artwork;
    artwork.LoadPNGFile(FixturePath("../resources/artwork/Dance.png"));
    const TRect frame{0, 0, artwork.Width() / 8, 240};
    TDIB untouched(frame.Right, frame.Bottom);
    artwork.CopyRectTo(untouched, 0, 0, frame);
    untouched.FrameRect(frame, kWhite, kFullAlpha, 3);

    ContactSheet sheet(7);
    std::vector<std::string> alike_at_the_start;
    for (int style = 0; style < 5; ++style) {
        double mass = SpreadOf(untouched, frame).Mass;
        for (const int percent : {0, 5, 15, 30, 45, 65, 85}) {
            const std::string label = "style " + std::to_string(style) + ", " + std::to_string(percent) + " %";
            TDIB& cell = sheet.Add(label, frame.Right, frame.Bottom, {});
            untouched.CopyRectTo(cell, 0, 0, frame);
            ApplyTransitionEffect(cell, static_cast<TEffectStyle>(style), static_cast<float>(percent) / 100);
            const double left = SpreadOf(cell, frame).Mass;
            if (percent == 0) {
                EXPECT_TRUE(SamePixels(cell, untouched)) << label;
                if (style > 0)
                    alike_at_the_start.push_back(label + " = style 0, 0 %");
            } else {
                EXPECT_LT(left, mass) << label;
            }
            mass = left;
        }
    }
    // The sheet may report repeats only for styles 1 to 4 at phase 0, which match style 0; a later
    // phase that looked like another would add an entry.
    EXPECT_EQ(sheet.Repeats(), alike_at_the_start);
    sheet.Save("layered_transitions.png");
}

class AnimatedLayeredForm : public testing::Test {
protected:
    AnimatedLayeredForm() {
        form->SetBorderStyle(TFormBorderStyle::bsNone);
        form->OnPaint = [this](TComponent*) { form->BackBuffer.FillRect(form->DirtyRect(), kWhite); };
        form->SetContentRect(Bounds(100, 100, 60, 60), false);
    }

    void ShowFully() {
        form->SetVisible_Anim(true);
        ASSERT_TRUE(clock.Settle());
        PumpMessages();
    }
    bool LetsMouseThrough() const { return GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT; }

    TManualClock clock;
    TLayeredRecorder recorder;
    UniqueComponent<TLayeredFormEx> form = CreateUnique<TLayeredFormEx>();
};

// Asking for a transition takes its first step of 16 ms.
TEST_F(AnimatedLayeredForm, ComesInWithin200MsAndGoesWithin400) {
    form->SetVisible_Anim(true);
    EXPECT_TRUE(form->Visible() && form->Visible_Anim() && !LetsMouseThrough());
    for (int ms = 16; ms < 200; ms += 16) {
        // The phase runs from 1, hidden, to 0, shown: after 16 ms it is 1 - 16 / 200 = 0.92. The
        // last pass starts at 192 ms, and its tick goes past 200.
        EXPECT_NEAR(form->AnimPhase(), 1 - ms / 200.0, 1e-5);
        const TPresentedFrame before = recorder.Last();
        clock.Tick();
        PumpMessages();
        EXPECT_NE(recorder.Last().Pixels, before.Pixels);
        EXPECT_GE(recorder.Last().At(30, 30).A(), before.At(30, 30).A());
    }
    EXPECT_TRUE(clock.Idle());
    EXPECT_EQ(recorder.Last().Pixels, std::vector(60 * 60, kWhite));

    form->SetVisible_Anim(false);
    EXPECT_TRUE(!form->Visible_Anim() && LetsMouseThrough());
    // Going takes 400 ms: 16 from the request and 368 here make 384, so the form is still visible
    // until the next two ticks.
    clock.TickAfter(23 * 16);
    EXPECT_TRUE(form->Visible());
    clock.Tick(2);
    EXPECT_TRUE(clock.Idle());
    EXPECT_FALSE(form->Visible() || form->Visible_Anim());
}

TEST_F(AnimatedLayeredForm, TurnsRoundWhereItIs) {
    ShowFully();
    form->SpeedFactor = 2;
    form->SetVisible_Anim(false);
    clock.Tick(4);
    form->SetVisible_Anim(true);
    clock.Tick();
    // At double speed 80 of 400 ms brought the phase to 0.4, and 16 of 200 ms take 0.16 of it
    // back, so it neither jumps nor starts over.
    EXPECT_NEAR(form->AnimPhase(), 0.4 - 0.16, 1e-5);
    EXPECT_FALSE(LetsMouseThrough());

    // Freed in mid transition, the form must take its callback off the clock.
    form.reset();
    EXPECT_TRUE(clock.Idle());
}

TEST_F(AnimatedLayeredForm, IsNotEndedByAStepOfNoTime) {
    const ScopedValue no_time(AnimTimerInterval, 0);
    form->SetVisible_Anim(true);
    EXPECT_TRUE(form->Animating() && form->Visible());
    // After a first step of no time the phase still stands at the end it starts from, which must
    // not pass for the goal; this step of 201 ms, beyond 200, completes the transition.
    form->StepAnimation(201);
    form->SetVisible_Anim(false);
    EXPECT_TRUE(form->Animating());
    form->StepAnimation(401);
    EXPECT_FALSE(form->Visible());
}

TEST_F(AnimatedLayeredForm, ChangesAtOnceWhenTheClockRefuses) {
    // Without a callback nothing would carry the transition on, so the form goes straight to its
    // end.
    clock.RefuseCallbacks = true;
    for (const bool value : {true, false, true}) {
        form->SetVisible_Anim(value);
        EXPECT_EQ(form->Visible(), value);
        EXPECT_EQ(form->Visible_Anim(), value);
        EXPECT_FALSE(form->Animating());
    }
    EXPECT_EQ(recorder.Last().At(0, 0), kWhite);
}

TEST_F(AnimatedLayeredForm, FadesEachPixelOnceThoughOnlyAPartWasInvalid) {
    form->EffectStyle = TEffectStyle::Fade;
    ShowFully();
    form->SetVisible_Anim(false);
    form->StepAnimation(184);
    PumpMessages();
    form->InvalidateRect({0, 0, 5, 5});
    PumpMessages();
    // 16 + 184 = 200 of 400 ms halve the alpha. The effect works on the whole buffer, so the whole
    // is presented anew although only 5 by 5 pixels were invalid; fading the faded pixels again
    // would give about 64.
    EXPECT_NEAR(recorder.Last().At(30, 30).A(), 127, 1);
    EXPECT_EQ(recorder.Last().Dirty, (TRect{0, 0, 60, 60}));
}

}  // namespace
}  // namespace zazodi::test
