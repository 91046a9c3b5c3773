/*
 * Scrolls a pane inside a test window and checks which parts of the root are left to repaint,
 * where the pane's children end up and whether the screen is right. ScrollUp moves the pixels and
 * then the children by the same amount, and Pending reads the outcome from the root's update
 * region. The last test leaves pixels aside and looks at child positions and extents.
 */
#include "controls/paint/scrolling.h"

#include "controls/paint/regions.h"
#include "tests/controls/core/probes.h"

namespace zazodi::test {
namespace {

class Scrolling : public WindowTest {
protected:
    void SetUp() override { Settle(); }

    std::vector<TRect> Pending() const { return GetRegionRects(GetUpdateRegion(root_->Handle()).get()); }

    void ScrollUp(int by, TScrollRectFlags flags) {
        ScrollControlRect(pane_, GetControlRect(pane_), 0, -by, flags);
        ScrollChildControls(pane_, 0, -by);
    }

    // Its lowest 20 rows lie outside the root.
    TPane* const pane_ = Add<TPane>(Bounds(20, 40, 100, 100), kBlue);
    TBox* const box_ = Add(Bounds(10, 30, 20, 20), kRed, pane_);
    TPane* const child_ = Add<TPane>(Bounds(50, 70, 20, 20), kGreen, pane_);
};

TEST_F(Scrolling, MovesPixelsAndChildrenAndRepaintsWhatIsUncovered) {
    ScrollUp(10, {});
    // Rows 110 to 120 would be filled from rows 120 to 130, which lie outside the root and have no
    // pixels to copy, so they must be painted.
    EXPECT_EQ(Pending(), (std::vector<TRect>{{20, 110, 120, 120}}));
    EXPECT_EQ(box_->Top(), 20);
    RECT window;
    GetWindowRect(child_->Handle(), &window);
    // Asks Windows for the position, so the child's real window must have moved from 70 to 60.
    EXPECT_EQ(pane_->ScreenToClient(ToRect(window).TopLeft()), (TPoint{50, 60}));
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(Scrolling, CarriesThePendingUpdateAlong) {
    box_->SetColor(ToColor(kGreen));
    ScrollUp(10, srKeepPendingUpdate);
    // The box covered rows 70 to 90 of the root when its colour changed; its pending rectangle
    // moves up by 10 with the pixels.
    EXPECT_EQ(Pending(), (std::vector<TRect>{{30, 60, 50, 80}, {20, 110, 120, 120}}));
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(Scrolling, MovesNoPixelsThatAreToBePaintedAnyway) {
    for (const bool all_pending : {true, false}) {
        if (all_pending)
            pane_->Invalidate();
        ScrollControlRect(pane_, GetControlRect(pane_), 0, -10,
                          TScrollRectFlags(srKeepPendingUpdate).With(srInvalidateOnly, !all_pending));
        EXPECT_EQ(Pending(), (std::vector<TRect>{{20, 40, 120, 120}}));
        // Drops the repaint, so the next check sees the pixels as the scroll left them. The
        // children were not scrolled here, so moved pixels would no longer match them.
        ValidateRect(root_->Handle(), nullptr);
        EXPECT_TRUE(ScreenIsUpToDate());
    }
}

TEST_F(Scrolling, FixedAndAlignedChildrenStay) {
    child_->SetNoScroll(true);
    TBox* const aligned = Add(Bounds(0, 0, 10, 5), kRed, pane_);
    aligned->SetAlign(alTop);
    box_->SetAnchors({akRight, akTop});

    // The answer is the number of children moved: the box alone, in spite of its right anchor.
    EXPECT_EQ(ScrollChildControls(pane_, -50, -60), 1);
    EXPECT_EQ(box_->BoundsRect(), Bounds(-40, -30, 20, 20));
    EXPECT_EQ(child_->Top(), 70);
    EXPECT_EQ(aligned->Top(), 0);

    aligned->Hide();
    EXPECT_EQ(pane_->GetChildExtents(TExtentsMode::Exact), box_->BoundsRect());
    // The box ends at -40 + 20 = -20 and -30 + 20 = -10, both raised to 0 in this mode.
    EXPECT_EQ(pane_->GetChildExtents(TExtentsMode::AtLeastZero), (TRect{-40, -30, 0, 0}));
}

}  // namespace
}  // namespace zazodi::test
