/*
 * Checks the geometry of a slider without looking at its painted shapes: handle, rail, ruler, fill
 * range, bounds and repaint areas. The tests set a value, size or option and compare the
 * rectangles that the slider then reports. Lengths along the slider follow from its height of 185
 * less the handle's 29, which leaves 156 of travel. Fractions of the travel count from the
 * minimum, which is at the bottom, or at the left once the slider lies on its side.
 */
#include "tests/controls/slider/slider_fixture.h"

namespace zazodi::test {
namespace {

using SliderLayout = SliderFixture;

TEST_F(SliderLayout, TheHandleTravelsFromEdgeToEdge) {
    EXPECT_EQ(slider->GetTravelLength(), 156);
    EXPECT_EQ(slider->GetHandleRect(0, true), (TRectF{11, 156, 43, 185}));
    EXPECT_EQ(slider->GetHandleRect(1, true), (TRectF{11, 0, 43, 29}));
    // 0.0625 of the travel leaves 156 * 0.9375 = 146.25 above the handle. The second argument asks
    // for whole pixels.
    EXPECT_EQ(slider->GetHandleRect(0.0625, false).Top, 146.25);
    EXPECT_EQ(slider->GetHandleRect(0.0625, true).Top, 146);
    // The six rows below the height of 185 are for the handle's shadow.
    EXPECT_EQ(slider->GetRect_Outside(), (TRect{0, 0, 54, 191}));

    slider->SetValue(16);
    slider->VectorOptions.Exclude(vwSnapHandle);
    // Unsnapped, the handle runs from 146.25 to 175.25. The bounds round outwards to 146 and 176,
    // and the shadow adds six.
    EXPECT_EQ(slider->GetHandleBounds(), (TRect{11, 146, 43, 182}));

    slider->SetWidth(55);
    // An odd slider width gets an odd handle width, 33, so that both sides keep 11 whole columns.
    EXPECT_EQ(slider->GetHandleRect(1, true), (TRectF{11, 0, 44, 29}));
    slider->RailStyle = VSR_Carved;
    slider->SetHandleStyle(VSH_ChromeKnob);
    slider->SetHandleSize(20);
    // The size of 20 becomes 21 to match the odd width: (55 - 21) / 2 = 17. With these styles the
    // handle stops 8 pixels short of both ends.
    EXPECT_EQ(slider->GetHandleRect(1, true), (TRectF{17, 8, 38, 29}));
    EXPECT_EQ(slider->GetHandleRect(0, true).Bottom, 177);
}

TEST_F(SliderLayout, OnItsSideTheMinimumIsLeftAndTheShadowStillBelow) {
    slider->SetWidth(36);
    LayOnItsSide(*slider);
    // The 32 pixels of the handle are centred in a height of 36, from 2 to 34, and the shadow
    // still adds six at the bottom, not at the left end.
    EXPECT_EQ(slider->GetHandleBounds(), (TRect{0, 2, 29, 40}));
    EXPECT_EQ(slider->GetRect_Outside(), (TRect{0, 0, 185, 40}));
    slider->SetValue(256);
    EXPECT_EQ(slider->GetHandleBounds(), (TRect{156, 2, 185, 40}));
}

TEST_F(SliderLayout, PanningMovesTheRailAndTakesTheRulerAndTheMarksFromThatSide) {
    const struct {
        float pan;
        float rail_left;
        TSliderSpan ruler;
        // The shift of the rail is limited to 11, where the 32 columns of the handle meet the edge
        // of the 54: a pan of 3 gives 26 + 11 = 37. A positive pan takes the marks from the right
        // side, a negative one from the left.
        TRect outside;
    } kCases[] = {{0, 26, {0, 54}, {-4, 0, 58, 191}},
                  {0.25f, 32, {0, 48}, {-4, 0, 54, 191}},
                  {-0.25f, 20, {6, 54}, {0, 0, 58, 191}},
                  {3, 37, {0, 0}, {-4, 0, 54, 191}},
                  {-1, 15, {54, 54}, {0, 0, 58, 191}}};
    slider->PauseStepStyle = VSPS_Dot;
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.pan);
        slider->RulerPan = expected.pan;
        slider->SetPauseValues({128});
        EXPECT_EQ(slider->Layout().Rail.Start, expected.rail_left);
        EXPECT_EQ(slider->Layout().RulerArea, expected.ruler);
        EXPECT_EQ(slider->GetRect_Outside(), expected.outside);
    }
    slider->VectorOptions.Include(vwAltRulerPan);
    slider->UpdateSliderLayout();
    EXPECT_EQ(slider->Layout().Rail.Start, 26);

    slider->VectorOptions.Exclude(vwAltRulerPan);
    slider->SetWidth(20);
    // The pan is still -1 here, but 20 - 32 leaves no room for a shift, so the rail has to stay in
    // the middle.
    EXPECT_EQ(slider->Layout().Rail.Middle(), 10) << "under a handle that is wider than the slider";
}

TEST_F(SliderLayout, TheFillStartsAtTheBottomTheTopOrTheMiddle) {
    // The line of the handle is one pixel thick and belongs to the fill. At 0.0625 it covers
    // 160.25 to 161.25, so a fill from the bottom starts at its upper edge and one from the top
    // ends at its lower edge.
    EXPECT_EQ(slider->GetFillRange(0.0625), (TSliderSpan{160, 171}));
    slider->VectorOptions.Exclude(vwSnapRuler);
    slider->SetOptions(wwRight);
    EXPECT_EQ(slider->GetFillRange(0.0625), (TSliderSpan{14, 161.25f}));
    slider->SetOptions({wwRight, wwCentered});
    // From the middle line, 92 to 93, to the handle's line, 131 to 132, with both included.
    EXPECT_EQ(slider->GetFillRange(0.25), (TSliderSpan{92, 132}));
    EXPECT_EQ(slider->GetFillRange(0.75), (TSliderSpan{53, 93}));
}

TEST_F(SliderLayout, AutoSizeMakesEveryRulerStepWholePixels) {
    slider->SetOptions(wwAutoSize);
    slider->SetRulerBigSteps(8);
    // 156 / 32 is 4.9, so a step becomes 5 and the height 32 * 5 + 29 = 189. The four extra pixels
    // are shared between both ends, which moves the top from 60 to 58.
    EXPECT_EQ(slider->BoundsRect(), Bounds(60, 58, 54, 189)) << "32 steps of 5";
    LayOnItsSide(*slider);
    slider->SetRulerSmallSteps(3);
    // The travel of 160 makes 6.7 per step, rounded to 7: 24 * 7 + 29 = 197, eight more than
    // before, so the left edge moves by four.
    EXPECT_EQ(slider->BoundsRect(), Bounds(56, 58, 197, 54)) << "24 steps of 7";

    int pixels = 10;
    slider->FitToRulerSteps(0.25, pixels, 0);
    // Ten pixels for a quarter of the travel make 40 in all, and 40 + 29 = 69. The left edge stays
    // where it was.
    EXPECT_EQ(slider->BoundsRect(), Bounds(56, 58, 69, 54));
    // These widths leave a travel of zero and of less than zero.
    for (const int too_short : {29, 20}) {
        slider->SetWidth(too_short);
        slider->ApplyRulerPauses();
        EXPECT_EQ(slider->Width(), 29 + 24) << "a step is a pixel at least";
    }
}

TEST_F(SliderLayout, ALoadedSliderGetsItsRulerAndFitsItOnlyAtTheEnd) {
    TVectorSlider* loaded = nullptr;
    // While the form loads, fitting must wait, since properties that decide the size may still
    // follow.
    window.Form()->Load([&] {
        loaded = window.Add<TVectorSlider>(Bounds(0, 50, 40, 200));
        loaded->ApplyRulerPauses();
        EXPECT_EQ(loaded->Height(), 200);
    });
    EXPECT_EQ(loaded->RulerTicks().size(), 33u);
    // This slider has a handle of 30, so 170 / 32 rounds to steps of 5 and the height becomes 160
    // + 30. The ten pixels it loses come off both ends equally.
    EXPECT_EQ(loaded->BoundsRect(), Bounds(0, 55, 40, 190));
    EXPECT_EQ(loaded->GetHandleRect(0, true), (TRectF{11, 160, 29, 190}));
}

TEST_F(SliderLayout, ScalingKeepsRailHandleAndWidthOnThePixelGrid) {
    slider->RailSize = 3;
    window.ScaleTo(144);
    // 54 * 1.5 is 81, but an even width stays even, and the handle's 43.5 becomes an odd 43, so
    // the centred parts still fall on whole pixels.
    EXPECT_EQ(slider->BoundsRect().Size(), (TSize{80, 278}));
    EXPECT_EQ(slider->HandleSize(), 43);
    EXPECT_EQ(slider->RailSize, 5);
    EXPECT_EQ(slider->RailPressedSize, 2);
    EXPECT_EQ(slider->GetHandleRect(1, true), (TRectF{17, 0, 63, 43}));
}

TEST_F(SliderLayout, TheBoundsMakeRoomForThePauseMarksOnBothSides) {
    const struct {
        int ppi;
        TVectorSliderPauseStepStyle style;
        // Going from 96 to 144 ppi enlarges the dot's reach, while the other marks keep theirs.
        int reach;  // the mark and its gap, plus one when they are odd
    } kCases[] = {{96, VSPS_Dot, 4},     {96, VSPS_Bar, 2},  {96, VSPS_Ruler, 4},  {96, VSPS_HorseShoe, 4},
                  {144, VSPS_Dot, 6},    {144, VSPS_Bar, 2}, {144, VSPS_Ruler, 4}, {144, VSPS_HorseShoe, 4},
                  {96, VSPS_InRuler, 0}, {96, VSPS_None, 0}};
    for (const auto& expected : kCases) {
        SCOPED_TRACE(testing::Message() << expected.ppi << " ppi, style " << expected.style);
        TTestWindow scaled(300, 300);
        auto* const marked = scaled.Add<TVectorSlider>(Bounds(60, 60, 54, 185));
        MakeGaugeSlider(*marked);
        scaled.ScaleTo(expected.ppi);
        marked->PauseStepStyle = expected.style;
        marked->SetPauseValues({128});
        marked->UpdateSliderLayout();
        const TRect outside = marked->GetRect_Outside();
        EXPECT_EQ(outside.Left, -expected.reach);
        EXPECT_EQ(outside.Right, marked->Width() + expected.reach);
    }
}

TEST_F(SliderLayout, OnlyTheHandlesWayIsRepaintedOnRequest) {
    // The screenshot comes first so that earlier changes are painted and the pending area belongs
    // to this value alone.
    const auto repainted_for = [&](int value) {
        window.Screenshot();
        slider->SetValue(value);
        return window.PendingUpdate();
    };
    EXPECT_EQ(repainted_for(64), Bounds(60, 60, 54, 191));
    slider->SetOptions(wwInvalidateHandle);
    // The union of the old handle, rows 117 to 152 with its shadow, and the new one from row 78.
    EXPECT_EQ(repainted_for(128), (TRect{11, 78, 43, 152}.Moved(60, 60)));
    slider->SetMax(25600);
    slider->SetValue(12800);
    // One value in 25600 is 0.006 of a pixel, so the snapped handle stays on its row and there is
    // nothing to repaint.
    EXPECT_TRUE(repainted_for(12801).Empty());
}

TEST_F(SliderLayout, MarksBeyondTheBoundsComeAndGoOnTheScreen) {
    // Three columns to the left of the slider, on the row of value 128. Removing the mark has to
    // repaint this place although it lies outside the slider's own width.
    const auto beside_the_middle = [&] { return window.ScreenPixel(60 - 3, 60 + 92); };
    const TPixel background = beside_the_middle();
    slider->PauseStepStyle = VSPS_Dot;
    slider->SetValue(128);
    slider->SetPauseValues({128});
    EXPECT_EQ(beside_the_middle(), ToPixel(slider->FillColor()).Opaque());
    slider->SetPauseValues({});
    EXPECT_EQ(beside_the_middle(), background);
}

}  // namespace
}  // namespace zazodi::test
