/*
 * Paints a slider into a bitmap and checks single pixels, or the extent of what was drawn, against
 * expected colours. Paint refreshes the layout, clears the picture and draws; At, Shows and
 * InkOfRow then read the latest picture, so a changed property needs another Paint before it can
 * be seen. Tests address pixels in the upright slider's coordinates even when it lies on its side.
 * The usual value of 64 puts the handle's line on row 131, with the unlit rail above it and the
 * fill below.
 */
#include "runtime/tools/color_math.h"
#include "runtime/tools/rect_tools.h"
#include "tests/controls/slider/slider_fixture.h"
#include "tests/support/framework/user_input.h"

namespace zazodi::test {
namespace {

constexpr TColor Gray(int level) {
    return TColor::FromRGB(level, level, level);
}

constexpr int kBack = 200;
constexpr int kDark = 69;
constexpr TColor kFill = TColor::FromRGB(240, 120, 0);
constexpr TColor kPressedFill = TColor::FromRGB(0, 120, 240);

// A rail of grey 100 on grey 200, at a quarter of the travel: the handle covers rows 117 to 145.
class SliderPainting : public SliderFixture {
protected:
    // Room around the slider for pause marks and shadow, which are drawn outside its bounds. With
    // the moved origin those pixels have negative coordinates.
    static constexpr int kMargin = 10;

    SliderPainting() {
        picture.MoveOrigin(kMargin, kMargin);
        slider->SetRailColor(Gray(100));
        slider->SetFillColor(kFill);
        slider->SetFillPressedColor(kPressedFill);
        slider->SetValue(64);
    }

    void Paint() {
        // Several styles are plain members that the tests assign directly, so the layout is
        // brought up to date before drawing.
        slider->UpdateSliderLayout();
        picture.FillRect(picture.ImageRect(), ToPixel(Gray(kBack)).Opaque());
        PaintUnclipped(*slider, picture);
    }

    // In the slider frame.
    TColor At(int x, int y) const {
        // On its side the slider has its minimum at the left, so row y becomes column 184 - y,
        // counted back from the last of 185 pixels. Row 131 is read from column 53. The alpha is
        // cleared so that colours compare by their RGB alone.
        const bool turned = slider->Orientation == trHorizontal;
        return ToColor(turned ? picture.GetPixel32(184 - y, x) : picture.GetPixel32(x, y)).WithAlpha(0);
    }

    // Soft-edged rectangles fall a little short of their colour.
    testing::AssertionResult Shows(int x, int y, TColor color, int tolerance = 3) const {
        // The tolerance applies to red, green and blue separately.
        for (int i = 0; i < 3; ++i) {
            if (std::abs(At(x, y).Byte(i) - color.Byte(i)) > tolerance)
                return testing::AssertionFailure()
                       << x << ", " << y << " is " << At(x, y).R() << " " << At(x, y).G() << " " << At(x, y).B();
        }
        return testing::AssertionSuccess();
    }

    // The first and the last column of a row, within the left half, that are not background.
    std::pair<int, int> InkOfRow(int y) const {
        // A row without ink returns this inverted pair, so a first column of MaxInt means that
        // nothing was drawn.
        std::pair ink{MaxInt, MinInt};
        // Stopping at column 24 keeps out the rail, whose frame starts at column 25.
        for (int x = -kMargin; x < 25; ++x) {
            if (!Shows(x, y, Gray(kBack)))
                ink = {std::min(ink.first, x), x};
        }
        return ink;
    }

    // Around the pixels that a pointer changes on the bare handle.
    TRect MarkedBy(TVectorSliderPointerStyle pointer) {
        slider->SetPointerStyle(VSP_None);
        Paint();
        std::vector<std::pair<TPoint, TColor>> bare;
        // The rows take in the whole handle, 117 to 145, and a few on either side.
        for (int y = 110; y < 150; ++y) {
            for (int x = 0; x < 54; ++x)
                bare.emplace_back(TPoint{x, y}, At(x, y));
        }
        slider->SetPointerStyle(pointer);
        Paint();
        // Starting inverted lets the first changed pixel set all four edges. The picture with the
        // pointer is left in place, so callers can go on to sample it.
        TRect marked{MaxInt, MaxInt, MinInt, MinInt};
        for (const auto& [pos, color] : bare) {
            if (At(pos.X, pos.Y) != color)
                marked = UnitedRect(marked, Bounds(pos.X, pos.Y, 1, 1));
        }
        return marked;
    }

    // The slider stays on its side afterwards, so mouse positions that follow a call are in turned
    // coordinates.
    void InBothOrientations(auto check) {
        check();
        LayOnItsSide(*slider);
        SCOPED_TRACE("horizontal");
        check();
    }

    TDIB picture{220, 220};
};

TEST_F(SliderPainting, EachRailHasItsOwnShades) {
    const struct {
        TVectorSliderRailStyle style;
        int frame;
        int track;
        int beyond_the_travel;
    } kRails[] = {{VSR_None, kBack, kBack, kBack},        {VSR_Line, kBack, kDark, kBack},
                  {VSR_Gauge, kDark, 88, kDark},          {VSR_AltGauge, kDark, 88, kBack},
                  {VSR_Carved, kDark, 101, kDark},        {VSR_GaugeDarkCenter, kDark, 1, kBack},
                  {VSR_GaugeDarkCenterAlt, 26, 34, kBack}};
    // Ruler ticks would otherwise show in the sampled columns.
    slider->RulerStyle = VSRU_None;
    InBothOrientations([&] {
        for (const auto& rail : kRails) {
            SCOPED_TRACE(rail.style);
            slider->RailStyle = rail.style;
            Paint();
            // Row 70 is above the handle, where the rail is unlit. Columns 25 and 28 are the frame
            // on either side of the track, which fills columns 26 and 27.
            EXPECT_EQ(At(25, 70), Gray(rail.frame));
            EXPECT_EQ(At(26, 70), Gray(rail.track));
            EXPECT_EQ(At(28, 70), Gray(rail.frame));
            // The travel starts at row 14, so row 11 shows whether a rail style extends past it.
            EXPECT_EQ(At(26, 11), Gray(rail.beyond_the_travel));
            // Row 160 is below the handle and therefore filled, unless there is no rail to fill.
            EXPECT_EQ(At(27, 160), rail.style == VSR_None ? Gray(kBack) : kFill);
        }
    });
}

TEST_F(SliderPainting, EachRulerHasItsOwnTicks) {
    const struct {
        TVectorSliderRulerStyle style;
        std::pair<int, int> minor_tick;
        int minor_level;
        int between_ticks;
    } kRulers[] = {{VSRU_Transparent, {0, 22}, 151, kBack},
                   {VSRU_RulerIn, {0, 11}, kDark, kBack},
                   {VSRU_RulerOut, {7, 22}, kDark, kBack},
                   {VSRU_InterFillIn, {0, 11}, kDark, 171},
                   {VSRU_InterFill, {7, 22}, kDark, 171}};
    InBothOrientations([&] {
        for (const auto& ruler : kRulers) {
            SCOPED_TRACE(ruler.style);
            slider->RulerStyle = ruler.style;
            Paint();
            // Row 14 holds a major tick, which spans the full 0 to 22 in these styles. The styles
            // differ in the part of that span that a minor tick, as on row 53, takes up.
            EXPECT_EQ(InkOfRow(14), std::pair(0, 22));
            EXPECT_EQ(InkOfRow(53), ruler.minor_tick);
            // Column 9 lies within the minor tick of all five styles, and 44 is its mirror image,
            // 53 - 9.
            for (const int x : {9, 44}) {
                EXPECT_TRUE(Shows(x, 53, Gray(ruler.minor_level)));
                // A tick is one row thick and keeps a clear row on both sides, even where the
                // space between ticks is shaded.
                EXPECT_TRUE(Shows(x, 52, Gray(kBack)) && Shows(x, 54, Gray(kBack)));
                EXPECT_TRUE(Shows(x, 51, Gray(ruler.between_ticks)) && Shows(x, 55, Gray(ruler.between_ticks)));
            }
        }
    });
}

TEST_F(SliderPainting, TicksLightUpFromTheMiddleOrAtAPause) {
    const auto lit_ticks = [&] {
        Paint();
        std::vector<int> lit;
        for (int tick = 0; tick <= 6; ++tick) {
            // Six steps divide the travel of 156 into 26 rows each, counted up from the minimum on
            // row 170.
            if (Shows(1, 170 - 26 * tick, kFill))
                lit.push_back(tick);
        }
        return lit;
    };
    slider->SetOptions(wwRulerPauses);
    slider->SetMin(-96);
    slider->SetMax(96);
    slider->BuildRuler(6, 0);
    for (int tick = 1; tick <= 5; ++tick) {
        // 192 values over six steps make 32 per tick, so these values fall exactly on ticks 1 to
        // 5.
        slider->SetValue(-96 + 32 * tick);
        EXPECT_EQ(lit_ticks(), std::vector{tick});
    }
    // One short of tick 5, which is at 64. A tick lights as a pause only on an exact match.
    slider->SetValue(63);
    EXPECT_TRUE(lit_ticks().empty());
    slider->SetOptions(wwCentered);
    // Tick 3 is the middle, value 0. From there 63 reaches past tick 4 at 32 but not tick 5 at 64.
    EXPECT_EQ(lit_ticks(), (std::vector{3, 4}));
    slider->SetValue(-64);
    EXPECT_EQ(lit_ticks(), (std::vector{1, 2, 3}));
}

TEST_F(SliderPainting, PauseMarksStandBesideTheRulerUntilAPress) {
    const struct {
        TVectorSliderPauseStepStyle style;
        int outer_column;
        int solid_column;
        bool tall;
    } kMarks[] = {{VSPS_Dot, -4, -3, true},
                  {VSPS_Bar, -2, -2, true},
                  {VSPS_Ruler, -3, -2, false},
                  {VSPS_HorseShoe, -3, -3, true}};
    slider->RulerStyle = VSRU_None;
    slider->SetHandleStyle(VSH_None);
    // With the value at 64, the pause on row 131 has been reached and shows the fill colour, while
    // the one at 192, row 53, stays dark.
    slider->SetPauseValues({64, 192});
    InBothOrientations([&] {
        for (const auto& mark : kMarks) {
            SCOPED_TRACE(mark.style);
            slider->PauseStepStyle = mark.style;
            Paint();
            EXPECT_EQ(InkOfRow(53).first, mark.outer_column);
            // A tall mark also covers the next row; the ruler mark is a single row thick.
            EXPECT_EQ(InkOfRow(54).first != MaxInt, mark.tall);
            // The right-hand mark mirrors the left one about the slider's 54 columns, so -3
            // becomes 56. The wide tolerance allows for smoothed edges.
            for (const int x : {mark.solid_column, 53 - mark.solid_column})
                EXPECT_TRUE(Shows(x, 53, Gray(kDark), 12) && Shows(x, 131, kFill, 12));
        }
    });
    // This pan is too small to move the rail by a pixel, yet its sign is enough to drop the marks
    // on the right.
    slider->RulerPan = 0.01f;
    slider->SetOptions(wwShowDisabled);
    Paint();
    EXPECT_TRUE(Shows(-3, 131, Gray(kDark), 12) && Shows(56, 131, Gray(kBack)));
    EXPECT_EQ(At(26, 160), TColor::FromRGB(144, 24, 0));
    // The slider still lies on its side, so column 53 is the line of value 64 and the press lands
    // on the handle.
    PressMouse(slider, {53, 27});
    Paint();
    EXPECT_EQ(At(-3, 131), Gray(kBack));
}

TEST_F(SliderPainting, APressWidensTheRailAndBlendsTheColours) {
    slider->RailStyle = VSR_Line;
    slider->RailPressedSize = 6;
    slider->SetHandleStyle(VSH_Flat);
    slider->SetHandleColor(clBlack);
    slider->SetHandlePressedColor(Gray(128));
    slider->SetPauseValues({64});
    PressMouse(slider, {27, 131});
    clock.Tick(2);
    // Three ticks of 16 ms, where 300 ms leave a hundredth: 0.521 of the way.
    Paint();
    // Red falls from 240 to 240 * 0.479 = 115 and blue rises to 240 * 0.521 = 125. The width is 2
    // + 4 * 0.521, about 4, so column 25 is covered and column 24 barely touched.
    EXPECT_TRUE(Shows(25, 160, TColor::FromRGB(115, 120, 125), 1));
    EXPECT_TRUE(Shows(24, 160, Gray(kBack), 10));
    // The handle's own colour has come to 128 * 0.521 = 66, and the flat style's shading adds 22
    // at this spot.
    EXPECT_TRUE(Shows(27, 131, Gray(66 + 22), 1));

    ASSERT_TRUE(clock.Settle());
    Paint();
    // At its full width of 6 the rail covers columns 24 to 29.
    EXPECT_EQ(At(24, 160), kPressedFill);
    ReleaseMouse(slider, {27, 131});
    Paint();
    // Column 25 is outside the narrow rail of columns 26 and 27. Finding the plain fill colour
    // there shows that the colour has switched at once while the rail is still wide.
    EXPECT_EQ(At(25, 160), kFill) << "at a pause the colour returns before the width";
}

TEST_F(SliderPainting, TheClassicHandleIsShadedFromItsColour) {
    // The expected shades are brightness offsets from the handle's colour, so they follow when
    // that colour changes.
    const auto shaded = [&](int offset) { return ColorAdd(slider->HandleColor(), offset); };
    slider->RulerStyle = VSRU_None;
    Paint();
    // Where the gradients of the caps' faces and of the band have got to.
    EXPECT_TRUE(Shows(27, 122, shaded(38)));
    EXPECT_TRUE(Shows(27, 128, shaded(51)));
    EXPECT_TRUE(Shows(27, 140, shaded(-44)));
    // The two ends of the pointer, mirrored about the middle of the 54 columns, with a darker
    // upper edge and a lighter lower one.
    for (const int x : {19, 34}) {
        EXPECT_LT(At(x, 130).G(), 30);
        EXPECT_LT(At(x, 132).G(), 90);
    }
    // These points bound the pointer: the gap in its middle columns would be missed by a full
    // line, and so would the rows above and below.
    for (const TPoint beside_the_pointer : {TPoint{17, 131}, {36, 131}, {27, 129}, {27, 133}})
        EXPECT_GT(At(beside_the_pointer.X, beside_the_pointer.Y).G(), 130);
    // The shadow is black with an alpha of 0x48, so 200 * 183 / 255 = 143 remains. It ends six
    // rows below the handle, before row 152.
    EXPECT_TRUE(Shows(22, 150, Gray(kBack * (255 - 0x48) / 255), 1));
    EXPECT_EQ(At(22, 152), Gray(kBack));
}

TEST_F(SliderPainting, TheOtherHandlesAreShadedFromTheirColourToo) {
    const struct {
        TVectorSliderHandleStyle style;
        TPoint pos;
        int offset;
    } kSamples[] = {
        {VSH_Flat, {27, 131}, 48},          {VSH_Flat, {27, 122}, 56},       {VSH_Flat, {11, 131}, -12},
        {VSH_Mixer, {42, 131}, 0},          {VSH_PointUp, {27, 131}, -28},   {VSH_SoftBumpKnob, {27, 131}, -2},
        {VSH_SoftBumpKnob, {27, 138}, -14}, {VSH_ChromeKnob, {34, 131}, -9}, {VSH_SimpleEqKnob, {27, 117}, 0}};
    // A colour of medium levels, so that offsets from -28 to 56 do not run into 0 or 255 and hide
    // a wrong shade.
    slider->SetHandleColor(TColor::FromRGB(170, 140, 80));
    // The samples on row 131 would otherwise hit the pointer instead of the handle's shading.
    slider->SetPointerStyle(VSP_None);
    for (const auto& [style, pos, offset] : kSamples) {
        slider->SetHandleStyle(style);
        Paint();
        EXPECT_TRUE(Shows(pos.X, pos.Y, ColorAdd(slider->HandleColor(), offset))) << style;
    }
}

TEST_F(SliderPainting, EachPointerMarksItsOwnPartOfTheHandle) {
    const struct {
        TVectorSliderHandleStyle handle;
        TVectorSliderPointerStyle pointer;
        TRect marked;
        // Zero leaves out the colour check. Otherwise this column on row 131 must show the fill
        // colour.
        int fill_colored_column = 0;
    } kPointers[] = {{VSH_Classic, VSP_CarvedLine, {15, 131, 39, 133}},
                     {VSH_Classic, VSP_FullCarvedLine, {12, 131, 42, 133}},
                     {VSH_Classic, VSP_CarvedLine2, {15, 131, 39, 133}},
                     {VSH_Classic, VSP_Band, {18, 130, 36, 133}},
                     {VSH_Classic, VSP_FullBand, {12, 130, 42, 133}},
                     {VSH_Classic, VSP_Opening, {12, 130, 42, 133}},
                     {VSH_Classic, VSP_SideDots, {15, 131, 39, 133}},
                     {VSH_Classic, VSP_Grid, {18, 130, 36, 134}},
                     {VSH_Classic, VSP_Holes, {19, 129, 35, 134}},
                     {VSH_Classic, VSP_ColorLine, {15, 130, 39, 133}, 27},
                     {VSH_SoftBumpKnob, VSP_CarvedLine, {16, 131, 38, 133}},
                     {VSH_SoftBumpKnob, VSP_SideDots, {13, 131, 41, 133}},
                     {VSH_SoftBumpKnob, VSP_Band, {17, 130, 37, 133}},
                     {VSH_SoftBumpKnob, VSP_ColorLine, {16, 130, 38, 133}, 27},
                     {VSH_SoftBumpKnob, VSP_ColorDots, {16, 130, 38, 133}, 17},
                     {VSH_Flat, VSP_CarvedLine, {12, 131, 42, 133}},
                     {VSH_Mixer, VSP_CarvedLine, {11, 131, 43, 133}},
                     {VSH_Mixer, VSP_FullCarvedLine, {12, 130, 42, 132}, 27},
                     {VSH_Mixer, VSP_ColorLine, {13, 131, 41, 132}, 27}};
    for (const auto& [handle, pointer, marked, fill_colored_column] : kPointers) {
        SCOPED_TRACE(testing::Message() << handle << ", " << pointer);
        slider->SetHandleStyle(handle);
        // MarkedBy ends with the pointer painted, and the colour check after it reads that same
        // picture.
        EXPECT_EQ(MarkedBy(pointer), marked);
        EXPECT_TRUE(fill_colored_column == 0 || Shows(fill_colored_column, 131, kFill));
    }
}

TEST_F(SliderPainting, ACapMirrorsTheFillInFrontOfIt) {
    const auto tint_of_caps = [&] {
        Paint();
        // The sampled rows are one inside the handle's edges, 117 and 145. More red than blue
        // reveals the orange fill.
        return std::pair{At(26, 118).R() > At(26, 118).B(), At(26, 144).R() > At(26, 144).B()};
    };
    slider->SetHandleStyle(VSH_Mixer);
    EXPECT_EQ(tint_of_caps(), std::pair(false, false));
    slider->VectorOptions.Include(vwReflection);
    // The fill lies below the handle, so the lower cap reflects it. With wwRight it comes from the
    // top and the upper cap does.
    EXPECT_EQ(tint_of_caps(), std::pair(false, true));
    slider->SetOptions(wwRight);
    EXPECT_EQ(tint_of_caps(), std::pair(true, false));
    slider->RailStyle = VSR_None;
    // Without a rail no fill is drawn, so there is nothing to reflect.
    EXPECT_EQ(tint_of_caps(), std::pair(false, false));
}

TEST_F(SliderPainting, TheOwnerAdjustsTheFillAndTheShadow) {
    slider->RulerStyle = VSRU_None;
    slider->OnAdjustParams = [](TComponent*, TParams_VectorSlider& params) {
        // The handler first sees what the slider worked out itself: the fill from the handle's
        // line on row 131 to the end of the last line at 171.
        EXPECT_EQ(params.FillColor, kFill.Opaque());
        EXPECT_EQ((TSliderSpan{params.FillStart, params.FillEnd}), (TSliderSpan{131, 171}));
        // A fractional start tests the rounding: the rectangle offered to OnAdjustFilling begins
        // at row 40. The final 0 removes the shadow, which row 148 confirms.
        params = {kPressedFill.Opaque(), 40.75f, 60, 0};
    };
    slider->OnAdjustFilling = [](TComponent*, TColor& color, TColor&, TRect& rect) {
        EXPECT_EQ(rect, (TRect{26, 40, 28, 60}));
        color = clWhite.Opaque();
        rect = {0, 70, 54, 80};
    };
    Paint();
    // With this rail style the fill follows the params and ignores the rectangle that
    // OnAdjustFilling hands back.
    EXPECT_EQ(At(26, 50), kPressedFill);
    EXPECT_EQ(At(22, 148), Gray(kBack));
    slider->RailStyle = VSR_Line;
    Paint();
    // For the line rail the returned rectangle is what gets filled. It spans the slider's whole
    // width, but the fill stays within the rail, so column 25 keeps the background.
    EXPECT_TRUE(Shows(26, 50, Gray(kDark)) && Shows(26, 75, clWhite) && Shows(25, 75, Gray(kBack)));

    // Freeing the slider in the middle of its own painting must leave the window's background, and
    // slider may not be used after this.
    slider->OnAdjustParams = [](TComponent* sender, TParams_VectorSlider&) { sender->Free(); };
    EXPECT_EQ(window.ScreenPixel(60 + 27, 60 + 160), ToPixel(TTestWindow::kBackground).Opaque());
}

TEST_F(SliderPainting, WithoutARangeThereIsARailButNoHandle) {
    slider->PauseStepStyle = VSPS_Bar;
    slider->SetPauseValues({0});
    // With minimum and maximum both 0, a value has no fraction of the range; the slider must not
    // divide by that range.
    slider->SetMax(0);
    slider->SetValue(0);
    Paint();
    EXPECT_EQ(At(26, 160), Gray(88));
    // A handle at the minimum would cover this pixel.
    EXPECT_EQ(At(20, 180), Gray(kBack));
    // The pause at 0 is still placed at the minimum, row 170, and counts as reached.
    EXPECT_TRUE(Shows(-2, 170, kFill));
}

TEST_F(SliderPainting, WithoutTravelAllTicksShareOneRow) {
    // The height equals the handle's, so the travel is zero and the ticks fall together on the
    // handle's line, row 14.
    slider->SetHeight(29);
    Paint();
    EXPECT_TRUE(Shows(1, 14, Gray(kDark)));
    EXPECT_LT(At(9, 13).G(), kBack) << "the shading between them has no slope, rather than an undefined one";
    EXPECT_EQ(At(1, 13), Gray(kBack));
}

}  // namespace
}  // namespace zazodi::test
