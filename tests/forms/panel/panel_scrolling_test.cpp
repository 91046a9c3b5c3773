/*
 * Scrolls a panel by calls, wheel and mouse and checks the positions, scroller rectangles and
 * pixels that result. Moves run over time on a test clock, so a test that wants the end of a move
 * reads it through SettledPos. The numbers come from a panel of 300 by 200 and scrollers 17 wide:
 * a range is the extent less the far edge of the view, so an extent of 1000 gives 700 across.
 */
#include "framework/forms/screen.h"
#include "tests/forms/panel/sample_panel.h"

namespace zazodi::test {
namespace {

class PanelScrolling : public PanelTest {
protected:
    TPoint SettledPos() {
        EXPECT_TRUE(clock.Settle());
        return panel->ScrollPos();
    }

    void SetExtents(int width, int height) {
        panel->SetHMax(width);
        panel->SetVMax(height);
    }

    // Both scrollers must exist, so call SetExtents first; an extent of -1 leaves a null scroller.
    TPoint Ranges() const { return {panel->HScroller()->MoveMax(), panel->VScroller()->MoveMax()}; }
};

TEST_F(PanelScrolling, AScrollerLivesAsLongAsItsExtent) {
    EXPECT_FALSE(panel->DoMouseWheel({}, -WHEEL_DELTA, {}));
    const TControl* const child = AddChild(Bounds(50, 50, 40, 40));
    panel->SetHMax(1000);
    panel->SetHPos(5000);
    clock.Tick(2);
    EXPECT_GT(panel->HPos(), 0);
    EXPECT_LT(panel->HPos(), 700);
    EXPECT_EQ(SettledPos(), (TPoint{700, 0}));
    EXPECT_EQ(child->Left(), -650);

    AddChild(Bounds(0, 0, 10, 10));
    EXPECT_EQ(panel->WinControls().back(), panel->HScroller());

    panel->SetHPos(0);
    // The extent goes while the move back to 0 is still pending. The scroller, the child's offset
    // and the motion must all end at once, so nothing is settled here.
    panel->SetHMax(-1);
    EXPECT_EQ(panel->HScroller(), nullptr);
    EXPECT_EQ(panel->HPos(), 0);
    EXPECT_EQ(child->Left(), 50);
    EXPECT_TRUE(clock.Idle());
}

TEST_F(PanelScrolling, EachScrollerMakesRoomForTheOther) {
    struct Case {
        TPoint extents;
        TPoint ranges;
        int vertical_bottom;
    };
    // 290 would fit in 300, but the vertical scroller that 500 needs leaves 283, so 7 remain to
    // scroll. The horizontal scroller then takes 17 of the height, and 500 less 183 gives 317.
    // With {310, 190} it goes the other way: 310 brings the horizontal scroller, 190 no longer
    // fits in 183, and 310 less 283 gives 27.
    const Case cases[] = {
        {{300, 200}, {0, 0}, 200},   {{1000, 100}, {700, 0}, 183}, {{283, 500}, {0, 300}, 200},
        {{290, 500}, {7, 317}, 183}, {{310, 190}, {27, 7}, 183},
    };
    for (const Case& c : cases) {
        SetExtents(c.extents.X, c.extents.Y);
        EXPECT_EQ(Ranges(), c.ranges) << c.extents.X;
        EXPECT_EQ(panel->HScroller()->BoundsRect(), (TRect{0, 183, 300, 200}));
        EXPECT_EQ(panel->VScroller()->BoundsRect(), (TRect{283, 0, 300, c.vertical_bottom}));
        EXPECT_EQ(panel->IsScrollerVisible(trHorizontal), c.ranges.X > 0);
        EXPECT_EQ(panel->HScroller()->LinkedNumBar() != nullptr, c.ranges.Y > 0);
    }
}

TEST_F(PanelScrolling, LayoutFollowsCaptionStylesAndOptions) {
    SetExtents(1000, 1000);
    GiveCaption(20, sbAutoPadding);
    EXPECT_EQ(panel->GetViewRect(), (TRect{0, 21, 300, 200}));
    EXPECT_EQ(panel->GetInnerViewRect(), (TRect{0, 21, 283, 183}));
    EXPECT_EQ(panel->VScroller()->Top(), 21);

    panel->SetScrollerBtnStyle(FS_TeskFlat2);
    panel->SetScrollerStyle(ssDefault);
    // The scrollers now overlap the panel's edge by one pixel, so only 16 of their 17 are lost:
    // the view ends at 284 and 184, and the automatic padding is 16.
    EXPECT_EQ(panel->HScroller()->BoundsRect(), (TRect{-1, 184, 301, 201}));
    EXPECT_EQ(panel->VScroller()->BoundsRect(), (TRect{284, 21, 301, 185}));
    EXPECT_EQ(panel->GetViewRect(), (TRect{0, 21, 284, 184}));
    EXPECT_EQ(panel->Padding(), (TRect{0, 21, 16, 16}));
    EXPECT_EQ(panel->VScroller()->Color(), TColor::FromRGB(181, 191, 201));

    panel->ScrollOptions.Include({sbPages, sbEndless, sbInertia, sbReversedPosition});
    std::vector<int> page_sizes;
    panel->OnAdjustScroller = [&](TComponent*, TNumBar* scroller) { page_sizes.push_back(scroller->PageSize()); };
    panel->SetScrollerSize(11);
    EXPECT_EQ(page_sizes, (std::vector{302, 170}));
    EXPECT_TRUE(panel->HScroller()->Options().HasAll({nbPages, nbEndless}));
    EXPECT_EQ(panel->HScroller()->InertiaTime(), 1500);
    // The scrollers now lie at the left and the top. The ranges are still 1000 less the far edges,
    // 300 and 200, so moving the near edges to 10 and 32 costs no range.
    EXPECT_EQ(panel->GetViewRect(), (TRect{10, 32, 300, 200}));
    EXPECT_EQ(Ranges(), (TPoint{700, 800}));

    panel->SetScrollerSize(0);
    EXPECT_FALSE(panel->IsScrollerVisible(trVertical));
    EXPECT_TRUE(panel->IsScrollerUsable(trVertical));
}

TEST_F(PanelScrolling, TheScreenStaysTrueInEveryWayOfScrolling) {
    GiveCaption(20);
    for (int i = 0; i < 8; ++i)
        AddChild(Bounds(45 * i, 25 + 35 * i, 60, 30));
    SetExtents(600, 600);
    for (const TQuickScrollBoxOptions options :
         {TQuickScrollBoxOptions{sbScrollChildren}, TQuickScrollBoxOptions{sbScrollChildren, sbInvalidate}, {}}) {
        for (const TQuickScrollerStyle style : {ssSimple, ssSimpleOpaque}) {
            panel->ScrollOptions = options;
            panel->SetScrollerStyle(style);
            for (const int pos : {15, 70, 0}) {
                panel->ScrollTo(trHorizontal, pos, {});
                panel->ScrollTo(trVertical, pos, {});
                // ScrollTo must have taken effect on the screen by now, so no Settle stands
                // between it and the comparison.
                EXPECT_EQ(StalePixels(), 0) << options.Bits() << ' ' << style << ' ' << pos;
            }
        }
    }
}

TEST_F(PanelScrolling, ScrollIntoViewKeepsClearOfTheCaption) {
    GiveCaption(20, sbElastic);
    panel->SetVMax(1000);
    // The caption covers 21 of the 200, so 179 show. A rectangle above goes to its top less 21
    // (310 gives 289), one below to its bottom less 179 (510 gives 331), and one taller than the
    // view is placed by its top (400 gives 379). The ends hold even with sbElastic: 5 less 21
    // becomes 0, and 1000 less 179 becomes 800.
    struct Case {
        int top, bottom, pos;
    };
    // From 300, where 321 to 500 shows.
    const Case cases[] = {{321, 500, 300}, {310, 330, 289}, {5, 30, 0},
                          {490, 510, 331}, {400, 900, 379}, {990, 1000, 800}};
    for (const Case& c : cases) {
        panel->ScrollTo(trVertical, 300, {});
        panel->ScrollIntoView({0, c.top, 10, c.bottom});
        EXPECT_EQ(SettledPos().Y, c.pos) << c.top;
    }
}

TEST_F(PanelScrolling, AutomaticExtentsFollowTheChildren) {
    panel->ScrollOptions.Include({sbAutoVMax, sbAutoPadding});
    TControl* const header = AddChild(Bounds(0, 0, 10, 10));
    TControl* const child = AddChild(Bounds(0, 400, 50, 100));
    EXPECT_EQ(panel->VMax(), 500);
    EXPECT_EQ(panel->HMax(), -1);
    panel->SetVPos(300);
    EXPECT_EQ(SettledPos().Y, 300);
    EXPECT_EQ(panel->VMax(), 500);

    // The content now ends at 440, which leaves a range of 240. The position is pulled back from
    // 300, and the child lands at 400 less 240.
    child->SetHeight(40);
    EXPECT_EQ(SettledPos().Y, 240);
    EXPECT_EQ(child->Top(), 160);

    child->Hide();
    header->Hide();
    EXPECT_EQ(panel->VScroller(), nullptr);
    EXPECT_EQ(child->Top(), 400);

    panel->SetPadding({});
    header->SetAlign(alTop);
    header->Show();
    EXPECT_EQ(header->Width(), 283);
}

TEST_F(PanelScrolling, TheWheelPrefersTheVerticalAxis) {
    SetExtents(1000, 1000);
    panel->SetFocus();
    TurnWheel(panel, {50, 50}, -WHEEL_DELTA);
    const int step = SettledPos().Y;
    EXPECT_GT(step, 0);
    TurnWheel(panel, {50, 50}, -WHEEL_DELTA, ssAlt);
    EXPECT_GT(SettledPos().X, 0);
    EXPECT_EQ(panel->VPos(), step);

    panel->ScrollTo(trHorizontal, 0, {});
    panel->SetVMax(0);
    TurnWheel(panel, {50, 50}, -WHEEL_DELTA);
    EXPECT_EQ(SettledPos(), (TPoint{step, 0}));
}

TEST_F(PanelScrolling, TheMiddleButtonDragsTheContent) {
    SetExtents(100, 1000);
    PressMouse(panel, {100, 150}, mbMiddle);
    EXPECT_FALSE(panel->Panning());
    ReleaseMouse(panel, {100, 150}, mbMiddle);
    panel->ScrollOptions.Include({sbPan, sbElastic});
    // 101 still fits beside the vertical scroller, so only the vertical axis can pan, and the 40
    // pixels that the mouse moves sideways below change nothing.
    panel->SetHMax(101);
    EXPECT_FALSE(panel->PanMouse(panel, mbRight, {}, 0, 0));

    PressMouse(panel, {100, 150}, mbMiddle);
    EXPECT_EQ(GetCursor(), Screen->Cursors(crSizeNS));
    MoveMouse(panel, {60, 50}, ssMiddle);
    EXPECT_EQ(SettledPos(), (TPoint{0, 100}));
    MoveMouse(panel, {60, 190}, ssMiddle);
    EXPECT_LT(SettledPos().Y, 0);
    ReleaseMouse(panel, {60, 190}, mbMiddle);
    EXPECT_EQ(SettledPos().Y, 0);
    EXPECT_EQ(GetCaptureControl(), nullptr);

    TControl* const child = AddChild(Bounds(30, 100, 50, 50));
    // The point is in the child's coordinates, so the pan starts at (35, 105) of the panel, and
    // the move to 95 scrolls by 10.
    EXPECT_TRUE(panel->PanMouse(child, mbMiddle, {}, 5, 5));
    MoveMouse(panel, {35, 95}, ssMiddle);
    EXPECT_EQ(SettledPos().Y, 10);
    // Losing the capture must end the pan, since the release of the button may never reach the
    // panel.
    SetCapture(window.Form()->Handle());
    EXPECT_FALSE(panel->Panning());
    ReleaseCapture();
}

TEST_F(PanelScrolling, AnXButtonGoesToAScroller) {
    panel->ScrollOptions.Include(sbPan);
    SetExtents(1000, 1000);
    for (const bool alt : {false, true}) {
        PressMouse(panel, {100, 100}, mbX1, TShiftState{}.With(ssAlt, alt));
        EXPECT_TRUE(panel->Scroller(alt ? trHorizontal : trVertical)->ContainsControl(GetCaptureControl()));
        ReleaseMouse(panel, {100, 100}, mbX1);
        EXPECT_EQ(GetCaptureControl(), nullptr);
    }
}

TEST_F(PanelScrolling, ScalingKeepsThePlaceInContentThatIsPainted) {
    panel->ScrollOptions = {};
    panel->SetVMax(1000);
    panel->ScrollTo(trVertical, 800, {});
    panel->ScaleBy(1, 2);
    EXPECT_EQ(SettledPos().Y, 400);
    EXPECT_EQ(panel->VScroller()->BoundsRect(), (TRect{142, 0, 150, 100}));

    panel->ScrollOptions = sbScrollChildren;
    // Added while the position is 400, the child at 10 lies at 410 in the content. Scaling by two
    // returns to the start, where it is found at 820.
    const TControl* const child = AddChild(Bounds(0, 10, 20, 20));
    panel->ScaleBy(2, 1);
    EXPECT_EQ(SettledPos().Y, 0);
    EXPECT_EQ(child->Top(), 820);
}

TEST_F(PanelScrolling, ALayoutsPositionHoldsAtOnce) {
    TSamplePanel* loaded = nullptr;
    window.Form()->Load([&] {
        loaded = window.Add<TSamplePanel>(Bounds(0, 0, 100, 100));
        loaded->SetVMax(400);
        loaded->SetVPos(120);
    });
    EXPECT_EQ(loaded->VPos(), 120);
    EXPECT_EQ(loaded->VScroller()->MoveMax(), 300);
}

TEST_F(PanelScrolling, AHandlerMayFreeTheScrollerOrThePanel) {
    SetExtents(1000, 1000);
    // This runs while the panel is adjusting that very scroller, so the panel must not touch the
    // scroller again after the event.
    panel->OnAdjustScroller = [&](TComponent*, TNumBar*) { panel->SetVMax(-1); };
    panel->SetWidth(250);
    EXPECT_EQ(panel->VScroller(), nullptr);

    panel->OnAdjustScroller = [](TComponent* sender, TNumBar*) { sender->Free(); };
    panel->SetVMax(800);
    EXPECT_EQ(window.Root()->ControlCount(), 0);
}

}  // namespace
}  // namespace zazodi::test
