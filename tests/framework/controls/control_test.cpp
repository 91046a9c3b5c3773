/*
 * Checks controls against real windows: painting, inherited properties, ownership, foreign
 * parents, errors, touch and gestures. Most expected numbers add up from the fixture's borderless
 * form at (50, 60), 300 by 200, and the default bounds of Add, (10, 10, 50, 20). System functions
 * for touch and gestures are swapped for recorders that last as long as their ScopedValue.
 */
#include "base/handles.h"
#include "base/scope_exit.h"
#include "framework/system/errors.h"
#include "tests/framework/controls/fixture.h"
#include "tests/support/framework/foreign_window.h"
#include "tests/support/framework/message_boxes.h"
#include "tests/support/framework/window_pixels.h"

namespace zazodi::test {
namespace {

using Controls = FormTest;

TEST_F(Controls, NestedControlsPaintInZOrderAndFollowChanges) {
    form->SetColor(clWhite);
    auto* const lower = Add<TBox>(form.get(), {10, 10, 50, 50});
    auto* const upper = Add<TBox>(form.get(), {30, 30, 120, 70});
    auto* const panel = Add<TPanel>(form.get(), {100, 20, 200, 100});
    auto* const inner = Add<TBox>(panel, {50, 10, 70, 30});
    auto* const cover = Add<TPanel>(form.get(), {190, 20, 250, 100});
    lower->SetColor(clRed);
    upper->SetColor(clLime);
    panel->SetColor(clGray);
    inner->SetColor(clBlue);
    cover->SetColor(clBlack);

    const TWindowPixels before(form->Handle());
    EXPECT_EQ(before.At(9, 20), clWhite);
    EXPECT_EQ(before.At(10, 20), clRed);
    EXPECT_EQ(before.At(40, 40), clLime);
    // The upper box reaches to 120, but the panel has a window of its own and lies above
    // windowless controls.
    EXPECT_EQ(before.At(110, 40), clGray);
    EXPECT_EQ(before.At(150, 30), clBlue);
    EXPECT_EQ(before.At(195, 30), clBlack);

    lower->BringToFront();
    cover->SendToBack();
    inner->SetLeft(0);
    // With the upper box gone, (40, 40) shows the lower box and (60, 60) the form. The panel now
    // covers the part of cover that it overlaps, from 190 to 200.
    upper->Free();
    const TWindowPixels after(form->Handle());
    EXPECT_EQ(after.At(40, 40), clRed);
    EXPECT_EQ(after.At(60, 60), clWhite);
    EXPECT_EQ(after.At(150, 30), clGray);
    EXPECT_EQ(after.At(100, 30), clBlue);
    EXPECT_EQ(after.At(195, 30), clGray);
}

TEST_F(Controls, CanvasDrawsInPlaceOutsidePainting) {
    auto* const box = Add<TBox>(form.get(), {20, 20, 40, 40});
    // Finishes any pending paint first; otherwise it could come later and wipe out what is drawn
    // here.
    form->Update();
    box->Canvas()->Brush().SetColor(clRed);
    // Box coordinates: the fill starts at (30, 30) of the form and must be cut off at the box's
    // edge, 40.
    box->Canvas()->FillRect({10, 10, 99, 99});
    const TWindowPixels pixels(form->Handle());
    EXPECT_EQ(pixels.At(30, 30), clRed);
    EXPECT_NE(pixels.At(29, 29), clRed);
    EXPECT_NE(pixels.At(40, 40), clRed);
}

TEST_F(Controls, OnlyAFullyOpaqueControlHidesWhatIsBelow) {
    auto* const box = Add<TBox>(form.get(), Bounds(5, 5, 30, 20));
    EXPECT_EQ(box->PaintAlpha, 256);
    EXPECT_EQ(box->GetRect_Opacity(), TRect{});
    box->ControlStyle.Include(csOpaque);
    EXPECT_EQ(box->GetRect_Opacity(), (TRect{0, 0, 30, 20}));
    // 256 is full opacity, so 255 already lets the background through, and the control may no
    // longer claim to hide it.
    box->PaintAlpha = 255;
    EXPECT_EQ(box->GetRect_Opacity(), TRect{});

    RECT clip;
    GetRgnBox(UniqueRegion(box->GetRgn_BaseClip()).get(), &clip);
    EXPECT_EQ(ToRect(clip), (TRect{0, 0, 30, 20}));
}

TEST_F(Controls, PropertiesFollowTheParentUntilTheyAreSet) {
    auto* const panel = Add<TPanel>(form.get());
    auto* const box = Add<TBox>(panel);
    form->SetColor(clRed);
    form->Font().SetName(L"Arial");
    form->SetShowHint(true);
    form->Touch.SetTabletOptions(toFlicks);
    EXPECT_EQ(box->Color(), clRed);
    EXPECT_EQ(box->Font().Name(), L"Arial");
    EXPECT_TRUE(box->ShowHint() && box->ParentFont());
    EXPECT_EQ(box->Touch.TabletOptions(), toFlicks);

    // The same colour that it inherits, yet setting it stops the panel from following the form,
    // and the box below it stays red as well.
    panel->SetColor(clRed);
    form->SetColor(clBlue);
    EXPECT_EQ(box->Color(), clRed);
    panel->SetParentColor(true);
    EXPECT_EQ(box->Color(), clBlue);
    // The colour travels in the message itself and passes through the panel to the box.
    form->NotifyControls(CM_PARENTCOLORCHANGED, 1, clLime.Value);
    EXPECT_EQ(box->Color(), clLime);
    EXPECT_THROW(form->SetParent(panel), EInvalidOperation);
}

TEST_F(Controls, AParentFreesChildrenThatItDoesNotOwn) {
    auto* const panel = Add<TPanel>(form.get());
    // Add makes the form the owner and the panel only the parent. Freeing the panel must also take
    // the child off the form's list of components.
    const TWeakRef<TPanel> child = Add<TPanel>(panel);
    const HWND window = child->Handle();
    panel->Free();
    EXPECT_EQ(child.get(), nullptr);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(form->ControlCount() + form->Components().size(), 0u);
}

TEST_F(Controls, RecreationKeepsChildrenBoundsAndFocus) {
    auto* const panel = Add<TPanel>(form.get(), Bounds(20, 20, 100, 100));
    auto* const field = Add<TPanel>(panel);
    field->SetFocus();
    const HWND old_window = field->Handle();
    form->RecreateWnd();
    EXPECT_FALSE(IsWindow(old_window));
    EXPECT_TRUE(IsWindowVisible(field->WindowHandle()) && field->Focused());
    // 50 + 20 + 10 across and 60 + 20 + 10 down: form, panel and field.
    EXPECT_EQ(field->ClientOrigin(), (TPoint{80, 90}));
}

TEST(ForeignParent, PanelMovesUnderAForeignWindowAndBack) {
    const auto form = MakeForm();
    auto* const panel = Add<TPanel>(form.get(), Bounds(0, 0, 100, 80));
    auto* const box = Add<TBox>(panel);
    box->SetColor(clRed);
    int clicks = 0;
    box->OnClick = [&](TComponent*) { ++clicks; };
    // The form still owns the panel and frees it in the end; only the parent is taken away.
    panel->SetParent(nullptr);

    for (int round = 1; round <= 2; ++round) {
        const TForeignWindow host;
        panel->SetParentWindow(host.Handle());
        EXPECT_EQ(GetParent(panel->WindowHandle()), host.Handle());
        EXPECT_EQ(TWindowPixels(host.Handle()).At(20, 20), clRed);
        EXPECT_EQ(FindDragTarget({120, 120}, false), box);
        EXPECT_EQ(FindDragTarget({400, 400}, false), nullptr);
        ClickMouse(box, {1, 1});
        EXPECT_EQ(clicks, round);

        // The host dies at the end of the round, so the panel has to leave it before that. The
        // form was never shown, so the panel is not visible under it.
        panel->SetParentWindow(form->Handle());
        EXPECT_EQ(GetParent(panel->WindowHandle()), form->Handle());
        EXPECT_FALSE(IsWindowVisible(panel->WindowHandle()));
    }
}

TEST(ForeignParent, PanelOutlivesAForeignWindowThatIsDestroyedWithoutWarning) {
    const auto panel = CreateUnique<TPanel>();
    panel->SetBounds(0, 0, 50, 50);
    // The temporary host is destroyed at the end of this statement, and Windows destroys the child
    // window along with it. The panel has to notice that its handle is gone and must be able to
    // make a new one.
    panel->SetParentWindow(TForeignWindow().Handle());
    EXPECT_FALSE(panel->HandleAllocated());
    EXPECT_FALSE(IsWindowVisible(panel->Handle()));

    const TForeignWindow next;
    panel->SetParentWindow(next.Handle());
    EXPECT_TRUE(IsWindowVisible(panel->WindowHandle()));
}

TEST_F(Controls, AnErrorInAWindowProcedureIsShownOnceAndGoesNoFurther) {
    const TMessageBoxCatcher catcher;
    form->OnPaint = [](TComponent*) { throw Exception(L"Cannot paint"); };
    form->Repaint();
    form->OnPaint = nullptr;
    form->OnMouseDown = [](auto&&...) { throw std::runtime_error("plain"); };
    PressMouse(form.get(), {5, 5});

    ASSERT_EQ(catcher.Boxes.size(), 2u);
    EXPECT_EQ(catcher.Boxes[0].Text, L"Cannot paint");
    EXPECT_EQ(catcher.Boxes[0].Icon, UINT{MB_ICONERROR});
    EXPECT_EQ(catcher.Boxes[1].Text, L"plain");
    // A press that fails in its handler must not leave the mouse captured.
    EXPECT_EQ(GetCapture(), nullptr);
}

// Global because the recorder is called through a plain function pointer, so its lambda cannot
// capture anything.
std::vector<ULONG> touch_registrations;

TEST_F(Controls, OnlyTouchControlsRegisterTheirWindows) {
    touch_registrations.clear();
    const ScopedValue recorder(GestureFunctions.RegisterTouchWindow, [](HWND, ULONG flags) -> BOOL {
        touch_registrations.push_back(flags);
        return TRUE;
    });
    auto* const panel = Add<TPanel>(form.get());
    EXPECT_TRUE(touch_registrations.empty());
    panel->ControlStyle.Include(csTouch);
    // Registration happens when the window is created, so the new style counts only after this.
    panel->RecreateWnd();
    EXPECT_EQ(touch_registrations, std::vector<ULONG>{2});
}

std::vector<GESTURECONFIG> gesture_configs;

TEST_F(Controls, GesturesAreConfiguredForAndDeliveredToTheControlUnderTheFingers) {
    // The handle in these messages is just a pointer to the GESTUREINFO, which the stub copies
    // out.
    const ScopedValue functions(
        GestureFunctions,
        TGestureFunctions{.SetGestureConfig = [](HWND, DWORD, UINT count, GESTURECONFIG* configs, UINT) -> BOOL {
                              gesture_configs.assign(configs, configs + count);
                              return TRUE;
                          },
                          .GetGestureInfo = [](HGESTUREINFO handle, GESTUREINFO* info) -> BOOL {
                              *info = *reinterpret_cast<GESTUREINFO*>(handle);
                              return TRUE;
                          },
                          .CloseGestureInfoHandle = [](HGESTUREINFO) -> BOOL { return TRUE; }});
    auto* const box = Add<TBox>(form.get());
    box->Touch.InteractiveGestures = igZoom;
    form->Touch.InteractiveGestures = igPan;
    form->Touch.InteractiveGestureOptions = igoPanInertia;
    const POINTS on_box{65, 75};

    GESTURENOTIFYSTRUCT notice{.ptsLocation = on_box};
    form->Perform(WM_GESTURENOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    // Zoom is wanted by the box and pan by the form around it, so the answer joins the wishes of
    // the control under the fingers with those of its parent. Nobody wants rotation, so it is
    // blocked.
    ASSERT_EQ(gesture_configs.size(), 5u);
    EXPECT_EQ(gesture_configs[0].dwWant, DWORD{GC_ZOOM});
    EXPECT_EQ(gesture_configs[1].dwWant, DWORD{GC_PAN | GC_PAN_WITH_INERTIA});
    EXPECT_EQ(gesture_configs[2].dwBlock, DWORD{GC_ROTATE});

    box->OnGesture = form->OnGesture = [&](TComponent* sender, const TGestureEventInfo& info, bool& handled) {
        log.push_back((sender == box ? "box " : "form ") + std::to_string(info.GestureID) + " at " +
                      std::to_string(info.Location.X) + " apart " + std::to_string(info.Distance));
        handled = true;
    };
    for (GESTUREINFO gesture : {GESTUREINFO{.dwID = GID_ZOOM, .ptsLocation = on_box, .ullArguments = 40},
                                GESTUREINFO{.dwID = GID_ZOOM, .ptsLocation = {250, 75}, .ullArguments = 60},
                                GESTUREINFO{.dwID = GID_PAN, .ptsLocation = on_box}})
        form->Perform(WM_GESTURE, 0, reinterpret_cast<LPARAM>(&gesture));
    // The box starts at (60, 70) on the screen, so 65 becomes 5. The second zoom, at 250, lies
    // outside the box but still goes to it, at 190. The box does not want the pan, so the form
    // gets it, at 65 less 50. The IDs are 256 more than GID_ZOOM, 3, and GID_PAN, 4.
    EXPECT_EQ(log, (TLog{"box 259 at 5 apart 40", "box 259 at 190 apart 60", "form 260 at 15 apart 0"}));

    box->Touch.SetTabletOptions({toTouchUIForceOn, toTouchUIForceOff});
    // The form is asked, but the point lies on the box, whose options were set just before.
    EXPECT_EQ(form->Perform(WM_TABLET_QUERYSYSTEMGESTURESTATUS, 0, PointToLParam({65, 75})), 0x198319);
}

}  // namespace
}  // namespace zazodi::test
