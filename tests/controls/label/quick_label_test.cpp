/*
 * Puts quick labels on a test window and checks their bounds, layout flags, click-through and
 * painted pixels. AddLabel sets the options before caption, colour and font, and ExtentOf measures
 * the caption with that font, which gives the size an automatic label must take. Painting is
 * checked at single pixels or against a bitmap drawn by the test.
 */
#include "controls/label/quick_label.h"

#include <gtest/gtest.h>

#include "graphics/fonts/quick_font.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

constexpr TPixel kBehind = ToPixel(TTestWindow::kBackground.Opaque());
constexpr TColor kPlate{0x3070B0};

TQuickLabel* AddLabel(TTestWindow& window, const TRect& bounds, TQuickLabelOptions options, const wchar_t* caption) {
    auto* const label = window.Add<TQuickLabel>(bounds);
    label->SetOptions(options);
    label->SetCaption(caption);
    label->SetColor(kPlate);
    label->QuickFont()->SetName(L"P_Normal");
    label->QuickFont()->SetColor(clWhite);
    return label;
}

TSize ExtentOf(const TQuickLabel* label) {
    return label->QuickFont()->TextExtent(label->Caption(), QFL_BothBounds | QFL_NoPrefix);
}

TEST(QuickLabel, FollowsItsTextFromTheAlignedSide) {
    EXPECT_EQ(CreateUnique<TQuickLabel>()->GetRect_Outside(), (TRect{0, 0, 64, 16}));

    TTestWindow window;
    for (const TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
        TQuickLabel* const label = AddLabel(window, Bounds(80, 10, 64, 16), loAutoSize, L"Blend");
        label->SetAlignment(alignment);
        const TRect before = label->BoundsRect();
        label->SetCaption(L"Motion blending");
        const TRect after = label->BoundsRect();
        EXPECT_EQ(after.Size(), ExtentOf(label));
        const int growth = after.Width() - before.Width();
        ASSERT_GT(growth, 20);
        const int moves_left[] = {0, growth, growth / 2};
        // Indexed by the alignment value: left, right, centre. A right-aligned label moves left by
        // the whole growth and a centred one by half, rounded down, so a growth of 21 would shift
        // it by 10.
        EXPECT_EQ(before.Left - after.Left, moves_left[alignment]);
    }
}

// With loAutoWidth alone the height stays at the given 30 and the width is exactly the text's,
// although the text is engraved. Once the height follows the text too, it gains one row for the
// highlight.
TEST(QuickLabel, EngravingAddsOnePixelOnlyToAnAutomaticHeight) {
    TTestWindow window;
    TQuickLabel* const label = AddLabel(window, Bounds(10, 10, 64, 30), {loAutoWidth, loShowDisabled}, L"Speed");
    label->SetCaption(L"Reflect");
    EXPECT_EQ(label->BoundsRect().Size(), (TSize{ExtentOf(label).Width, 30}));
    label->SetOptions({loAutoSize, loShowDisabled});
    EXPECT_EQ(label->Height(), ExtentOf(label).Height + 1);
}

TEST(QuickLabel, SizesItselfOnceLoadedAndOnceWhenScaled) {
    TTestWindow window;
    TQuickLabel* label = nullptr;
    window.Form()->Load([&] {
        label = AddLabel(window, Bounds(10, 10, 5, 5), loAutoSize, L"Dance move");
        label->SetParentFont(false);
        // While the form loads, the label keeps its given width of 5. The size follows the text by
        // the time Load has returned.
        EXPECT_EQ(label->Width(), 5);
    });
    EXPECT_EQ(label->BoundsRect().Size(), ExtentOf(label));
    const int width = label->Width();
    window.ScaleTo(192);
    // The position doubles from 10 to 20, but the size is the extent of the scaled font rather
    // than the old size doubled, hence the tolerance of 4 below.
    EXPECT_EQ(label->BoundsRect(), Bounds(20, 20, ExtentOf(label).Width, ExtentOf(label).Height));
    EXPECT_NEAR(label->Width(), 2 * width, 4);
}

TEST(QuickLabel, OptionsBecomeLayoutFlagsAndLetClicksThrough) {
    TTestWindow window;
    TQuickLabel* const label = AddLabel(window, Bounds(10, 10, 64, 16), {loKeepInside, loVCenter, loWordWrap}, L"x");
    label->SetAlignment(taRightJustify);
    EXPECT_EQ(label->TextFlags(), 0x2008819);
    EXPECT_EQ(window.Root()->ControlAtPos({20, 20}, false), label);

    label->SetOptions({loKeepInside, loHCenter, loVCenter, loVCenterUpper, loEndEllipsis, loPathEllipsis, loNoClicks});
    label->SetAlignment(taLeftJustify);
    EXPECT_EQ(label->TextFlags(), 0x8162);
    // The point is inside the label, which spans 10 to 74 across and 10 to 26 down, so the null
    // comes from loNoClicks.
    EXPECT_EQ(window.Root()->ControlAtPos({20, 20}, false), nullptr);
}

TEST(QuickLabel, TextBeyondTheBoundsIsPaintedWholeAndWipedAgain) {
    TTestWindow window(120, 40);
    TQuickLabel* const label = AddLabel(window, Bounds(10, 10, 64, 4), {loAutoWidth, loTransparent}, L"Tight jog");
    // Set after loAutoWidth has sized the label, this makes it narrower than its text: the bounds
    // end at 18, while the outside rectangle must reach beyond 30.
    label->SetWidth(8);
    EXPECT_GT(label->GetRect_Outside().Right, 30);

    TDIB expected(120, 40);
    expected.FillRect(expected.GetBoundsRect(), kBehind);
    // Copied before the text is drawn, since the picture without text is what must remain once the
    // caption is cleared.
    const TDIB blank = TDIB::CreateCopy(expected);
    expected.DrawTextF(*label->QuickFont(), label->Caption(), TRectF{10, 9, 120, 40}, 0, TPixel(0xFFFFFFFF));
    EXPECT_TRUE(SamePixels(*window.Screenshot(), expected));
    label->SetCaption(L"");
    EXPECT_TRUE(SamePixels(*window.Screenshot(), blank));
}

TEST(QuickLabel, TheParentShowsThroughRoundCorners) {
    TTestWindow window;
    TQuickLabel* const label = AddLabel(window, Bounds(10, 10, 40, 20), {}, L"");
    const TPixel plate = ToPixel(kPlate.Opaque());
    const struct {
        TQuickLabelStyle style;
        TPixel top, bottom;
    } cases[] = {{QL_Square, plate, plate},
                 {QL_Rounded, kBehind, kBehind},
                 {QL_RoundedTop, kBehind, plate},
                 {QL_RoundedBottom, plate, kBehind}};
    for (const auto& c : cases) {
        label->SetStyle(c.style);
        EXPECT_EQ(window.ScreenPixel(10, 10), c.top) << c.style;
        // Bounds of 10 + 40 by 10 + 20 exclude column 50 and row 30, so (49, 29) is the bottom
        // right pixel.
        EXPECT_EQ(window.ScreenPixel(49, 29), c.bottom) << c.style;
    }
}

TEST(QuickLabel, EngravedTextIsDarkWithAHighlightBelow) {
    TTestWindow window;
    TQuickLabel* const label = AddLabel(window, Bounds(10, 10, 40, 60), loShowDisabled, L"H");
    label->SetColor(TColor(0x808080));
    label->QuickFont()->SetHeight(40);
    const auto picture = RenderControl(label);
    int darkest = 255, lightest = 0, last_dark_row = 0, last_light_row = 0;
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            const int level = picture->GetPixel32(x, y).G();
            darkest = std::min(darkest, level);
            lightest = std::max(lightest, level);
            // The plate's 128 lies between both limits and counts as neither. Text at 85 is dark
            // and the highlight at 158 is light, so comparing their last rows measures the
            // downward shift of one pixel.
            last_dark_row = level < 100 ? y : last_dark_row;
            last_light_row = level > 150 ? y : last_light_row;
        }
    }
    EXPECT_EQ(darkest, 128 - 43);
    EXPECT_EQ(lightest, 128 + 30);
    EXPECT_EQ(last_light_row, last_dark_row + 1);
}

// The style number picks both the option set and the row: the fifth label starts at 4 + 37 * 4 =
// 152 and, at its given height, ends at 186 of 190. A further style needs another entry in options
// and a taller window. The test itself asserts nothing about the pictures it saves.
TEST(QuickLabel, Pictures) {
    const TQuickLabelOptions options[] = {{loEndEllipsis, loVCenter},
                                          {loPathEllipsis, loVCenterUpper},
                                          {loWordWrap, loHCenter, loVCenter},
                                          {loAutoSize, loShowDisabled},
                                          {loAutoWidth, loVCenter}};
    ContactSheet sheet(2, 2);
    for (const int ppi : {96, 192}) {
        TTestWindow window(180, 190);
        for (int style = QL_Square; style <= QL_RoundedSubtle; ++style) {
            TQuickLabel* const label =
                AddLabel(window, Bounds(8, 4 + 37 * style, 90, 34), options[style], L"Load a sprite sheet & dance");
            label->SetStyle(TQuickLabelStyle(style));
        }
        window.ScaleTo(ppi);
        sheet.Add(std::to_string(ppi), *window.Screenshot());
    }
    sheet.Save("labels.png");
}

}  // namespace
}  // namespace zazodi::test
