/*
 * Checks how vector forms are moved, sized, rolled up, maximised and closed by mouse and by
 * gestures, and how a caption bar does this for its form. The fixture shows one sizable form of
 * 300 by 200, and the tests send it input in client points and compare its screen bounds. Steps
 * within a test build on each other, so the expected bounds often include the result of the drag
 * before.
 */
#include "forms/wallpaper/wp_form.h"
#include "tests/forms/framed/sample_forms.h"
#include "tests/support/controls/test_window.h"

namespace zazodi::test {
namespace {

constexpr TRect kBounds{200, 200, 500, 400};

class VectorDrag : public FormsTest {
protected:
    // The flag starts as false, so a gesture that the control ignores is reported as not handled.
    static bool Gesture(TControl* control, const TGestureEventInfo& info) {
        bool handled = false;
        control->DoGesture(info, handled);
        return handled;
    }

    static void Pan(TControl* control, TPoint from, TPoint by) {
        EXPECT_TRUE(Gesture(control, {igiPan, from, gfBegin}));
        EXPECT_TRUE(Gesture(control, {igiPan, from + by, gfEnd}));
    }

    TVectorForm* const form = ShowVectorForm(kBounds);
};

TEST_F(VectorDrag, EachZoneShowsItsCursorAndMovesItsEdges) {
    // Each row holds a client point to press, the cursor there and the bounds after a drag by {30,
    // 20}. Edges are 6 pixels deep and corners reach 18 along them: x 17 is still the top left
    // corner and 18 the top edge, while on the right 281 is edge and 282 corner. The point {6, 6}
    // lies in no zone, so the whole form moves.
    const struct {
        TPoint press;
        TCursor cursor;
        TRect result;
    } cases[] = {
        {{2, 18}, crSizeWE, {230, 200, 500, 400}},    {{294, 100}, crSizeWE, {200, 200, 530, 400}},
        {{18, 5}, crSizeNS, {200, 220, 500, 400}},    {{281, 199}, crSizeNS, {200, 200, 500, 420}},
        {{17, 0}, crSizeNWSE, {230, 220, 500, 400}},  {{299, 17}, crSizeNESW, {200, 220, 530, 400}},
        {{0, 182}, crSizeNESW, {230, 200, 500, 420}}, {{282, 199}, crSizeNWSE, {200, 200, 530, 420}},
        {{6, 6}, crDefault, {230, 220, 530, 420}},
    };
    for (const auto& [press, cursor, result] : cases) {
        SCOPED_TRACE(testing::Message() << press.X << ", " << press.Y);
        form->SetBoundsRect(kBounds);
        MoveMouse(form, press);
        EXPECT_EQ(form->Cursor(), cursor);
        Drag(form, press, {30, 20});
        EXPECT_EQ(form->BoundsRect(), result);
        EXPECT_FALSE(form->Dragging() || GetCapture());
    }
}

TEST_F(VectorDrag, ZonesFollowTheFormsSizeAndLimits) {
    form->SetWidth(52);
    // At this width the corner ends after x 15, not after 17 as at width 300.
    EXPECT_EQ(form->GetSizingZone(15, 0), WMSZ_TOPLEFT);
    EXPECT_EQ(form->GetSizingZone(16, 0), WMSZ_TOP);
    // Limits count the content without the border of 6 on each side, so a content width of exactly
    // 40 matches the window's 52. With no room to change the width, the left edge is no zone and
    // the grip corner sizes the bottom only.
    form->SetMinMax({40, 0, 40, 900});
    EXPECT_EQ(form->GetSizingZone(0, 100), kNoZone);
    EXPECT_EQ(form->GetSizingZone(51, 199), WMSZ_BOTTOM | kGripZoneMark);
    // The message carries a screen point. {226, 200} is client {26, 0} on the top edge, and {226,
    // 300} is client {26, 100}, away from the zones.
    EXPECT_EQ(form->Perform(WM_TABLET_QUERYSYSTEMGESTURESTATUS, 0, PointToLParam({226, 200})), 0x198319);
    EXPECT_NE(form->Perform(WM_TABLET_QUERYSYSTEMGESTURESTATUS, 0, PointToLParam({226, 300})), 0x198319);

    // The width limit would keep the form from maximising.
    form->ResetMinMax();
    form->SetMaximized(true);
    const TRect maximized = form->BoundsRect();
    Drag(form, {0, 0}, {30, 20});
    EXPECT_EQ(form->BoundsRect(), maximized);
}

TEST_F(VectorDrag, SizingObeysShiftAndTheLimits) {
    // Without Shift the result would be 250 by 205. Shift makes it square.
    Drag(form, {299, 199}, {-50, 5}, ssShift);
    EXPECT_EQ(form->BoundsRect(), Bounds(200, 200, 250, 250));
    form->SetMinMax({100, 100, 900, 900});
    Drag(form, {0, 0}, {400, 400});
    // The minimum of 100 plus twice the border of 6 gives 112. The bottom right corner stays at
    // 450, so the top left stops at 338.
    EXPECT_EQ(form->BoundsRect(), (TRect{338, 338, 450, 450}));
}

TEST_F(VectorDrag, MovingNeedsSomeWayAndEndsWithTheCapture) {
    Drag(form, {100, 100}, {1, -1});
    EXPECT_EQ(form->BoundsRect(), kBounds);

    // A touch moves the form from the first pixel, unlike the mouse drag above. Once the capture
    // is gone, the later move to {150, 150} must change nothing.
    PressMouse(form, {100, 100}, mbLeft, ssTouch);
    MoveMouse(form, {101, 100}, ssLeft);
    ReleaseCapture();
    MoveMouse(form, {150, 150}, ssLeft);
    EXPECT_EQ(form->BoundsRect(), kBounds.Moved(1, 0));

    form->ScreenSnap = true;
    // The form is at 201, so the drag leads to 6, near enough to the screen's edge to snap to 0.
    Drag(form, {100, 100}, {-195, 0});
    EXPECT_EQ(form->Left(), 0);
    form->Options.Exclude(wpMovable);
    Drag(form, {100, 100}, {50, 0});
    EXPECT_EQ(form->Left(), 0);
}

TEST_F(VectorDrag, OnlyTheGripUnrollsTheForm) {
    form->SetMinMax({100, 100, 900, 900});
    form->CaptionSize = {100, 20};
    form->Options.Include(wpNoMoveFromClient);
    // Sizes the form to 312 by 212, which it has to remember while rolled up.
    Drag(form, {299, 199}, {12, 12});
    form->SetCaptionized(true);
    Drag(form, {50, 15}, {30, 30});
    // The caption size of 100 by 20 plus the border makes 112 by 32. The drag from {50, 15}
    // neither moved nor unrolled it.
    EXPECT_EQ(form->BoundsRect(), Bounds(200, 200, 112, 32));
    Drag(form, {111, 31}, {30, 30});
    // The grip brings back the size from before the roll-up instead of adding 30 to the rolled-up
    // one.
    EXPECT_EQ(form->BoundsRect(), Bounds(200, 200, 312, 212));
}

TEST_F(VectorDrag, GesturesMoveSizeMaximiseAndClose) {
    TNewCaption* const bar = AddCaptionBar(form);
    Pan(bar, {144, 5}, {10, 20});
    EXPECT_EQ(form->BoundsRect(), (TRect{210, 220, 510, 420}));
    // For a pan the zones are far wider than for the mouse: 95 pixels in, it still takes the left
    // edge, and the top edge moves along with it. From x 214 it takes the right edge and the top.
    Pan(form, {95, 100}, {-10, -20});
    EXPECT_EQ(form->BoundsRect(), (TRect{200, 200, 510, 420}));
    Pan(form, {214, 100}, {10, 10});
    EXPECT_EQ(form->BoundsRect(), (TRect{200, 210, 520, 420}));
    EXPECT_FALSE(Gesture(form, {igiZoom}));

    for (const bool maximized : {true, false}) {
        Gesture(form, {.GestureID = igiTwoFingerTap, .Distance = 124});
        EXPECT_EQ(form->Maximized(), maximized);
    }
    // A limited width rules out maximising, so a tap at distance 124 now has no effect, while 125
    // closes the form.
    form->SetMinMax({0, 0, 600, kUnboundedSize});
    Gesture(form, {.GestureID = igiTwoFingerTap, .Distance = 124});
    EXPECT_TRUE(form->Visible() && !form->Maximized());
    Gesture(form, {.GestureID = igiTwoFingerTap, .Distance = 125});
    EXPECT_FALSE(form->Visible());
}

using CaptionBar = VectorDrag;

TEST_F(CaptionBar, MovesAnyKindOfForm) {
    TCustomForm* const forms[] = {form, ShowForm<TWPForm>(kBounds), ShowForm<TForm>(kBounds)};
    for (TCustomForm* const owner : forms) {
        TNewCaption* const bar = AddCaptionBar(owner);
        owner->ScreenSnap = true;
        Drag(bar, {50, 10}, {1, 1});
        EXPECT_EQ(owner->BoundsRect(), kBounds);
        Drag(bar, {50, 10}, {30, -197});
        // The drag ends at top 3. The vector and wallpaper forms snap from there to 0, but a plain
        // TForm stays at 3.
        EXPECT_EQ(owner->BoundsRect().TopLeft(), (TPoint{230, owner == forms[2] ? 3 : 0}));
        bar->EasyMove = false;
        Drag(bar, {50, 10}, {30, 30});
        EXPECT_EQ(owner->Left(), 230);
        owner->Hide();
    }
}

TEST_F(CaptionBar, DoubleClickMaximisesAFormWithoutLimits) {
    TNewCaption* const bar = AddCaptionBar(form);
    for (const bool maximized : {true, false}) {
        DoubleClickMouse(bar, {50, 10});
        EXPECT_EQ(form->Maximized(), maximized);
    }
    EXPECT_EQ(form->BoundsRect(), kBounds);
    form->SetMinMax({0, 0, 600, 600});
    DoubleClickMouse(bar, {50, 10});
    EXPECT_FALSE(form->Maximized());
}

TEST_F(CaptionBar, FollowsItsFormsTextAndFocus) {
    form->SetCaption(L"Before");
    TNewCaption* const bar = AddCaptionBar(form);
    EXPECT_EQ(bar->Text(), L"Before");
    form->SetCaption(L"After");
    EXPECT_EQ(bar->Text(), L"After");

    bar->SetActiveColor(TColor{0x0000C8});
    bar->SetInactiveColor(TColor{0x640000});
    bar->SetFocusLevel(0.5);
    // Halfway between red 200 and blue 100: red 100 is 0x64 and blue 50 is 0x32.
    EXPECT_EQ(RenderControl(bar)->GetPixel32(2, 2), TPixel{0xFF640032});

    bar->SetStyle(CS_SoberAlt);
    EXPECT_EQ(RenderControl(bar)->GetPixel32(2, 2), ToPixel(form->GetBackColor()).Opaque());

    bar->SetStyle(CS_Sober);
    bar->SetFocusLevel(0);
    // Without focus the sober bar paints at half strength, and it reaches the full 256 once the
    // fade has settled.
    EXPECT_EQ(bar->PaintAlpha, 128);
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(bar->PaintAlpha, 256);
    EXPECT_EQ(RenderControl(bar)->GetPixel32(2, 2), ToPixel(kFormColor).Opaque());

    bar->Free();
    // The form must drop its pointer when the bar is freed first.
    EXPECT_EQ(form->CaptionBar, nullptr);
}

}  // namespace
}  // namespace zazodi::test
