/*
 * Checks a form that draws into its own back buffer and presents it as a layered window, larger
 * than its content by margins. The fixture's OnResizing handler sets the margins and its OnPaint
 * handler fills the invalid part with one ink, so a recorded frame tells which pixels were painted
 * and where the window lies. Presses and moves of the mouse are played to the form in client
 * points, which shift when the form does.
 */
#include "forms/layered/layered_form.h"

#include <gtest/gtest.h>

#include "base/handles.h"
#include "base/scope_exit.h"
#include "forms/framed/work_area.h"
#include "framework/forms/screen.h"
#include "tests/support/forms/layered_recorder.h"
#include "tests/support/framework/allocation_count.h"
#include "tests/support/framework/message_boxes.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/user_input.h"
#include "tests/support/framework/window_pixels.h"

namespace zazodi::test {
namespace {

constexpr TPixel kInk{0x80402010};
constexpr TRect kContent{200, 100, 300, 180};
// The content grown by the fixture's margins of 3, 4, 5 and 20: 200 - 3 = 197, 100 - 4 = 96, 300 +
// 5 = 305 and 180 + 20 = 200.
constexpr TRect kWindow{197, 96, 305, 200};
constexpr TRect kWholeBuffer{0, 0, 108, 104};

class LayeredForm : public testing::Test {
protected:
    LayeredForm() {
        form->SetBorderStyle(TFormBorderStyle::bsNone);
        form->OnPaint = [this](TComponent*) {
            ++paints;
            form->BackBuffer.FillRect(form->DirtyRect(), ink);
        };
        form->OnResizing = [this](TComponent*) { form->SetOuterMargins(3, 4, 5, 20); };
        form->SetContentRect(kContent, true);
        form->Show();
        PumpMessages();
    }

    TRect WindowRect() const {
        RECT r{};
        GetWindowRect(form->Handle(), &r);
        return ToRect(r);
    }
    bool HasStyle(LONG style) const { return GetWindowLongW(form->Handle(), GWL_EXSTYLE) & style; }
    bool PaintRequested() const { return GetUpdateRect(form->Handle(), nullptr, FALSE); }

    // Presses at a point of the screen and moves on by `travel` in two steps, leaving the button down.
    void Drag(TPoint from, TPoint travel, TShiftState keys = {}) {
        PressMouse(form.get(), form->ScreenToClient(from));
        // The client point is worked out anew for each step, because the form may have moved under
        // the pointer.
        for (const TPoint step : {TPoint{travel.X / 2, travel.Y / 2}, travel})
            MoveMouse(form.get(), form->ScreenToClient(from + step), keys + ssLeft);
    }

    TPixel ink = kInk;
    int paints = 0;
    // Declared last, so it goes first, while ink and paints, which its handlers use, still exist.
    UniqueComponent<TLayeredForm> form = CreateUnique<TLayeredForm>();
};

TEST_F(LayeredForm, PresentsBufferPlaceAndAlphaThroughEitherFunction) {
    for (const auto kind : {TLayeredRecorder::Kind::Indirect, TLayeredRecorder::Kind::Plain}) {
        const TLayeredRecorder recorder(kind);
        form->SetAlpha(200);
        form->AlphaMultiplier = 128;
        form->RepaintAll();
        const TPresentedFrame& frame = recorder.Last();
        EXPECT_EQ(frame.Bounds, kWindow);
        EXPECT_EQ(frame.Alpha, 100);
        EXPECT_TRUE(frame.PerPixelAlpha);
        EXPECT_EQ(frame.Flags, DWORD{ULW_ALPHA});
        EXPECT_EQ(frame.At(107, 103), kInk);
        // Only the indirect function can carry a dirty rectangle.
        EXPECT_EQ(frame.Dirty, kind == TLayeredRecorder::Kind::Plain ? std::nullopt : std::optional(kWholeBuffer));
    }
    EXPECT_EQ(WindowRect(), kWindow);
    EXPECT_TRUE(HasStyle(WS_EX_LAYERED) && HasStyle(WS_EX_TOOLWINDOW) && !HasStyle(WS_EX_TRANSPARENT));
    EXPECT_NE(GetActiveWindow(), form->Handle());
    form->SetSolid(false);
    EXPECT_TRUE(HasStyle(WS_EX_TRANSPARENT));
}

TEST_F(LayeredForm, PresentsABufferWithoutAlphaAsOpaque) {
    const TLayeredRecorder recorder;
    // Pixels of 24 bits have no alpha, so the window is presented as opaque until an alpha of its
    // own, 254, needs blending.
    form->BackBuffer.SetBitCount(24);
    form->RepaintAll();
    EXPECT_EQ(recorder.Last().Flags, DWORD{ULW_OPAQUE});
    form->SetAlpha(254);
    form->RepaintAll();
    EXPECT_EQ(recorder.Last().Flags, DWORD{ULW_ALPHA});
    EXPECT_FALSE(recorder.Last().PerPixelAlpha);
}

TEST_F(LayeredForm, MergesInvalidationsIntoOnePaint) {
    const TLayeredRecorder recorder;
    ink = TPixel(0xFF0000FF);
    form->InvalidateRect({10, 10, 20, 20});
    // Clears the window's own update region but not what the form has noted, so PaintRequested
    // shows whether a later rectangle asks anew: one inside the noted area does not, one that
    // extends it does.
    ValidateRect(form->Handle(), nullptr);
    form->InvalidateRect({12, 12, 20, 20});
    EXPECT_FALSE(PaintRequested());
    form->InvalidateRect({30, 5, 40, 15});
    EXPECT_TRUE(PaintRequested());
    PumpMessages();
    // The area is painted by now, so this message must not present a second frame.
    form->Perform(WM_PAINT);

    ASSERT_EQ(recorder.Frames.size(), 1U);
    EXPECT_EQ(recorder.Last().Dirty, (TRect{10, 5, 40, 20}));
    // This pixel lies in none of the rectangles but in the one around them, which is painted as a
    // whole.
    EXPECT_EQ(recorder.Last().At(10, 5), ink);
    EXPECT_EQ(recorder.Last().At(9, 5), kInk);
}

TEST_F(LayeredForm, PaintsWithoutAllocating) {
    paints = 0;
    const auto before = AllocationCount();
    for (int i = 0; i < 5; ++i) {
        form->Invalidate();
        UpdateWindow(form->Handle());
    }
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(paints, 5);
}

TEST_F(LayeredForm, GoesOnPaintingAfterAFailedPaint) {
    const TMessageBoxCatcher catcher;
    {
        const ScopedValue failing(form->OnPaint, [](TComponent*) { throw Exception(L"no paint"); });
        form->Invalidate();
        PumpMessages();
    }
    EXPECT_EQ(catcher.Boxes.size(), 1U);
    // An area already noted asks for no second paint, so the failed paint must not leave its area
    // noted.
    form->Invalidate();
    EXPECT_TRUE(PaintRequested());
}

TEST_F(LayeredForm, SizesItsBufferByContentMinimumAndMargins) {
    int resizes = 0;
    form->OnResize = [&](TComponent*) { ++resizes; };
    form->SetContentRect(kContent.Moved(7, 7), true);
    EXPECT_EQ(resizes, 0);
    form->SetMinMax({0, 50, 500, 500});
    form->SetContentRect({200, 100, 150, 100}, false);
    // A width of -50 and a height of 0 become 1 by 1. The minimum height of 50 goes to the buffer
    // alone: 1 + 3 + 5 = 9 wide and 50 + 4 + 20 = 74 high.
    EXPECT_EQ(form->ContentRect(), Bounds(200, 100, 1, 1));
    EXPECT_EQ(form->BackBuffer.GetBoundsRect().Size(), (TSize{9, 74}));
    EXPECT_EQ(resizes, 1);
}

TEST_F(LayeredForm, FollowsItsWindowButIsNotPulledBackByIt) {
    SetWindowPos(form->Handle(), nullptr, 397, 296, 58, 64, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(form->ContentRect(), Bounds(400, 300, 50, 40));

    const TLayeredRecorder recorder;
    form->Hide();
    // The hidden window still lies at its old place, which the changes of order below must not
    // bring back into the content rectangle.
    form->SetContentRect(kContent, true);
    form->SendToBack();
    form->BringToFront();
    EXPECT_TRUE(recorder.Frames.empty());
    form->Show();
    EXPECT_EQ(WindowRect(), kWindow);

    form->SetContentRect(kContent.Moved(50, 0), true);
    form->SetParentWindow(GetDesktopWindow());
    EXPECT_EQ(WindowRect(), kWindow.Moved(50, 0));
    EXPECT_EQ(recorder.Last().Window, form->Handle());
}

TEST_F(LayeredForm, IsAnOrdinaryWindowAboveFullAlpha) {
    const TLayeredRecorder recorder;
    form->SetAlpha(256);
    EXPECT_FALSE(HasStyle(WS_EX_LAYERED));
    form->SetContentRect(kContent.Moved(30, 20), false);
    EXPECT_EQ(WindowRect(), kWindow.Moved(30, 20));

    // As if another window had lain over it.
    PumpMessages();
    // The window is whitened behind the form's back and only Windows marks it invalid, so the ink
    // must return without the form having noted an area.
    PatBlt(ScopedWindowDC(form->Handle()).get(), 0, 0, 108, 104, WHITENESS);
    ::InvalidateRect(form->Handle(), nullptr, FALSE);
    EXPECT_EQ(TWindowPixels(form->Handle()).At(50, 50), ToColor(kInk).WithAlpha(0));
    EXPECT_TRUE(recorder.Frames.empty());
}

TEST_F(LayeredForm, TakesTheMouseOnlyOnItsContentAndIsNotActivatedByIt) {
    // Right and bottom edges are exclusive: 299, 179 is the last content pixel, while row 180 and
    // column 199 belong to the margins.
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, PointToLParam({299, 179})), HTCLIENT);
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, PointToLParam({250, 180})), HTTRANSPARENT);
    EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, PointToLParam({199, 150})), HTTRANSPARENT);
    EXPECT_EQ(form->Perform(WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)), MA_NOACTIVATE);
}

TEST_F(LayeredForm, IsMovedAndSizedByItsZones) {
    // Each case drags by 20 and 10. Alt keeps a move vertical and Shift keeps it horizontal. When
    // sizing by a corner, Shift makes a square of the longer side: 120 by 90 becomes 120 by 120
    // with the opposite corner fixed. Dragged by the top right, 120 by 70 thus gets the top 180 -
    // 120 = 60.
    const struct {
        TPoint from;
        TShiftState keys;
        int zone;
        TRect content;
    } cases[] = {
        {{250, 140}, {}, kMoveZone, {220, 110, 320, 190}},
        {{250, 140}, ssAlt, kMoveZone, {200, 110, 300, 190}},
        {{250, 140}, ssShift, kMoveZone, {220, 100, 320, 180}},
        {{203, 140}, {}, WMSZ_LEFT, {220, 100, 300, 180}},
        {{296, 140}, {}, WMSZ_RIGHT, {200, 100, 320, 180}},
        {{210, 101}, {}, WMSZ_TOP, {200, 110, 300, 180}},
        {{209, 101}, {}, WMSZ_TOPLEFT, {220, 110, 300, 180}},
        {{290, 101}, {}, WMSZ_TOPRIGHT, {200, 110, 320, 180}},
        {{289, 176}, {}, WMSZ_BOTTOM, {200, 100, 300, 190}},
        {{201, 170}, {}, WMSZ_BOTTOMLEFT, {220, 100, 300, 190}},
        {{298, 178}, {}, WMSZ_BOTTOMRIGHT, {200, 100, 320, 190}},
        {{298, 178}, ssShift, WMSZ_BOTTOMRIGHT, {200, 100, 320, 220}},
        {{298, 101}, ssShift, WMSZ_TOPRIGHT, {200, 60, 320, 180}},
    };
    // The borders are 4 pixels deep, but a corner reaches 10 along the edge: in the top border,
    // column 209 is a corner and 210 is not.
    form->SetSizingMargins(4, 4, 4, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        form->SetContentRect(kContent, true);
        Drag(c.from, {20, 10}, c.keys);
        EXPECT_EQ(form->DragZone(), c.zone);
        EXPECT_EQ(form->ContentRect(), c.content);
        EXPECT_EQ(WindowRect().TopLeft(), c.content.TopLeft() - (TPoint{3, 4}));
        ReleaseMouse(form.get(), {});
        EXPECT_FALSE(form->Dragging());
    }
}

TEST_F(LayeredForm, ShowsTheCursorOfTheZoneUnderThePointer) {
    form->SetSizingMargins(4, 4, 4, 4);
    for (const auto& [point, cursor] : {std::pair{TPoint{298, 178}, crSizeNWSE}, {{250, 140}, crDefault}}) {
        MoveMouse(form.get(), form->ScreenToClient(point));
        form->Perform(WM_SETCURSOR, reinterpret_cast<WPARAM>(form->Handle()), HTCLIENT);
        EXPECT_EQ(GetCursor(), Screen->Cursors(cursor));
    }
}

TEST_F(LayeredForm, StaysWithinReachAndWhereTheCaptureWasLost) {
    const ScopedValue desktop(WorkAreaUnion, TRect{150, 0, 800, 300});
    Drag({290, 110}, {-280, 400});
    // At least 16 pixels stay in reach on either axis. The drag would have put the content at -80,
    // 500; it stops at 66, 284.
    const TRect at_the_edge = Bounds(150 + 16 - 100, 300 - 16, 100, 80);
    EXPECT_EQ(form->ContentRect(), at_the_edge);

    ReleaseCapture();
    MoveMouse(form.get(), {400, -100});
    EXPECT_EQ(form->ContentRect(), at_the_edge);
}

TEST_F(LayeredForm, MayBeFreedByItsHandlersDuringADrag) {
    Drag({250, 140}, {10, 10});
    TLayeredForm* const doomed = form.release();
    const TWeakRef<TLayeredForm> watched = doomed;
    // This runs in the middle of the move, so the form's code must not touch the form once the
    // handler returns. The fixture gave up its ownership above, or the form would be freed twice.
    doomed->OnResizing = [](TComponent* sender) { sender->Free(); };
    MoveMouse(doomed, {70, 70}, ssLeft);
    EXPECT_FALSE(watched);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace zazodi::test
