/*
 * Checks how a wallpaper is tiled and painted on panels, window borders and forms, how a panel
 * keeps its child forms at its edges, and how a panel form lives inside a foreign window. The
 * chart bitmap writes each pixel's position into its colour, so SourceOf can tell from any painted
 * pixel which part of the image it came from. WindowPixel reads the border as well as the client
 * area. The EditorPanel tests share a hidden editor form with one panel on it, which they attach
 * to a foreign host window.
 */
#include "controls/core/quick_graphic_control.h"
#include "forms/wallpaper/wp_control_form.h"
#include "forms/wallpaper/wp_form.h"
#include "graphics/dibmp.h"
#include "tests/forms/framed/sample_forms.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/framework/foreign_window.h"
#include "tests/support/framework/window_pixels.h"

namespace zazodi::test {
namespace {

using Wallpaper = FormsTest;

constexpr TRect kTenAllRound{10, 10, 10, 10};

// Each pixel holds its own x in red and its y in green.
class TChartBitmap : public TDIBmp {
public:
    // Positions up to 99 and 59 fit into a byte each. The constant 1 in blue marks a pixel as
    // coming from the chart.
    TChartBitmap() : TDIBmp(100, 60) {
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x)
                *Pixels32(x, y) = TPixel::FromRGB(x, y, 1, 255);
        }
    }
};

// Takes a TPixel as well as a TColor. Any other blue value, such as the 0 of an unpainted bitmap,
// gives {-1, -1}.
TPoint SourceOf(auto color) {
    return color.B() == 1 ? TPoint{color.R(), color.G()} : TPoint{-1, -1};
}

// Of the whole window, border included.
TColor WindowPixel(TWinControl* control, int x, int y) {
    // Pending painting is done first, because GetPixel reads what the window shows at that moment.
    RedrawWindow(control->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME);
    // This context starts at the window's corner, not the client area's, so with a border of 4 the
    // columns 0 to 3 are border.
    const HDC dc = GetWindowDC(control->Handle());
    const TColor color(GetPixel(dc, x, y));
    ReleaseDC(control->Handle(), dc);
    return color;
}

TEST_F(Wallpaper, KeepsItsCornersAndRepeatsItsMiddle) {
    TChartBitmap chart;
    // Each row holds the border, the origin, the target pixel and the expected source. With a
    // border of 10 the middle of the chart is 80 by 40 and repeats up to the last 10 pixels of the
    // 250 by 120 target. So x 90 starts again at 10, x 239 gives (239 - 10) % 80 + 10 = 79, and x
    // 240 is column 90 of the right border. An origin of {-4, -6} shifts the pattern, so x 86
    // already starts the second tile.
    const struct {
        TRect border;
        TPoint origin;
        TPoint at;
        TPoint source;
    } cases[] = {
        {kTenAllRound, {}, {89, 49}, {89, 49}},
        {kTenAllRound, {}, {90, 50}, {10, 10}},
        {kTenAllRound, {}, {170, 90}, {10, 10}},
        {kTenAllRound, {}, {239, 109}, {79, 29}},
        {kTenAllRound, {}, {240, 110}, {90, 50}},
        {kTenAllRound, {}, {249, 119}, {99, 59}},
        {kTenAllRound, {-4, -6}, {0, 0}, {4, 6}},
        {kTenAllRound, {-4, -6}, {86, 44}, {10, 10}},
        {{}, {}, {249, 119}, {49, 59}},
        // Without a middle there is nothing to go on with.
        {{50, 30, 50, 30}, {}, {49, 29}, {49, 29}},
        {{50, 30, 50, 30}, {}, {50, 30}, {-1, -1}},
        {{90, 90, 90, 90}, {}, {200, 100}, {-1, -1}},
    };
    for (const auto& [border, origin, at, source] : cases) {
        const TWallPaperLayout layout{&chart, border, origin};
        TDIB direct(250, 120), through_gdi(250, 120, 32, TDIBStorage::Section);
        // With a clip of one pixel the tiling must still count from the origin, not from the
        // clipped area.
        direct.SetClipRect(Bounds(at.X, at.Y, 1, 1));
        DrawWallPaperDIB(layout, direct, 250, 120, kFullAlpha);
        DrawWallPaper(layout, through_gdi.GetMemDC(), 250, 120);
        // GDI may batch its drawing, so it has to finish before the section's bits are read
        // directly.
        GdiFlush();
        EXPECT_EQ(SourceOf(direct.GetPixel32(at.X, at.Y)), source) << at.X << ", " << at.Y;
        EXPECT_EQ(SourceOf(through_gdi.GetPixel32(at.X, at.Y)), source) << at.X << ", " << at.Y;
    }
}

TEST_F(Wallpaper, PanelShowsColourOrWallpaperOrItsHandler) {
    TTestWindow window;
    auto* const panel = window.Add<TWPControl>(Bounds(0, 0, 150, 100));
    panel->SetColor(kFormColor);
    EXPECT_EQ(window.ScreenPixel(5, 5), ToPixel(kFormColor).Opaque());
    panel->FillAlpha = 0;
    panel->MakeTransparent(true);
    // With no fill of its own the panel lets the window's background show through.
    EXPECT_EQ(window.ScreenPixel(5, 5), ToPixel(TTestWindow::kBackground).Opaque());

    const TChartBitmap chart;
    panel->SetWallPaper(&chart);
    panel->SetBorder(kTenAllRound);
    EXPECT_EQ(SourceOf(window.ScreenPixel(149, 99)), (TPoint{99, 59}));
    window.ScaleTo(192);
    // The panel scales a bitmap of its own: its wallpaper doubles to 200 while the chart keeps its
    // 100.
    EXPECT_EQ(panel->WallPaper().Width(), 200);
    EXPECT_EQ(panel->Border(), (TRect{20, 20, 20, 20}));
    EXPECT_EQ(chart.Width(), 100);

    panel->OnPaint = [&](TComponent*) { panel->PaintDIB()->FillRect({0, 0, 9, 9}, TPixel{0xFF123456}); };
    EXPECT_EQ(RenderControl(panel)->GetPixel32(5, 5), TPixel{0xFF123456});
    // A paint handler replaces the wallpaper. Outside its small rectangle the background shows
    // again.
    EXPECT_EQ(RenderControl(panel)->GetPixel32(50, 50), ToPixel(TTestWindow::kBackground).Opaque());
}

TEST_F(Wallpaper, WindowBorderIsABevelOrTheWallpapersRim) {
    auto* const panel = Add<TWPControl>(ShowForm<TForm>(Bounds(100, 100, 300, 200)), Bounds(0, 0, 150, 100));
    panel->SetColor(TColor{0x808080});
    panel->SetWindowBorder({4, 4, 4, 4});
    // The border takes 4 pixels on each side: 150 - 8 = 142 and 100 - 8 = 92.
    EXPECT_EQ(panel->ClientRect(), Bounds(0, 0, 142, 92));
    // The shades lie 86 * 128 / 256 levels away.
    EXPECT_EQ(WindowPixel(panel, 0, 50), clBlack);
    // The shift is 43 levels: 128 + 43 = 0xAB on the lit side and 128 - 43 = 0x55 on the shaded
    // one. The innermost column keeps the panel's own colour.
    EXPECT_EQ(WindowPixel(panel, 1, 50), TColor{0xABABAB});
    EXPECT_EQ(WindowPixel(panel, 148, 1), TColor{0x555555});
    EXPECT_EQ(WindowPixel(panel, 3, 50), TColor{0x808080});

    const TChartBitmap chart;
    panel->SetWallPaper(&chart);
    panel->SetBorder(kTenAllRound);
    panel->RecreateWnd();
    // Column 3 is border and column 4 is client area. The chart runs on across them without a
    // jump, as it is laid out over the whole window.
    EXPECT_EQ(SourceOf(WindowPixel(panel, 3, 20)), (TPoint{3, 20}));
    EXPECT_EQ(SourceOf(WindowPixel(panel, 4, 20)), (TPoint{4, 20}));
    EXPECT_EQ(SourceOf(WindowPixel(panel, 149, 99)), (TPoint{99, 59}));
}

TEST_F(Wallpaper, FormTakesItsFrameFromCaptionBarOrWallpaper) {
    auto* const form = MakeForm<TWPForm>(Bounds(100, 100, 300, 200));
    TNewCaption* const bar = AddCaptionBar(form);
    bar->SetActiveColor(clRed);
    form->SetWindowBorder({4, 4, 4, 4});
    form->Show();
    PumpMessages();
    // The border below takes the bar's active colour in full only at this level.
    EXPECT_EQ(bar->FocusLevel(), 1);
    EXPECT_EQ(WindowPixel(form, 3, 50), clRed);
    EXPECT_EQ(WindowPixel(form, 50, 50), kFormColor);

    TChartBitmap chart;
    form->Options.Exclude(wpPlainBackground);
    form->SetBorder(kTenAllRound);
    form->SetBmp(&chart);
    EXPECT_EQ(SourceOf(WindowPixel(form, 50, 50)), (TPoint{50, 50}));
    // The chart dies with this scope, before TearDown frees the form, so the form must let go of
    // it first.
    form->SetBmp(nullptr);
}

TEST_F(Wallpaper, PanelKeepsChildFormsOnItsEdges) {
    auto* const panel = Add<TWPControl>(ShowForm<TForm>(Bounds(100, 100, 900, 700)), Bounds(0, 0, 400, 300));
    panel->Options = wpSnapChildren;
    const auto add = [&](const TRect& bounds, TWPControlOptions options = {}) {
        auto* const form = ShowForm<TCustomWPForm>(bounds, panel);
        form->ScreenSnap = true;
        form->Options = options;
        return form;
    };
    // It touches the right and bottom edges, so it follows both: by -50 and -20 at first, later by
    // 450 and 320.
    auto* const in_corner = add({300, 250, 400, 300}, wpNoFlickerSizing);
    auto* const stretched = add({0, 20, 200, 60}, wpSnapHResize);
    auto* const stretched_at_right = add({250, 100, 400, 140}, wpSnapHResize);
    auto* const inside = add({50, 150, 150, 200}, wpSnapHResize);
    auto* const rolled_up = add({300, 200, 400, 220}, wpSnapHResize);
    // The narrower panel takes 50 off the width of 200, and the sizing step of 20 turns 150 into
    // 140.
    stretched->SizingSnap.X = 20;
    // Its size equals its caption size, so it counts as rolled up. It then moves by 50 and keeps
    // its width of 100, although its option asks for resizing.
    rolled_up->SetDirectMinMax({100, 80, 900, 900});
    rolled_up->CaptionSize = {100, 20};

    panel->SetBounds(0, 0, 350, 280);
    EXPECT_EQ(in_corner->BoundsRect(), (TRect{250, 230, 350, 280}));
    EXPECT_EQ(stretched->BoundsRect(), (TRect{0, 20, 140, 60}));
    EXPECT_EQ(stretched_at_right->BoundsRect(), (TRect{250, 100, 350, 140}));
    // Touching neither side, this form stays as it is.
    EXPECT_EQ(inside->BoundsRect(), (TRect{50, 150, 150, 200}));
    EXPECT_EQ(rolled_up->BoundsRect(), (TRect{250, 200, 350, 220}));

    panel->SetBounds(0, 0, 800, 600);
    EXPECT_EQ(in_corner->BoundsRect(), (TRect{700, 550, 800, 600}));
    // Only one window can be locked at a time, so this shows that the lock is free again.
    EXPECT_TRUE(LockWindowUpdate(panel->Handle()));
    LockWindowUpdate(nullptr);
}

class EditorPanel : public FormsTest {
protected:
    void SetUp() override { panel->SetColor(kFormColor); }

    // Declared before the panel, which is created on it.
    TForm* const editor = MakeForm<TForm>(Bounds(0, 0, 300, 200));
    TWPControlForm* const panel = Add<TWPControlForm>(editor, Bounds(0, 0, 200, 100));
};

TEST_F(EditorPanel, MovesBetweenHostAndFormAndOutlivesTheHostsWindow) {
    auto* const child = Add<TPlainPanel>(panel, Bounds(10, 10, 20, 20));
    child->SetColor(clRed);
    // In the second pass the host goes away with the panel still attached. The third shows that
    // the panel can be attached as usual afterwards.
    for (const bool detached_in_time : {true, false, true}) {
        {
            const TForeignWindow host;
            panel->AttachToWindow(host.Handle());
            EXPECT_EQ(GetParent(panel->WindowHandle()), host.Handle());
            const TWindowPixels pixels(host.Handle());
            EXPECT_EQ(pixels.At(100, 50), kFormColor);
            EXPECT_EQ(pixels.At(15, 15), clRed);
            if (detached_in_time)
                panel->AttachToControl(nullptr, editor);
        }
        // Windows destroys child windows along with their parent, so a panel that was not detached
        // has lost its window.
        EXPECT_EQ(panel->HandleAllocated(), detached_in_time);
        // Must work without a window too.
        child->Invalidate();
        // Gives the panel a new window under the editor if the old one was lost.
        panel->AttachToControl(nullptr, editor);
        EXPECT_EQ(GetParent(panel->WindowHandle()), editor->Handle());
        EXPECT_EQ(panel->Parent(), nullptr);
    }
    panel->AttachToWindow(nullptr);
    EXPECT_FALSE(panel->Visible() || panel->HandleAllocated());
}

TEST_F(EditorPanel, PassesOnTheKeysThatItDoesNotConsume) {
    const TForeignWindow host;
    panel->AttachToWindow(host.Handle());
    panel->SetFocus();
    std::vector<WORD> seen;
    panel->OnKeyDown = [&](TComponent*, WORD& key, TShiftState) {
        seen.push_back(key);
        // Setting the key to 0 marks it as consumed.
        key = key == 'B' ? 0 : key;
    };
    PressKey('A');
    PressKey('B');
    PressKey('C', ssAlt);
    EXPECT_EQ(seen, (std::vector<WORD>{'A', 'B', 'C'}));
    // The host misses only the press of B. Its release still arrives, because just the press was
    // consumed, and with Alt held the key travels as a system key.
    EXPECT_EQ(host.Received(WM_KEYDOWN), std::vector<WPARAM>{'A'});
    EXPECT_EQ(host.Received(WM_KEYUP), (std::vector<WPARAM>{'A', 'B'}));
    EXPECT_EQ(host.Received(WM_SYSKEYDOWN), std::vector<WPARAM>{'C'});
    EXPECT_EQ(host.Received(WM_SYSKEYUP), std::vector<WPARAM>{'C'});

    // Freeing the editor takes the panel with it while the panel is still handling the key. The
    // host must be left without a child window.
    panel->OnKeyDown = [&](TComponent*, WORD&, TShiftState) { editor->Free(); };
    PressKey('D');
    EXPECT_EQ(GetWindow(host.Handle(), GW_CHILD), nullptr);
}

TEST_F(EditorPanel, RoutesTheWheelAndKeepsItFromTheHost) {
    class TTarget : public TQuickGraphicControl {};
    const TForeignWindow host;
    panel->AttachToWindow(host.Handle());
    std::string log;
    const auto logger = [&log](char name, bool takes) {
        return [&log, name, takes](TComponent*, TShiftState, int, TPoint, bool& handled) {
            log += name;
            handled = takes;
        };
    };
    Add<TTarget>(panel, Bounds(10, 10, 20, 20))->OnMouseWheel = logger('t', true);
    // This one has no handler, so the wheel over it goes to the panel.
    Add<TTarget>(panel, Bounds(50, 10, 20, 20));
    panel->OnMouseWheel = logger('p', false);

    for (const TPoint at : {TPoint{15, 15}, {55, 15}, {150, 50}})
        TurnWheel(panel, at, WHEEL_DELTA);
    panel->SetMouseCapture(true);
    TurnWheel(panel, {15, 15}, WHEEL_DELTA);
    // The first target takes its turn, so the panel hears only the second and third. While the
    // panel has the mouse captured, the fourth reaches no handler.
    EXPECT_EQ(log, "tpp");
    // The panel's handler leaves the wheel unhandled, and even then the host must not receive it.
    EXPECT_TRUE(host.Received(WM_MOUSEWHEEL).empty());
}

}  // namespace
}  // namespace zazodi::test
