/*
 * Checks how framed forms keep their bounds, border, limits, focus and mouse handling in step.
 * Most tests show a form, add a border of four pixels, send it a window message or call a setter,
 * and compare the outer or the content bounds. Limits and restored bounds speak of the content, so
 * the expected outer sizes are eight pixels larger. The typed suite runs the same checks on two
 * kinds of form. Tests that replace a global hook or handler do so through a scoped value, which
 * puts the old one back.
 */
#include "base/numeric.h"
#include "base/scope_exit.h"
#include "forms/framed/form_snapping.h"
#include "forms/framed/work_area.h"
#include "forms/vector/child_vector_form.h"
#include "framework/forms/screen.h"
#include "runtime/os_functions.h"
#include "tests/forms/framed/sample_forms.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/framework/foreign_window.h"

namespace zazodi::test {
namespace {

using CustomForm = FormsTest;

constexpr TRect kFourAllRound{4, 4, 4, 4};

// Takes the rectangle by value, because SnapFormRect() changes it in place. The edge is a WMSZ_
// code while sizing, or kNoZone when the whole form moves.
TRect Snapped(TCustomWPForm* form, int edge, TRect r) {
    SnapFormRect(form, edge, r);
    return r;
}

TEST_F(CustomForm, BorderGrowsAroundTheClientArea) {
    // A hidden form has to give the same figures as a visible one.
    for (const bool shown : {true, false}) {
        auto* const form = MakeForm<TCustomWPForm>(Bounds(100, 100, 300, 200));
        form->SetVisible(shown);
        form->SetWindowBorder(kFourAllRound);
        EXPECT_EQ(form->BoundsRect(), Bounds(96, 96, 308, 208));
        // The content rectangle is in client coordinates, so the client origin is added to compare
        // it on the screen.
        EXPECT_EQ(form->GetContentRect().Moved(form->ClientOrigin()), Bounds(100, 100, 300, 200));
        EXPECT_EQ(form->GetContentBounds(), Bounds(100, 100, 300, 200));
    }
}

TEST_F(CustomForm, HitTestOffersOnlyTheEdgesThatCanMove) {
    // Limits hold the least width and height, then the greatest. With the border's 8 pixels, a
    // height of 192 fixes the window at 200, and a width of 292 fixes it at 300.
    const TRect free{0, 0, 900, 900}, fixed_height{0, 192, 900, 192}, fixed_width{292, 0, 292, 900};
    const struct {
        TRect limits;
        int width;
        TPoint point;
        int answer;
    } cases[] = {
        {free, 300, {150, 100}, HTCLIENT},
        {free, 300, {12, 0}, HTTOPLEFT},
        {free, 300, {13, 3}, HTTOP},
        {free, 300, {287, 0}, HTTOPRIGHT},
        {free, 300, {3, 12}, HTTOPLEFT},
        {free, 300, {3, 13}, HTLEFT},
        {free, 300, {296, 186}, HTRIGHT},
        {free, 300, {296, 187}, HTBOTTOMRIGHT},
        {free, 300, {0, 199}, HTBOTTOMLEFT},
        {free, 300, {150, 196}, HTBOTTOM},
        {free, 30, {9, 0}, HTTOPLEFT},
        {free, 30, {10, 0}, HTTOP},
        {fixed_height, 300, {0, 0}, HTLEFT},
        {fixed_height, 300, {150, 0}, HTCLIENT},
        {fixed_width, 300, {0, 0}, HTTOP},
        {fixed_width, 300, {0, 100}, HTCLIENT},
        {{292, 192, 292, 192}, 300, {0, 0}, HTCLIENT},
    };
    auto* const form = ShowForm<TCustomWPForm>(Bounds(100, 100, 300, 200));
    form->SetWindowBorder(kFourAllRound);
    for (const auto& [limits, width, point, answer] : cases) {
        // The limits go first, so that the bounds are held to this case's limits and not to those
        // of the case before.
        form->SetMinMax(limits);
        form->SetBounds(100, 100, width, 200);
        // The message carries screen coordinates, hence the window's position is added.
        EXPECT_EQ(form->Perform(WM_NCHITTEST, 0, PointToLParam(point + TPoint{100, 100})), answer)
            << point.X << ", " << point.Y;
    }
}

TEST_F(CustomForm, SizeStaysWithinTheLimitsPlusTheBorder) {
    auto* const form = ShowForm<TCustomWPForm>(Bounds(100, 100, 300, 200));
    form->SetWindowBorder(kFourAllRound);
    form->SetMinMax({100, 50, 400, 9000});
    // A limit is cut to 8192 at 96 dots per inch.
    EXPECT_EQ(form->MinMax().Bottom, 8192);
    form->SetBounds(100, 100, 1000, 10);
    // The limits apply to the content: 400 + 8 wide, and 50 + 8 high.
    EXPECT_EQ(form->BoundsRect().Size(), (TSize{408, 58}));

    MINMAXINFO info{};
    form->Perform(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(ToPoint(info.ptMinTrackSize), (TPoint{108, 58}));
    EXPECT_EQ(ToPoint(info.ptMaxTrackSize), (TPoint{408, 8200}));

    MainMetrics.SetUniformPPI(144);
    PropagateMetrics(form, MainMetrics);
    form->SetMinMax({0, 0, 20'000, 20'000});
    // The cap scales with the resolution: 8192 * 144 / 96 = 12288.
    EXPECT_EQ(form->MinMax().Right, 12288);
}

TEST_F(CustomForm, SizesInSteps) {
    auto* const form = ShowForm<TCustomWPForm>(Bounds(100, 100, 300, 200));
    form->SetMinMax({100, 50, 900, 900});
    form->SizingSnap = {10, 20};
    // Only the dragged edge moves, so the height of 77 stays although it is not on a step.
    EXPECT_EQ(Snapped(form, WMSZ_RIGHT, Bounds(0, 0, 234, 77)), Bounds(0, 0, 230, 77));
    // Steps count from the least size and go to the nearest: 236 becomes 240, and 77 becomes 50 +
    // 20 = 70. The right and bottom edges stay where they are.
    EXPECT_EQ(Snapped(form, WMSZ_TOPLEFT, {64, 223, 300, 300}), (TRect{60, 230, 300, 300}));
    // A size below the minimum goes up to it, 100 by 50, again by moving the dragged edges.
    EXPECT_EQ(Snapped(form, WMSZ_TOPLEFT, {290, 290, 300, 300}), (TRect{200, 250, 300, 300}));
    // Quantising rounds down, where dragging would take 239 to 240.
    EXPECT_EQ(form->QuantiseWidth(239), 230);

    RECT dragged{0, 0, 236, 81};
    EXPECT_NE(form->Perform(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&dragged)), 0);
    // The height of 81 is nearer to 90 than to 70.
    EXPECT_EQ(ToRect(dragged), (TRect{0, 0, 240, 90}));

    // A step of zero or less means no steps in that direction.
    form->SizingSnap = {0, -3};
    EXPECT_EQ(Snapped(form, WMSZ_BOTTOMRIGHT, Bounds(0, 0, 234, 77)), Bounds(0, 0, 234, 77));
    EXPECT_EQ(form->QuantiseHeight(77), 77);
}

TEST_F(CustomForm, ParentIsUnlockedAfterASizingStepEvenIfTheFormGoes) {
    auto* const outer = ShowForm<TCustomWPForm>(Bounds(100, 100, 500, 400));
    auto* const form = ShowForm<TChildVectorForm>(Bounds(10, 10, 200, 100), outer);
    // Only one window can be locked at a time.
    const auto lock_is_free = [outer] { return LockWindowUpdate(outer->Handle()) && LockWindowUpdate(nullptr); };
    // The pass that frees the form has to be the last.
    for (const bool freed : {false, true}) {
        RECT dragged{10, 10, 250, 110};
        form->Perform(WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&dragged));
        EXPECT_FALSE(lock_is_free());
        freed ? form->Free() : PumpMessages();
        EXPECT_TRUE(lock_is_free());
    }
}

TEST_F(CustomForm, SnapsToTheNearestFormOrScreenEdge) {
    auto* const other = ShowForm<TCustomWPForm>({110, 300, 300, 400});
    auto* const form = ShowForm<TCustomWPForm>(Bounds(500, 100, 100, 50));
    const TRect beside = Bounds(305, 297, 100, 50);
    // A form snaps only if its own ScreenSnap is set; the other form's setting is not enough.
    other->ScreenSnap = true;
    EXPECT_EQ(Snapped(form, kNoZone, beside), beside);

    form->ScreenSnap = true;
    // The left edge is 5 pixels from the other form's right edge at 300, and the top 3 pixels from
    // its top. Both are pulled in.
    EXPECT_EQ(Snapped(form, kNoZone, beside), Bounds(300, 300, 100, 50));
    // Eight pixels away is already too far.
    EXPECT_EQ(Snapped(form, kNoZone, Bounds(308, 320, 100, 50)).Left, 308);
    // Between the screen's edge and the other form; on a tie the form wins.
    EXPECT_EQ(Snapped(form, kNoZone, Bounds(4, 320, 100, 50)).Left, 0);
    EXPECT_EQ(Snapped(form, kNoZone, Bounds(5, 320, 100, 50)).Left, 10);
    // Only the edge that is dragged, and not along an axis that has steps.
    EXPECT_EQ(Snapped(form, WMSZ_BOTTOM, {3, 3, 200, 295}), (TRect{3, 3, 200, 300}));
    form->SizingSnap.Y = 2;
    EXPECT_EQ(Snapped(form, WMSZ_BOTTOM, {3, 3, 200, 295}).Bottom, 295);
    {
        const ScopedHeldKeys alt(ssAlt);
        EXPECT_EQ(Snapped(form, kNoZone, beside), beside);
    }
    // A hidden form attracts nothing.
    other->Hide();
    EXPECT_EQ(Snapped(form, kNoZone, beside), beside);
}

TEST_F(CustomForm, AnEmbeddedFormIsSizedOnTheScreenAndSnapsWithinItsParent) {
    auto* const outer = ShowForm<TCustomWPForm>(Bounds(100, 80, 500, 400));
    auto* const sibling = ShowForm<TCustomWPForm>(Bounds(300, 50, 100, 100), outer);
    auto* const form = ShowForm<TCustomWPForm>(Bounds(10, 60, 200, 100), outer);
    sibling->ScreenSnap = form->ScreenSnap = true;
    // The sizing message gives screen coordinates even for an embedded form. With the origin at
    // (100, 80), the sibling's left edge at 300 becomes 400, and the parent's bottom at 400
    // becomes 480.
    const TPoint origin = outer->ClientOrigin();
    ASSERT_EQ(origin, (TPoint{100, 80}));
    // Each edge is a few pixels short of the sibling's left, the parent's bottom and the parent's left.
    const struct {
        int edge;
        TRect dragged, snapped;
    } cases[] = {
        {WMSZ_RIGHT, {110, 140, 395, 240}, {110, 140, 400, 240}},
        {WMSZ_BOTTOM, {110, 140, 310, 474}, {110, 140, 310, 480}},
        {WMSZ_LEFT, {103, 140, 310, 240}, {100, 140, 310, 240}},
    };
    for (const auto& [edge, dragged, snapped] : cases) {
        RECT r = ToRECT(dragged);
        form->Perform(WM_SIZING, edge, reinterpret_cast<LPARAM>(&r));
        EXPECT_EQ(ToRect(r), snapped) << edge;
    }
}

TEST_F(CustomForm, StaysWithinReach) {
    const TRect screen = GetVirtualWorkArea();
    auto* const form = ShowForm<TCustomWPForm>(Bounds(100, 100, 300, 200));
    auto* const child = ShowForm<TCustomWPForm>(Bounds(10, 10, 100, 50), form);
    form->SetBounds(-5000, -5000, 300, 200);
    // At least 32 pixels of the width stay within the work area, 300 - 268, and the top goes no
    // more than 16 pixels above it.
    EXPECT_EQ(form->BoundsRect().TopLeft(), (TPoint{screen.Left - 268, screen.Top - 16}));
    form->SetBounds(9000, 9000, 300, 200);
    EXPECT_EQ(form->BoundsRect().TopLeft(), (TPoint{screen.Right - 32, screen.Bottom - 16}));

    child->SetBounds(500, -500, 100, 50);
    // An embedded form is held by its parent's client area in the same way: 300 - 32 = 268.
    EXPECT_EQ(child->BoundsRect().TopLeft(), (TPoint{268, -16}));
    // A parent that is a dock site does not hold its children back.
    form->DockSite = true;
    child->SetLeft(500);
    EXPECT_EQ(child->Left(), 500);
}

template <typename T>
class EitherFrame : public FormsTest {
protected:
    // Its content is at (100, 100) and measures 400 by 300.
    T* ShowFramed() {
        T* const form = ShowForm<T>(Bounds(100, 100, 400, 300));
        form->SetWindowBorder(kFourAllRound);
        // The minimum is larger than the caption size below, so a rolled up form has to be allowed
        // to go under it.
        form->SetMinMax({200, 100, kUnboundedSize, kUnboundedSize});
        form->CaptionSize = {150, 20};
        return form;
    }
};

using FrameKinds = testing::Types<TCustomWPForm, TVectorForm>;
TYPED_TEST_SUITE(EitherFrame, FrameKinds);

TYPED_TEST(EitherFrame, RollsUpAndBack) {
    auto* const form = this->ShowFramed();
    form->Captionize(true, true);
    EXPECT_TRUE(form->Captionized());
    // Rolling up this way keeps the right edge in place: 100 + 400 - 150 = 350.
    EXPECT_EQ(form->GetContentBounds(), Bounds(350, 100, 150, 20));
    TRect restored;
    EXPECT_EQ(form->GetRestoredContentBounds(restored), wsNormal);
    // The restored bounds take the rolled up position and the old size, so the form unrolls from
    // where it is now.
    EXPECT_EQ(restored, Bounds(350, 100, 400, 300));

    // Neither a spell of being maximised nor new restored bounds unroll it.
    form->SetMaximized(true);
    form->BringToFront();
    form->SetMaximized(false);
    form->SetCaptionized(false);
    EXPECT_EQ(form->GetContentBounds(), Bounds(350, 100, 400, 300));
    form->SetCaptionized(true);
    // MaxInt leaves that coordinate alone, so the left stays at 350. The top applies at once, the
    // size only after unrolling.
    form->SetRestoredContentBounds(MaxInt, 200, 250, 180);
    EXPECT_EQ(form->GetContentBounds(), Bounds(350, 200, 150, 20));
    form->SetCaptionized(false);
    EXPECT_EQ(form->GetContentBounds(), Bounds(350, 200, 250, 180));
}

TYPED_TEST(EitherFrame, FillsTheWorkAreaWithoutItsBorderWhenMaximised) {
    auto* const form = this->ShowFramed();
    form->SetMaximized(true);
    // The border is dropped while maximised, so content and window have the same size.
    EXPECT_EQ(form->BoundsRect(), Screen->WorkAreaRect());
    EXPECT_EQ(form->GetContentRect().Size(), Screen->WorkAreaRect().Size());
    EXPECT_FALSE(form->IsSizable());
    TRect restored;
    EXPECT_EQ(form->GetRestoredContentBounds(restored), wsMaximized);
    EXPECT_EQ(restored, Bounds(100, 100, 400, 300));

    // New restored bounds are kept for later and do not end the maximised state.
    form->SetRestoredContentBounds(MaxInt, 150, 300, 200);
    EXPECT_TRUE(form->Maximized());
    form->SetMaximized(false);
    EXPECT_EQ(form->NCBorder(), kFourAllRound);
    EXPECT_EQ(form->GetContentBounds(), Bounds(100, 150, 300, 200));

    form->SetWindowState(wsMinimized);
    form->SetWindowState(wsNormal);
    EXPECT_EQ(form->GetContentBounds(), Bounds(100, 150, 300, 200));
}

TYPED_TEST(EitherFrame, ScalesWithItsLimits) {
    auto* const form = this->ShowFramed();
    form->SetDirectMinMax({200, 300, 500, 300});
    // The metrics have to change before the form adopts them. At twice the resolution the content
    // is 800 by 600, and a border of 8 on each side makes 816 by 616. The outer corner stays put.
    MainMetrics.SetUniformPPI(192);
    AdoptMainMetrics(form);
    EXPECT_EQ(form->BoundsRect(), Bounds(96, 96, 816, 616));
    EXPECT_EQ(form->NCBorder(), (TRect{8, 8, 8, 8}));
    EXPECT_EQ(form->MinMax(), (TRect{400, 600, 1000, 600}));
    EXPECT_EQ(form->CaptionSize, (TPoint{300, 40}));
    EXPECT_EQ(form->SnapBuffer, 16);
}

TEST_F(CustomForm, CanShowWithoutTakingFocusOrMouse) {
    const TForeignWindow host;
    auto* const form = MakeForm<TCustomWPForm>(Bounds(100, 100, 300, 200));
    int shows = 0;
    form->OnShow = [&](TComponent*) { ++shows; };
    form->ShowNoActivate();
    form->BringToFront();
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    EXPECT_EQ(GetActiveWindow(), host.Handle());
    // Bringing the form to the front does not count as showing it again.
    EXPECT_EQ(shows, 1);

    EXPECT_FALSE(GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    form->SetSolid(false);
    // The setting has to survive a new window, whose handle is therefore read afresh below.
    form->RecreateWnd();
    EXPECT_TRUE(GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
}

TEST_F(CustomForm, WheelGoesUnderTheMouseUnlessItIsCaptured) {
    auto* const form = ShowForm<TCustomWPForm>(Bounds(100, 100, 300, 200));
    int turns = 0;
    Add<TPlainPanel>(form, Bounds(10, 10, 50, 50))->OnMouseWheel = [&](auto, auto, int, auto, bool& handled) {
        ++turns;
        handled = true;
    };
    TurnWheel(form, {20, 20}, WHEEL_DELTA);
    // This point is outside the panel, so its handler is not called.
    TurnWheel(form, {100, 100}, WHEEL_DELTA);
    EXPECT_EQ(turns, 1);
    // With the mouse captured by the form, the panel under it gets the wheel only once the option
    // is included.
    form->SetMouseCapture(true);
    TurnWheel(form, {20, 20}, WHEEL_DELTA);
    EXPECT_EQ(turns, 1);
    form->Options.Include(wpWheelOnCapture);
    TurnWheel(form, {20, 20}, WHEEL_DELTA);
    EXPECT_EQ(turns, 2);
}

TEST_F(CustomForm, DisabledFormShowsTheArrow) {
    auto* const form = ShowForm<TCustomWPForm>(Bounds(100, 100, 300, 200));
    // Starts from another cursor, so that the change to the arrow can be seen.
    SetCursor(Screen->Cursors(crSizeWE));
    const auto window = reinterpret_cast<WPARAM>(form->Handle());
    // Windows sends HTERROR in this message for a disabled window. The form here is not disabled;
    // the message alone plays the part.
    EXPECT_EQ(form->Perform(WM_SETCURSOR, window, MAKELPARAM(HTERROR, WM_MOUSEMOVE)), TRUE);
    EXPECT_EQ(GetCursor(), Screen->Cursors(crDefault));
}

TEST_F(CustomForm, FrameBandsAttractAFinger) {
    // Static because the replacement is a plain function pointer, and its lambda can capture
    // nothing.
    static std::vector<TRect> offered;
    const ScopedValue recorder(os::EvaluateProximityToRect, [](const RECT* r, auto, auto) -> BOOL {
        offered.push_back(ToRect(*r));
        return FALSE;
    });
    auto* const form = ShowForm<TCustomWPForm>(Bounds(104, 104, 292, 192));
    const auto offers = [form] {
        TOUCH_HIT_TESTING_INPUT input{};
        form->Perform(WM_TOUCHHITTESTING, 0, reinterpret_cast<LPARAM>(&input));
        // Hands over the recorded rectangles and leaves the list empty for the next question.
        return std::exchange(offered, {});
    };
    form->SetWindowBorder(kFourAllRound);
    // The height is fixed at 192, so only the left and right bands are offered.
    form->SetMinMax({0, 192, 900, 192});
    EXPECT_EQ(offers(), (std::vector<TRect>{{100, 100, 104, 300}, {396, 100, 400, 300}}));
    // A form that is a touch target itself offers its whole window as one rectangle.
    form->SetQuickFlag(qfTouchTarget, true);
    EXPECT_EQ(offers(), (std::vector<TRect>{{100, 100, 400, 300}}));
}

TEST_F(CustomForm, EmbeddedFormsTakeTurnsAtBeingActive) {
    auto* const outer = ShowForm<TCustomWPForm>(Bounds(100, 100, 500, 400));
    auto* const first = ShowForm<TChildVectorForm>(Bounds(10, 10, 200, 100), outer);
    auto* const second = ShowForm<TChildVectorForm>(Bounds(50, 50, 200, 100), outer);
    EXPECT_TRUE(second->Active() && !first->Active());
    // The variable names the form that was active before the current one.
    EXPECT_EQ(LastActiveWPForm, first);

    first->Perform(WM_MOUSEACTIVATE);
    // The activation is not complete until the pending work has run.
    ASSERT_TRUE(clock.Settle());
    EXPECT_TRUE(first->Focused());
    EXPECT_EQ(outer->ActiveControl(), first);
    EXPECT_EQ(GetTopWindow(outer->Handle()), first->Handle());
    EXPECT_EQ(first->FocusLevel(), 1);
    EXPECT_EQ(second->FocusLevel(), 0);

    first->SetMaximized(true);
    outer->SetClientSize(600, 450);
    // A maximised embedded form follows its parent's client area and still remembers its old
    // bounds.
    EXPECT_EQ(first->BoundsRect(), Bounds(0, 0, 600, 450));
    first->SetMaximized(false);
    EXPECT_EQ(first->BoundsRect(), Bounds(10, 10, 200, 100));

    first->Hide();
    EXPECT_TRUE(second->Focused() && second->Active());
    first->SetQuickFlag(qfNoActivate, true);
    first->Show();
    EXPECT_TRUE(second->Focused());
    // Set by hand, so that freeing the form has a pointer to clear; otherwise it would be left
    // pointing at a dead form.
    LastActiveWPForm = first;
    first->Free();
    EXPECT_EQ(LastActiveWPForm, nullptr);
}

// Returns the result. The right button goes down outside the form, and then the form is accepted if it is still up.
TModalResult RightClickOutside(TUnpaintedWPForm* form) {
    bool clicked = false;
    const ScopedValue script(Application->OnIdle, [&](TComponent*, bool& done) {
        // Asks for another idle call, so the second pass comes without waiting for more input.
        done = false;
        // The first pass clicks. The second ends the loop with mrOk if the click did not, so the
        // test cannot hang, and it keeps a result that is already there.
        if (std::exchange(clicked, true)) {
            form->ModalResult = form->ModalResult == mrNone ? mrOk : form->ModalResult;
            return;
        }
        SetCursorPos(650, 450);
        mouse_event(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
        mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    });
    return form->ShowModal();
}

TEST_F(CustomForm, RightClickOutsideCancelsAModalForm) {
    // Covers the clicked point (650, 450), which lies outside the dialog, so the click lands on a
    // window of this program.
    auto* const below = ShowForm<TUnpaintedWPForm>(Bounds(100, 100, 600, 400));
    auto* const dialog = MakeForm<TUnpaintedWPForm>(Bounds(150, 150, 200, 100));
    dialog->SetFormStyle(fsStayOnTop);
    EXPECT_EQ(RightClickOutside(dialog), mrCancel);
    // The style set before the modal run is back to normal after it.
    EXPECT_EQ(dialog->FormStyle(), fsNormal);
    PumpMessages();
    dialog->CancelOnRightClick = false;
    // With the option off the click does nothing, and mrOk comes from the second idle pass.
    EXPECT_EQ(RightClickOutside(dialog), mrOk);

    // No hook is left behind.
    ASSERT_TRUE(below->Active());
    // A border of 60 puts the click, 5 pixels in from the left, on the form's own window but
    // outside its content.
    below->SetWindowBorder({60, 60, 60, 60});
    SetCursorPos(below->Left() + 5, below->Top() + 200);
    mouse_event(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    PumpMessages();
    EXPECT_EQ(below->ModalResult, mrNone);
}

}  // namespace
}  // namespace zazodi::test
