/*
 * Checks how buttons look, first by numbers and single pixels, then as whole pictures. The layout
 * tests call the placing functions directly, while the colour tests render a button and read the
 * pixel in its middle. The ButtonSheets tests at the end run through styles, alignments, arrows
 * and check marks at 96 and 192 ppi. Their TButtonSheet builds each control in a window of its
 * own, checks that it paints something but nothing beyond its bounds, and collects the pictures
 * into a file.
 */
#include "controls/button/button_layout.h"
#include "controls/button/check_box.h"
#include "controls/button/drop_arrow.h"
#include "graphics/dibmp.h"
#include "graphics/fonts/quick_font.h"
#include "tests/controls/button/button_fixture.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

using ButtonLook = ButtonFixture;

constexpr TColor kInk{0xCBC7C1};

void SetFont(TCustomQuickBtn* button, const wchar_t* preset = L"P_Normal", TColor color = kInk) {
    // Detached from the parent's font first, so that the preset and the color set below are the
    // button's own.
    button->SetParentFont(false);
    button->QuickFont()->SetName(preset);
    button->QuickFont()->SetColor(color);
}

// The alignment names the place of the text, and the glyph goes to the opposite edge at a spacing
// of 2. With ttaLeft it starts at 60 - 10 - 2 = 48, with ttaTop at 30 - 6 - 2 = 22. The caption
// may run across the glyph except in the top row, where it ends at 22 - 2 = 20, and beside
// ttaBitmapLeft and ttaBitmapRight. Those two give it the room up to 48 - 2 = 46 or from 2 + 10 +
// 2 = 14, with the flags of ttaRight and ttaLeft, so that it sits against the glyph.
TEST_F(ButtonLook, GlyphAndCaptionShareTheContent) {
    const struct {
        TTextAlign align;
        TPoint glyph;
        TRectF caption;
        TQFFlags flags;
    } cases[] = {
        {ttaTopLeft, {25, 22}, {2, 2, 58, 20}, 0},       {ttaTop, {25, 22}, {2, 2, 58, 20}, 2},
        {ttaTopRight, {25, 22}, {2, 2, 58, 20}, 1},      {ttaRight, {2, 12}, {2, 2, 58, 28}, 0x19},
        {ttaBottomRight, {25, 2}, {2, 2, 58, 28}, 0x11}, {ttaBottom, {25, 2}, {2, 2, 58, 28}, 0x12},
        {ttaBottomLeft, {25, 2}, {2, 2, 58, 28}, 0x10},  {ttaLeft, {48, 12}, {2, 2, 58, 28}, 0x18},
        {ttaBitmapLeft, {48, 12}, {2, 2, 46, 28}, 0x19}, {ttaBitmapRight, {2, 12}, {14, 2, 58, 28}, 0x18},
        {ttaCenter, {25, 12}, {2, 2, 58, 28}, 0x1A},     {ttaBitmapTop, {25, 12}, {2, 2, 58, 28}, 0x1A},
    };
    for (const auto& c : cases) {
        const TRect glyph = PlaceGlyph({0, 0, 60, 30}, {10, 6}, c.align, 2);
        EXPECT_EQ(glyph, Bounds(c.glyph.X, c.glyph.Y, 10, 6)) << int{c.align};
        EXPECT_EQ(CaptionRoom({0, 0, 60, 30}, glyph, c.align, 2), c.caption) << int{c.align};
        // 0x100040 is common to all alignments without options, and the table holds only what each
        // one adds.
        EXPECT_EQ(CaptionFlags(c.align, {}), 0x100040 + c.flags) << int{c.align};
    }
    EXPECT_EQ(CaptionFlags(ttaLeft, {tbTextMidEllipsis, tbTextFillWidth, tbTextCenterUpper}), 0x102120u);
    EXPECT_EQ(CaptionFlags(ttaLeft, {tbTextCenterUpper, tbTextCenterGlyph}), 0x100068u);
}

TEST_F(ButtonLook, TheArrowTakesItsRoomFromTheCaption) {
    button->SetStyle(FS_Glass);
    button->SetCaption(L"x");
    // Leaves the button at the given alignment, which the ShowsBeside checks rely on: they test
    // the ttaLeft of the last call.
    const auto room = [&](TTextAlign align) {
        button->SetTextAlign(align);
        return TDropArrow(*button, {0, 0, 60, 30}).CaptionRect();
    };
    EXPECT_EQ(room(ttaCenter), (TFrameRect{0, 0, 49, 30}));
    EXPECT_EQ(room(ttaRight), (TFrameRect{0, 0, 46, 30}));
    EXPECT_EQ(room(ttaBitmapTop), (TFrameRect{0, 0, 60, 22}));
    // A left aligned caption gives up nothing. The arrow then shows only if the caption leaves
    // enough space beside it, which is up to a width of 51 here.
    EXPECT_EQ(room(ttaLeft), (TFrameRect{0, 0, 60, 30}));
    EXPECT_TRUE(TDropArrow(*button, {0, 0, 60, 30}).ShowsBeside(51));
    EXPECT_FALSE(TDropArrow(*button, {0, 0, 60, 30}).ShowsBeside(52));

    button->SetDown(true);
    button->SetFXType(FX_Color);
    // Once lit, the arrow gets its 60 - 49 = 11 here too, and a caption of 52 no longer drives it
    // away.
    EXPECT_EQ(room(ttaLeft), (TFrameRect{0, 0, 49, 30}));
    EXPECT_TRUE(TDropArrow(*button, {0, 0, 60, 30}).ShowsBeside(52));
}

TEST_F(ButtonLook, FrameAndCaptionTradeColorsWhenLit) {
    SetFont(button, L"P_LargeBold", TColor(0xF0E0D0));
    button->QuickFont()->SetHeight(40);
    button->SetCaption(L"I");
    button->SetColor(TColor(0x8090A0));
    button->SetExtraColor(TColor(0x102030));
    button->SetFXType(FX_Blend);
    // Makes SetDown jump, so that the colors are those of the finished FX without any tick.
    FancyAnimations = 0;
    const struct {
        TBtnFrameStyle style;
        bool down;
        std::uint32_t frame, caption;
    } cases[] = {
        {FS_Sober, true, 0x8090A0, 0xF0E0D0},
        {FS_Pad, false, 0x605040, 0xF0E0D0},
        {FS_Pad, true, 0x8090A0, 0x3C4C5C},
        {FS_SoberOutlineColor, true, 0x8090A0, 0x8090A0},
        {FS_SoberOutlineSwitch, false, 0xF0E0D0, 0xF0E0D0},
        {FS_SoberOutlineSwitch, true, 0x8090A0, 0x8090A0},
    };
    for (const auto& c : cases) {
        button->SetStyle(c.style);
        button->SetDown(c.down);
        TBtnFrameParams frame;
        button->FillFrameParams(frame, {0, 0, 60, 30});
        EXPECT_EQ(frame.Color.Value, c.frame) << &c - cases;
        // Only outline styles pass on the extra color here; the others get what lies behind the
        // button.
        EXPECT_EQ(frame.Color2.WithAlpha(0), IsOutlineStyle(c.style) ? button->ExtraColor() : TTestWindow::kBackground);
        EXPECT_EQ(ToColor(RenderControl(button)->GetPixel32(30, 15)).WithAlpha(0).Value, c.caption) << &c - cases;
    }
}

TEST_F(ButtonLook, ACaptionIsHighlightedDimmedOrEngraved) {
    SetFont(button, L"P_LargeBold", TColor(0xC0C0C0));
    button->QuickFont()->SetHeight(40);
    button->SetCaption(L"I");
    button->SetColor(TColor(0x808080));
    button->SetStyle(FS_VectorTransparent);
    // The alpha is dropped because the expected colors have none.
    const auto ink = [&] { return ToColor(RenderControl(button)->GetPixel32(30, 15)).WithAlpha(0); };

    button->SetOption(tbHighlight, true);
    // The highlight waits for the button to be down, so the font's color is unchanged so far.
    EXPECT_EQ(ink(), TColor(0xC0C0C0));
    button->SetDown(true);
    EXPECT_EQ(ink(), TColor(0xD8D8D8));
    // An extra color takes the place of the lightened one.
    button->SetExtraColor(TColor(0x102030));
    EXPECT_EQ(ink(), TColor(0x102030));

    button->SetLookEnabled(false);
    const int behind = TTestWindow::kBackground.R();
    // The dimmed caption keeps 100 / 256 of its distance from the background, about 39 %. The
    // tolerance leaves room for rounding.
    EXPECT_NEAR(ink().R(), behind + (0xC0 - behind) * 100 / 256, 4);
    button->SetStyle(FS_Transparent);
    EXPECT_LT(ink().R(), 0x80);
    // Equal channels show a neutral grey, not a mix with a colored background.
    EXPECT_EQ(ink().R(), ink().B());
}

TEST_F(ButtonLook, PaintHandlersReplaceTheCaptionAndMayFreeTheButton) {
    SetFont(button);
    button->SetStyle(FS_VectorTransparent);
    button->SetCaption(L"MMM");
    std::string events;
    button->OnPaintCaption = [&](TComponent*) { events += "caption "; };
    button->OnPaint = [&](TComponent*) { events += "paint "; };
    const auto picture = RenderControl(button);
    EXPECT_EQ(events, "caption paint ");
    // Row 15 is the middle one and would cross the letters, so a row of pure background proves
    // that the handler replaced the caption.
    for (int x = 0; x < picture->Width(); ++x)
        EXPECT_EQ(ToColor(picture->GetPixel32(x, 15)).WithAlpha(0), TTestWindow::kBackground) << x;

    const TWeakRef alive = button;
    events.clear();
    button->SetOption(tbDownArrow, true);
    // OnPaint, which came after the caption above, must not be called any more once the button is
    // gone.
    button->OnPaintCaption = [](TComponent* sender) { sender->Free(); };
    window.Screenshot();
    EXPECT_FALSE(alive);
    EXPECT_EQ(events, "");
}

TEST_F(ButtonLook, PressedContentShifts) {
    button->SetOption(tbShowPressed, true);
    EXPECT_EQ(button->GetPressedOffset(), TPoint{});
    button->SetDown(true);
    // The content goes down by 1 in each of these styles, but sideways only in some.
    for (const auto& [style, x] :
         {std::pair{FS_Glass, 1}, {FS_VectorTransparent, 0}, {FS_PanelTab, 0}, {FS_ColorBtn, 1}}) {
        button->SetStyle(style);
        EXPECT_EQ(button->GetPressedOffset(), (TPoint{x, 1}));
    }
}

TEST_F(ButtonLook, CheckMarksFollowCheckedEvenWithoutFX) {
    auto* const box = window.Add<TVectorCheckBox>(Bounds(10, 50, 140, 23));
    box->Load([&] { SetFont(box); });
    // Until a check size is set, the mark is as wide as the font's control height.
    EXPECT_EQ(box->GetGlyphRect({}).Width(), box->QuickFont()->GetControlHeight(1));
    box->SetCheckSize(15);
    box->SetCheckStyle(VCS_FlatRound);
    // The middle of the mark: the box starts at 10, the mark 4 further in, and half of its 15 is
    // 7. Half of the box's height of 23 is 11.
    const auto centre = [&] { return ToColor(window.ScreenPixel(10 + 4 + 7, 50 + 11)).WithAlpha(0); };
    EXPECT_EQ(centre(), TTestWindow::kBackground);
    box->SetChecked(true);
    EXPECT_EQ(centre(), box->CheckOnColor());
    window.ScaleTo(192);
    // At twice the scale the mark is 30 wide, set in by 8, and centred in the height: (46 - 30) /
    // 2 = 8.
    EXPECT_EQ(box->GetGlyphRect({0, 0, 280, 46}), Bounds(8, 8, 30, 30));
}

// Builds a control afresh for each picture, and checks that it changes nothing around itself.
class TButtonSheet {
public:
    TButtonSheet(int ppi, int columns, int zoom) : ppi_(ppi), sheet_(columns, zoom) {}

    // The progress runs from 0 to kFullFX, and lay_out works in sizes of 96 ppi because scaling
    // comes after it.
    template <typename T>
    void Add(const std::string& label, TSize size, const std::function<void(T*)>& lay_out, int progress = 0) {
        // Clock and window are new for each picture, so that no state passes from one to the next.
        TManualClock clock;
        TTestWindow window(300, 120);
        T* const button = window.Add<T>(Bounds(10, 10, size.Width, size.Height));
        button->Load([&] {
            // The defaults come before lay_out, which can then override them.
            SetFont(button);
            button->SetColor(TColor(0x36322D));
            lay_out(button);
        });
        window.ScaleTo(ppi_);
        if (progress > 0) {
            // Stops the FX at an exact progress. StartFX may already move it a little, so the
            // attack speed is set to what is still missing and a single tick of 1 ms adds just
            // that. If 4096 is wanted and 1 is reached, the speed becomes 4095. The max keeps it
            // above 0 when nothing is missing.
            button->FXAttack = 1;
            button->StartFX(true, false);
            button->FXAttack = std::max(1, progress - button->FXProgress());
            clock.TickAfter(1);
        }
        const auto picture = RenderControl(button, kMargin);
        sheet_.Add(label, *picture);
        EXPECT_GT(PixelsUnlikeTheBackground(*picture), 20) << label;
        // Wipes the control's own area and leaves the margin of 3 pixels around it. Whatever still
        // differs there was painted outside the bounds.
        picture->FillRect(picture->GetBoundsRect().Grown(-kMargin, -kMargin), ToPixel(TTestWindow::kBackground));
        EXPECT_EQ(PixelsUnlikeTheBackground(*picture), 0) << label;
    }

    // The ppi in the name keeps the two runs of a test from overwriting each other's picture.
    void Save(const std::string& name) const { sheet_.Save(name + "_" + std::to_string(ppi_) + ".png"); }

private:
    static constexpr int kMargin = 3;

    static int PixelsUnlikeTheBackground(const TDIB& picture) {
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x)
                count += ToColor(picture.GetPixel32(x, y)).WithAlpha(0) != TTestWindow::kBackground;
        }
        return count;
    }

    int ppi_;
    ContactSheet sheet_;
};

class ButtonSheets : public testing::TestWithParam<int> {
protected:
    // The base is not ButtonFixture, since TButtonSheet brings its own clock and window, so the
    // level has to be set here too.
    ScopedValue<int> fancy{FancyAnimations, 2};
};
INSTANTIATE_TEST_SUITE_P(PPI, ButtonSheets, testing::Values(96, 192));

TEST_P(ButtonSheets, EveryStyle) {
    // The zoom evens out the scale: 2 at 96 ppi and 1 at 192. Twelve columns hold four styles in
    // three states each.
    TButtonSheet sheet(GetParam(), 12, 192 / GetParam());
    // Both ends are named, so a style added after the last one is drawn only if this bound moves
    // along.
    for (int style = FS_Transparent; style <= FS_Pad2Color; ++style) {
        for (const std::string state : {"up", "down", "off"}) {
            sheet.Add<TQuickBtn>(std::to_string(style) + " " + state, {60, 24}, [&](TQuickBtn* button) {
                button->SetStyle(static_cast<TBtnFrameStyle>(style));
                button->SetOptions({tbBorder, tbShowPressed, tbDownArrow});
                button->SetAllCorners(BC_Rounded_Light);
                button->SetColor(TColor(0x9A7850));
                button->SetExtraColor(TColor(0x3090F0));
                button->SetCaption(L"Move");
                button->SetFXType(FX_Blend);
                button->SetDown(state == "down");
                button->SetEnabled(state != "off");
            });
        }
    }
    sheet.Save("button_styles");
}

TEST_P(ButtonSheets, AlignmentsAndArrows) {
    TButtonSheet sheet(GetParam(), 8, 192 / GetParam());
    for (int align = ttaTopLeft; align <= ttaBitmapBottom; ++align) {
        sheet.Add<TQuickBtn>("align " + std::to_string(align), {80, 40}, [&](TQuickBtn* button) {
            button->SetStyle(FS_Raised);
            button->SetTextAlign(static_cast<TTextAlign>(align));
            button->SetCaption(L"Text");
            button->Glyph().SetSizeEx(12, 12, 32);
            button->Glyph().DrawMode = dmAlphaBlend;
            button->Glyph().FillRoundRect({0, 0, 12, 12}, 5, TPixel(0xFFE85028));
            // The frame was drawn straight into the bitmap, so the change has to be announced.
            button->Glyph().Changed();
        });
    }
    const struct {
        TPopupAlign side;
        TTextAlign align;
        const wchar_t* caption;
    } arrows[] = {{Popup_Bottom, ttaCenter, L"Below"},  {Popup_Right, ttaRight, L"Right"},
                  {Popup_Top, ttaCenter, L"Above"},     {Popup_Normal, ttaLeft, L"A long caption"},
                  {Popup_Bottom, ttaBitmapTop, L"Top"}, {Popup_Bottom, ttaCenter, L""}};
    for (const auto& arrow : arrows) {
        // The start, the middle and the end of the FX, side by side for each arrow.
        for (const int progress : {0, kFullFX / 2, kFullFX}) {
            const auto lay_out = [&](TQuickBtn* button) {
                button->SetStyle(FS_SoberCombo);
                button->SetOptions({tbBorder, tbDownArrow});
                button->SetAllCorners(BC_Rounded_Light);
                button->SetTextAlign(arrow.align);
                button->SetCaption(arrow.caption);
                button->PopupAlign = arrow.side;
            };
            sheet.Add<TQuickBtn>("FX " + std::to_string(progress), {80, 34}, lay_out, progress);
        }
    }
    sheet.Save("button_layouts");
}

TEST_P(ButtonSheets, EveryCheckMark) {
    TButtonSheet sheet(GetParam(), 5, 384 / GetParam());
    for (int style = VCS_RoundLed; style <= VCS_RoundLed3; ++style) {
        for (const int column : {0, 1, 2, 3, 4}) {
            const auto lay_out = [&](TVectorCheckBox* box) {
                box->SetCheckStyle(static_cast<TVectorCheckBoxCheckStyle>(style));
                box->SetCaption(L"Solid");
                box->SetFXType(FX_Blend);
                if (column == 4)
                    box->SetExtraColor(TColor(0x40C040));
            };
            // Columns 0 to 3 go up in thirds of the full FX: 0, 4096, 8192 and 12288. Column 4
            // stays at the full value and differs by its extra color, so each style fills one row
            // of five.
            const int progress = std::min(column, 3) * kFullFX / 3;
            sheet.Add<TVectorCheckBox>(std::to_string(style) + " at " + std::to_string(progress), {60, 23}, lay_out,
                                       progress);
        }
    }
    sheet.Save("check_marks");
}

}  // namespace
}  // namespace zazodi::test
