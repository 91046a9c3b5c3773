/*
 * Tests what the windowless and windowed quick controls have in common: flags, hit testing, fonts
 * and scaling, fading when disabled, mouse capture, cursors, gestures and file drops. Input is
 * simulated through the same messages and calls that real input uses, and the handlers record what
 * arrives. Fades run on a manual clock, so their timing is exact and a timer left behind can be
 * detected.
 */
#include <cmath>

#include "base/scope_exit.h"
#include "controls/core/control_input.h"
#include "controls/core/quick_menu_link.h"
#include "controls/menu/quick_popup_menu.h"
#include "controls/paint/paint_root.h"
#include "framework/forms/screen.h"
#include "framework/system/string_list.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/os_functions.h"
#include "tests/controls/core/probes.h"
#include "tests/support/framework/user_input.h"
#include "tests/support/runtime/manual_clock.h"

#include <shlobj.h>

namespace zazodi::test {
namespace {

using QuickControl = WindowTest;

TEST_F(QuickControl, FlagsReachStyleCanvasAndWindow) {
    TBox* const box = Add(Bounds(0, 0, 10, 10));
    EXPECT_EQ(GetQuickFlags(box).Bits(), 0x600u);
    EXPECT_TRUE(box->ControlStyle.Has(csOpaque));
    SetControlQuickFlags(box, qfTransparent);
    // Setting the flags replaces the whole set: the default bits 0x600 are gone, and the style
    // flags follow, from opaque to transparent.
    EXPECT_EQ(GetQuickFlags(box).Bits(), 0x8u);
    EXPECT_EQ((box->ControlStyle & TControlStyle{csOpaque, csQuickTransparent}), csQuickTransparent);

    TPane* const pane = Add<TPane>(Bounds(20, 0, 10, 10));
    for (const bool root : {false, true, false}) {
        SetPaintRoot(pane, root);
        // A root draws the area of its child windows too, which WS_CLIPCHILDREN would cut out.
        // Going back to false checks that the style is restored.
        EXPECT_EQ((GetWindowLongW(pane->Handle(), GWL_STYLE) & WS_CLIPCHILDREN) == 0, root);
    }
}

TEST_F(QuickControl, SolidityAndHotMarginsDecideWhoIsHit) {
    TBox* const lower = Add(Bounds(10, 10, 20, 20));
    TBox* const upper = Add(Bounds(10, 10, 20, 20));
    TPane* const pane = Add<TPane>(Bounds(10, 10, 20, 20));
    const auto hit = [&](int x, int y) { return FindDragTarget(root_->ClientToScreen({x, y}), false); };

    // All three cover the same square; the window comes first, then the box added last.
    EXPECT_EQ(hit(15, 15), pane);
    pane->MakeTransparent(false);
    EXPECT_EQ(hit(15, 15), upper);
    upper->SetSolid(false);
    EXPECT_EQ(hit(15, 15), lower);

    lower->SetHotMargins(true);
    lower->SetMargins({4, 0, 2, 0});
    // The left margin of 4 extends the box from 10 to 6, so 5 already belongs to the root.
    EXPECT_EQ(hit(6, 15), lower);
    EXPECT_EQ(hit(5, 15), root_);
    window_.ScaleTo(192);
    // At 192 DPI everything doubles: the left margin becomes -8, and the right edge is 40 plus a
    // margin of 4.
    EXPECT_EQ(lower->GetClientRect(), (TRect{-8, 0, 44, 40}));
}

TEST_F(QuickControl, FontsAreInheritedUntilChangedAndScaledOnce) {
    root_->CreateQuickFont().SetHeight(20);
    const auto with_font = [&] {
        TBox* const box = Create<TBox>(root_);
        // The font is created before the control has a parent, so the height of 20 can only come
        // from SetParent.
        box->CreateQuickFont();
        box->SetParent(root_);
        return box;
    };
    TBox* const heir = with_font();
    TBox* const own = with_font();
    EXPECT_EQ(heir->QuickFont()->Height(), 20);
    own->QuickFont()->SetHeight(11);
    EXPECT_TRUE(own->IsQuickFontStored());
    EXPECT_FALSE(heir->IsQuickFontStored());

    window_.ScaleTo(144);
    // The sizes are already scaled by 144 / 96 = 1.5, so 20 is 30 and 11 is 16.5. Changing over to
    // the main metrics must not scale them a second time.
    AdoptMainMetrics(root_);
    EXPECT_EQ(heir->QuickFont()->Height(), 30);
    EXPECT_EQ(own->QuickFont()->Height(), 16.5);
    EXPECT_EQ(root_->Width(), 300);
    EXPECT_EQ(&own->Metrics(), &MainMetrics);
    EXPECT_EQ(&with_font()->Metrics(), &MainMetrics);
}

TEST_F(QuickControl, SizingItselfKeepsAControlsAnchors) {
    TBox* const box = Add(Bounds(150, 10, 40, 10));
    box->SetAnchors({akTop, akRight});
    // Only the height changes. The right anchor must still hold its distance afterwards: with the
    // root 20 narrower, the box moves from 150 to 130.
    SetBoundsInLayout(box, 150, 10, 40, 30);
    EXPECT_FALSE(box->AnchorMove);
    root_->SetWidth(180);
    EXPECT_EQ(box->Left(), 130);
}

TEST(DisabledFade, DimsIn600AndRecoversIn300Milliseconds) {
    TManualClock clock;
    TTestWindow window;
    const auto check = [&](auto* control) {
        control->SetShowDisabled(true);
        // Read after the call, since the fade may already have made its first step.
        const float start = control->FadeLevel();
        clock.TickAfter(300);
        // Half of the 600 milliseconds covers nine tenths of the way, so the fade starts fast and
        // slows down. From 0 the level would be 0.9, and the alpha 256 - 140 = 116.
        EXPECT_NEAR(control->FadeLevel(), 1 - (1 - start) * 0.1, 1e-6);
        EXPECT_EQ(control->PaintAlpha, 256 - std::lround(control->FadeLevel() * 156));
        // Makes 680 milliseconds in all, past the end of the fade; alpha then rests at 256 - 156 =
        // 100 and no timer may remain.
        clock.Advance(380);
        EXPECT_TRUE(clock.Idle());
        EXPECT_EQ(control->PaintAlpha, 100);

        control->SetShowDisabled(false);
        // A negative level marks the way back to full opacity.
        EXPECT_LT(control->FadeLevel(), 0);
        clock.Advance(340);
        EXPECT_TRUE(clock.Idle());
        EXPECT_EQ(control->PaintAlpha, 256);

        control->SetShowDisabled(true);
        // Freed in the middle of a fade, the control must take its timer with it.
        control->Free();
        EXPECT_TRUE(clock.Idle());
    };
    check(window.Add<TBox>(Bounds(0, 0, 10, 10)));
    check(window.Add<TPane>(Bounds(0, 0, 10, 10)));

    TBox* const unseen = window.Add<TBox>(Bounds(0, 0, 10, 10));
    window.Form()->Hide();
    unseen->SetShowDisabled(true);
    // Nobody can see a fade on a hidden form, so the control goes to its final alpha at once.
    EXPECT_EQ(unseen->PaintAlpha, 100);
    EXPECT_TRUE(clock.Idle());
}

TEST_F(QuickControl, LosingTheCaptureEndsAWindowlessDragOnce) {
    TBox* const box = Add(Bounds(10, 10, 20, 20));
    std::vector<TPoint> releases;
    int clicks = 0;
    box->OnClick = [&](auto) { ++clicks; };
    box->OnMouseDown = [&](auto, TMouseButton button, auto...) {
        // A left press captures the mouse without help; for other buttons the handler has to ask
        // for it.
        if (button != mbLeft)
            BeginMouseCapture(box);
    };
    box->OnMouseUp = [&](auto, auto, auto, int x, int y) {
        releases.push_back({x, y});
        // Ending the capture inside the handler must not count as losing it, or a second release
        // would follow.
        EndMouseCapture(box);
    };
    const TMessageWindow foreign(
        L"Thief", [](TMessage&) { return false; }, TMessageWindow::Kind::TopLevel);
    const HWND thief = foreign.Handle();

    for (const TMouseButton button : {mbLeft, mbMiddle}) {
        SCOPED_TRACE(button);
        releases.clear();
        ClickMouse(box, {5, 5}, button);
        EXPECT_EQ(GetCapture(), nullptr);

        PressMouse(box, {5, 5}, button);
        // Another window takes the capture. The box gets its one release at kCaptureLostPos, and
        // the thief must keep what it took.
        SetCapture(thief);
        EXPECT_EQ(GetCapture(), thief);
        ReleaseCapture();

        PressMouse(box, {5, 5}, button);
        SendMessageW(root_->Handle(), WM_CANCELMODE, 0, 0);
        // One normal release, one for the stolen capture and one for WM_CANCELMODE, with no
        // duplicates.
        EXPECT_EQ(releases, (std::vector<TPoint>{{5, 5}, kCaptureLostPos, kCaptureLostPos}));
    }
    // Counted over both buttons: only the complete left click is a click, while interrupted drags
    // and the middle button are not.
    EXPECT_EQ(clicks, 1);
}

TEST_F(QuickControl, ANewCursorShowsAtOnceOnlyForTheControlThatHasTheMouse) {
    TBox* const box = Add(Bounds(10, 10, 20, 20));
    TBox* const other = Add(Bounds(50, 10, 20, 20));
    MoveMouse(box, {5, 5});
    box->SetCursor(crCross);
    other->SetCursor(crHandPoint);
    EXPECT_EQ(GetCursor(), Screen->Cursors(crCross));

    // Capture counts for more than position: the mouse is still over the first box, but the cursor
    // now follows the other one.
    other->SetMouseCapture(true);
    other->SetCursor(crSizeNS);
    box->SetCursor(crSizeWE);
    EXPECT_EQ(GetCursor(), Screen->Cursors(crSizeNS));
}

TEST_F(QuickControl, AWindowGivesUpTheFocusAndItsGestures) {
    TPane* const pane = Add<TPane>(Bounds(10, 10, 20, 20));
    pane->SetFocus();
    ASSERT_TRUE(pane->Focused());
    pane->RemoveFocus();
    EXPECT_FALSE(pane->Focused());

    pane->Touch.InteractiveGestures = igPan;
    pane->Touch.InteractiveGestureOptions = igoParentPassthrough;
    root_->Touch.SetTabletOptions(toFlickFallbackKeys);
    // The window refuses these settings, so they read back as empty although they have just been
    // assigned.
    EXPECT_EQ(pane->Touch.InteractiveGestures, TInteractiveGestures{});
    EXPECT_FALSE(pane->Touch.InteractiveGestureOptions.Has(igoParentPassthrough));
}

TEST_F(QuickControl, ContextMenuNeedsTheRightPressOnTheSameControl) {
    TBox* const box = Add(Bounds(10, 10, 20, 20));
    TBox* const other = Add(Bounds(50, 10, 20, 20));
    int popups = 0;
    // The count is never zero here, so it also marks the popup as handled.
    box->OnContextPopup = [&](auto, auto, bool& handled) { handled = ++popups; };
    PressMouse(other, {5, 5}, mbRight);
    ReleaseMouse(box, {5, 5}, mbRight);
    EXPECT_EQ(popups, 0);
    ClickMouse(box, {5, 5}, mbRight);
    EXPECT_EQ(popups, 1);
}

TEST_F(QuickControl, WheelAndGesturesReachTheControlTheyAreMeantFor) {
    TBox* const box = Add(Bounds(10, 20, 20, 20));
    int turned = 0;
    box->OnMouseWheel = [&](auto, TShiftState shift, int delta, auto, bool& handled) {
        turned += delta;
        handled = shift.Has(ssCtrl);
    };
    // Both forms of the wheel message must behave alike.
    for (const bool use_cm : {false, true}) {
        TMessage wheel{WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -120), PointToLParam(box->ClientToScreen({1, 1}))};
        RedirectMouseWheel(box, wheel, use_cm);
        EXPECT_EQ(wheel.Result, 0);
        RedirectMouseWheel(root_, wheel, use_cm);
        // The root has no wheel handler, so the same message comes back with 1. Only the two
        // deliveries to the box add up, to -240.
        EXPECT_EQ(wheel.Result, 1);
    }
    EXPECT_EQ(turned, -240);

    TGestureEventInfo seen;
    root_->OnGesture = [&](auto, const TGestureEventInfo& info, bool&) { seen = info; };
    bool handled = false;
    ForwardGesture(root_, box, {.GestureID = igiPressAndTap, .Location = {1, 2}, .TapLocation = {3, 4}}, handled);
    // Both points move from the box to the root by the box's position of 10, 20.
    EXPECT_EQ(seen.Location, (TPoint{11, 22}));
    EXPECT_EQ(seen.TapLocation, (TPoint{13, 24}));
}

TEST_F(QuickControl, GesturesAreBlockedWhileAMenuStaysOpen) {
    struct Menus : IQuickMenus {
        void Run(TQuickPopupMenu&, TMenuItem&) override {}
        bool IsMenuWindow(const TControl*) const override { return inside; }
        void Close() override {}
        void UpdateStackAlpha() override {}
        bool HandleHostKey(std::intptr_t, std::intptr_t) override { return false; }
        bool inside = false;
    } menus;
    // Static, so that the recorder below can write to it without a capture.
    static DWORD blocked;
    const ScopedValue link(QuickMenus, &menus);
    const ScopedValue recorder(os::SetGestureConfig, [](HWND, DWORD, UINT, PGESTURECONFIG config, UINT) -> BOOL {
        blocked = config->dwBlock;
        return TRUE;
    });
    // The three bits run through all combinations: 1 opens the menu, 2 puts the control inside it
    // and 4 lets a click outside pass. Only an open menu, a control outside it and no such option
    // may block.
    for (int state = 0; state < 8; ++state) {
        const auto menu = CreateUnique<TQuickPopupMenu>();
        menu->SetOptions(menu->Options().With(poClickAnyOutside, state & 4));
        menus.inside = state & 2;
        // Declared after the menu, so OpenMenu is restored before the menu is destroyed.
        const ScopedValue open(OpenMenu, state & 1 ? menu.get() : nullptr);
        blocked = 0;
        EXPECT_EQ(BlockGesturesOutsideMenu(root_), state == 1);
        EXPECT_EQ(blocked, state == 1 ? GC_ALLGESTURES : 0u);
    }
}

TEST_F(QuickControl, DroppedNamesArriveWholeAndTheDropIsAlwaysReleased) {
    // Longer than MAX_PATH and not plain ASCII, so a fixed buffer or a narrow conversion would
    // damage it.
    const std::wstring name = L"C:\\\u30C0\u30F3\u30B9\\" + std::wstring(300, L'x') + L".png";
    const auto drop = [&] {
        // GHND clears the block, and the two extra characters therefore end both the name and the
        // list.
        const HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + (name.size() + 2) * sizeof(wchar_t));
        auto* const header = static_cast<DROPFILES*>(GlobalLock(block));
        *header = {.pFiles = sizeof(DROPFILES), .pt = {7, 9}, .fWide = TRUE};
        name.copy(reinterpret_cast<wchar_t*>(header + 1), name.size());
        GlobalUnlock(block);
        SendMessageW(root_->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
        // An invalid handle shows that the receiver has freed the block, which it must do even
        // when no handler is set.
        EXPECT_EQ(GlobalFlags(block), UINT{GMEM_INVALID_HANDLE});
    };
    drop();

    std::wstring received;
    root_->SetOnDropFiles([&](const TStringList& files, TPoint point) {
        received = files[0];
        EXPECT_EQ(point, (TPoint{7, 9}));
    });
    // The new window has to be registered for drops again, as the old registration went with the
    // old handle.
    root_->RecreateWnd();
    EXPECT_TRUE(GetWindowLongW(root_->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    drop();
    EXPECT_EQ(received, name);
}

}  // namespace
}  // namespace zazodi::test
