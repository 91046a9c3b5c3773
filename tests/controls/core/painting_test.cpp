/*
 * Tests the paint engine by what ends up on the screen, which areas are invalid and which clips
 * the controls were given. The controls are mostly probes that fill whatever they are allowed to
 * touch, so a wrong clip or stacking order shows up as a wrong pixel. Many tests first settle the
 * window, because only then do a later invalidation or clip come from the change being tested.
 * Positions are given as left, top, width and height, while clips and filled areas are given by
 * their edges.
 */
#include <set>

#include "controls/paint/invalidation.h"
#include "controls/paint/paint_engine.h"
#include "controls/paint/paint_list.h"
#include "controls/paint/paint_root.h"
#include "controls/paint/regions.h"
#include "controls/paint/scrolling.h"
#include "tests/controls/core/probes.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

using Painting = WindowTest;

// Computes the pixel expected from a fade, with 256 as full opacity and the fraction cut off.
// Green over red at 200 gives red 255 * 56 >> 8 = 55 and green 255 * 200 >> 8 = 199. Byte 2 is red
// and byte 0 is blue; the result is opaque, as screen pixels are compared that way.
TPixel Mix(TPixel below, TPixel above, int alpha) {
    const auto channel = [&](int i) { return (below.Byte(i) * (256 - alpha) + above.Byte(i) * alpha) >> 8; };
    return TPixel::FromRGB(channel(2), channel(1), channel(0), 255);
}

// A control of the framework's own kind, which knows nothing of bitmaps.
template <typename Base>
class TGdiBox : public Base {
public:
    void Paint() override {
        this->Canvas()->Brush().SetColor(this->Color());
        // Fills 50 pixels too far on each side, so the neighbouring pixels stay right only if the
        // engine clips the device context.
        this->Canvas()->FillRect(GetControlRect(this).Grown(50, 50));
    }
};

TEST_F(Painting, StacksOpaqueTransparentAndOverhangingControls) {
    TBox* const covered = Add(Bounds(40, 40, 10, 10), kBlue);
    Add(Bounds(10, 10, 40, 25), kRed);
    Add(Bounds(30, 20, 40, 40), kGreen);
    TBox* const glass = Add(Bounds(60, 50, 30, 30));
    glass->Overhang = 5;
    // In root coordinates this fill covers x from 40 up to 62, but the overhang of 5 lets the
    // control paint from 55 on. That is why x = 54 stays green, 55 is blue and 62 is green again.
    glass->Painter = [](TDIB& target) { target.FillRect({-20, 0, 2, 30}, kBlue); };
    glass->SetTransparent(true);
    Add<TGdiBox<TGraphicControl>>(Bounds(120, 10, 20, 20), kGreen);

    const auto screen = window_.Screenshot();
    const std::pair<TPoint, TPixel> expected[] = {{{9, 10}, kGround},  {{10, 10}, kRed},    {{29, 34}, kRed},
                                                  {{30, 20}, kGreen},  {{45, 45}, kGreen},  {{54, 55}, kGreen},
                                                  {{55, 55}, kBlue},   {{62, 55}, kGreen},  {{80, 70}, kGround},
                                                  {{120, 10}, kGreen}, {{140, 29}, kGround}};
    for (const auto& [at, pixel] : expected)
        EXPECT_EQ(screen->GetPixel32(at.X, at.Y), pixel) << at.X << ", " << at.Y;
    // The green box spans 30 to 70 by 20 to 60 and hides this one completely, so it is neither
    // painted nor given an entry in the list.
    EXPECT_TRUE(covered->Clips.empty());
    EXPECT_FALSE(GetPaintList(root_)->FindEntry(covered));
    EXPECT_FALSE(GetPaintList(root_)->BaseClip);
    EXPECT_EQ(glass->PaintDIB(), nullptr);
}

TEST_F(Painting, CrossFadesControlsAndWholeWindows) {
    Add(Bounds(10, 10, 60, 60), kRed);
    TBox* const faded = Add(Bounds(40, 40, 40, 40), kGreen);
    TPane* const pane = Add<TPane>(Bounds(0, 0, 30, 30), kBlue);
    Add(Bounds(15, 15, 10, 10), kGreen, pane);
    Settle();

    SetPaintAlpha(faded, 200);
    SetPaintAlpha(pane, 64);
    EXPECT_EQ(window_.ScreenPixel(50, 50), Mix(kRed, kGreen, 200));
    EXPECT_EQ(window_.ScreenPixel(75, 75), Mix(kGround, kGreen, 200));
    EXPECT_EQ(window_.ScreenPixel(12, 12), Mix(kRed, kBlue, 64));
    // The pane and its child fade as one picture: the green child hides the blue pane first, and
    // the result is then mixed with the red below. Blending them one after the other would leave
    // some blue here.
    EXPECT_EQ(window_.ScreenPixel(20, 20), Mix(kRed, kGreen, 64));
    SavePicture(*window_.Screenshot(), "paint_engine_fades.png", 3);

    SetPaintAlpha(faded, 150);
    // A change from one partial alpha to another does not alter what covers what, so the list is
    // kept.
    EXPECT_TRUE(GetPaintList(root_)->Built);
    SetPaintAlpha(faded, 0);
    faded->Clips.clear();
    EXPECT_EQ(window_.ScreenPixel(50, 50), kRed);
    // At alpha 0 the control is not even asked to paint, yet it keeps its entry in the list.
    EXPECT_TRUE(faded->Clips.empty());
    EXPECT_TRUE(GetPaintList(root_)->FindEntry(faded));
}

TEST_F(Painting, RepaintsOnlyTheVisiblePartOfAnInvalidatedControl) {
    // Added first and therefore lowest; the opaque box from 10 to 50 covers it entirely.
    TBox* const hidden = Add(Bounds(35, 35, 10, 10));
    TBox* const lower = Add(Bounds(10, 10, 40, 40));
    TBox* const upper = Add(Bounds(30, 30, 40, 40), kGreen);
    Settle();

    hidden->Invalidate();
    EXPECT_TRUE(window_.PendingUpdate().Empty());

    lower->Clips.clear();
    upper->Clips.clear();
    lower->SetColor(ToColor(kBlue));
    // The lower box without the corner that the upper one covers from 30, 30 on: a full-width
    // strip above and the left part below it.
    EXPECT_EQ(GetRegionRects(GetUpdateRegion(root_->Handle()).get()),
              (std::vector<TRect>{{10, 10, 50, 30}, {10, 30, 30, 50}}));
    EXPECT_EQ(window_.ScreenPixel(45, 25), kBlue);
    EXPECT_EQ(window_.ScreenPixel(35, 35), kGreen);
    EXPECT_TRUE(upper->Clips.empty());

    lower->InvalidateRect({2, 3, 6, 8});
    Settle();
    // Clips are in the control's own coordinates, so the rectangle comes back just as it was
    // passed in.
    EXPECT_EQ(lower->Clips.back(), (TRect{2, 3, 6, 8}));

    BeginPaintListUpdate(root_);
    // While an update of the list is open, the covering boxes are not taken into account, so the
    // whole bounds of the hidden box become invalid.
    hidden->Invalidate();
    EndPaintListUpdate(root_);
    EXPECT_EQ(window_.PendingUpdate(), hidden->BoundsRect());
}

TEST_F(Painting, SteadyStateReusesItsBitmaps) {
    std::set<HGDIOBJ> sections;
    // Identifies a bitmap by the GDI handle selected into the target's memory context.
    const auto note = [&](TDIB& target) { sections.insert(GetCurrentObject(target.GetMemDC(), OBJ_BITMAP)); };
    TBox* const box = Add(Bounds(10, 10, 40, 40));
    TBox* const faded = Add(Bounds(20, 20, 40, 40));
    box->Painter = faded->Painter = note;
    SetPaintAlpha(faded, 100);
    root_->Invalidate();
    Settle();
    // Empties the set as well, so the final comparison sees only the bitmaps used inside the loop.
    const auto first = std::exchange(sections, {});

    // Runs from 40 down to 15. Even the last area reaches 25 in root coordinates and so still
    // touches the faded box, which starts at 20; both painters run at each size.
    for (int size = 40; size > 10; size -= 5) {
        box->InvalidateRect({0, 0, size, size});
        Settle();
    }
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(sections, first);
}

TEST_F(Painting, OverlayAndPerRectanglePasses) {
    TPane* const pane = Add<TPane>(Bounds(10, 10, 60, 60));
    pane->Painter = [&](TDIB& target) {
        // The pane is painted twice, below its children and again above them. Only the second pass
        // draws the blue strip, which therefore covers the top of the green child.
        const bool overlay = pane->QuickCanvas().OverlayPass;
        target.FillRect({0, 0, 60, overlay ? 5 : 60}, overlay ? kBlue : kRed);
    };
    pane->SetQuickFlag(qfOverlay, true);
    Add(Bounds(0, 0, 20, 20), kGreen, pane);

    TBox* const split = Add(Bounds(100, 10, 40, 40));
    split->SetQuickFlag(qfClipPerRect, true);
    Add(Bounds(120, 30, 40, 40), kGreen);

    EXPECT_EQ(window_.ScreenPixel(12, 12), kBlue);
    EXPECT_EQ(window_.ScreenPixel(12, 20), kGreen);
    EXPECT_EQ(window_.ScreenPixel(50, 50), kRed);
    // The green box takes the lower right quarter, and the L-shaped rest arrives as two calls with
    // one rectangle each instead of one call with their common bounds.
    EXPECT_EQ(split->Clips, (std::vector<TRect>{{0, 0, 40, 20}, {0, 20, 20, 40}}));
}

TEST_F(Painting, CanvasHasTheContextAtTheControlsOriginUnlessItDeclines) {
    Add<TGdiBox<TQuickGraphicControl>>(Bounds(10, 10, 20, 20), kGreen);
    SetPaintAlpha(Add<TGdiBox<TQuickGraphicControl>>(Bounds(40, 10, 20, 20), kGreen), 128);
    TBox* const bitmap_only = Add(Bounds(70, 10, 20, 20));
    bitmap_only->SetQuickFlag(qfNoCanvasDC, true);
    // Asking for the canvas must not create a context here, as the flag declines it.
    bitmap_only->Painter = [&](TDIB&) { EXPECT_FALSE(bitmap_only->Canvas()->HandleAllocated()); };

    EXPECT_EQ(window_.ScreenPixel(29, 29), kGreen);
    EXPECT_EQ(window_.ScreenPixel(30, 29), kGround);
    EXPECT_EQ(window_.ScreenPixel(40, 10), Mix(kGround, kGreen, 128));
    // Proves that the painter ran; otherwise the check inside it would pass by never being
    // reached.
    EXPECT_EQ(bitmap_only->Clips.size(), 1u);
}

TEST_F(Painting, RootPaintsQuickWindowsAndSparesTheOthers) {
    TPane* const pane = Add<TPane>(Bounds(10, 10, 80, 80), kBlue);
    Add<TGdiBox<TCustomControl>>(Bounds(10, 10, 20, 20), kGreen, pane);
    TPane* const inner_root = Add<TPane>(Bounds(100, 10, 30, 30), kRed);
    // Makes the pane a root of its own, so the outer root has to leave its pixels alone.
    SetPaintRoot(inner_root, true);
    TPane* const unpainted = Add<TPane>(Bounds(150, 10, 30, 30), kRed);
    unpainted->SetQuickFlag(qfNoSelfPaint, true);
    Add(Bounds(0, 0, 5, 5), kGreen, unpainted);
    Settle();

    root_->InvalidateInRoot();
    InvalidateControlArea(pane);
    const auto screen = window_.Screenshot();
    EXPECT_EQ(screen->GetPixel32(15, 15), kBlue);
    EXPECT_EQ(screen->GetPixel32(25, 25), kGreen);
    EXPECT_EQ(screen->GetPixel32(110, 20), kRed);
    EXPECT_EQ(screen->GetPixel32(152, 12), kGreen);
    // The pane itself paints nothing, so the ground shows here, while its child at 150 to 155 is
    // still drawn.
    EXPECT_EQ(screen->GetPixel32(170, 20), kGround);

    pane->Clips.clear();
    // Sends WM_PAINT to the pane's own window. The pane must not paint for it but still has to
    // validate its area, as Windows goes on sending WM_PAINT for an invalid window.
    RedrawWindow(pane->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(pane->Clips.empty());
    EXPECT_FALSE(GetUpdateRect(pane->Handle(), nullptr, FALSE));

    inner_root->SetLeft(105);
    // The strip from 100 to 105 that the inner root has left must be repainted by the outer one.
    EXPECT_EQ(window_.ScreenPixel(102, 20), kGround);
}

TEST_F(Painting, ScreenFollowsEveryChangeOfLayout) {
    TBox* const box = Add(Bounds(10, 10, 40, 40), kRed);
    Add(Bounds(30, 30, 40, 40), kGreen);
    // Reaches from 170 to 230 in a root 200 wide, so its child, which starts at 205, is out of
    // view until the pane moves.
    TPane* const pane = Add<TPane>(Bounds(170, 20, 60, 40), kBlue);
    Add(Bounds(35, 5, 20, 20), kGreen, pane);
    TPane* const other = Add<TPane>(Bounds(100, 70, 40, 40), kRed);

    // The steps run in this order on the same controls and each starts from the state the last one
    // left. "lower" needs the "raise" before it, and a control is not used again once it has been
    // freed.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"move", [&] { box->SetLeft(20); }},
        {"raise", [&] { box->BringToFront(); }},
        {"lower", [&] { box->SendToBack(); }},
        {"hide", [&] { box->Hide(); }},
        {"show", [&] { box->Show(); }},
        {"move a window into view", [&] { pane->SetLeft(80); }},
        {"grow it under another", [&] { pane->SetHeight(70); }},
        {"raise it", [&] { pane->BringToFront(); }},
        {"lower it", [&] { pane->SendToBack(); }},
        {"move it out from under", [&] { pane->SetTop(0); }},
        {"move it in the open", [&] { pane->SetLeft(90); }},
        {"fade it", [&] { SetPaintAlpha(pane, 128); }},
        {"move it over others", [&] { pane->SetLeft(40); }},
        {"scroll it",
         [&] { ScrollControlRect(pane, GetControlRect(pane), 0, 9, {}), ScrollChildControls(pane, 0, 9); }},
        {"hide it", [&] { pane->Hide(); }},
        {"show it", [&] { pane->Show(); }},
        {"recreate it", [&] { pane->RecreateWnd(); }},
        {"reparent", [&] { box->SetParent(pane); }},
        {"reparent a window", [&] { other->SetBounds(5, 30, 20, 20), other->SetParent(pane); }},
        {"free", [&] { box->Free(); }},
        {"free a window", [&] { pane->Free(); }},
    };
    for (const auto& [what, change] : changes) {
        const auto before = window_.Screenshot();
        change();
        EXPECT_TRUE(ScreenIsUpToDate()) << what;
        const bool same = memcmp(before->GetBits(), window_.Screenshot()->GetBits(), before->GetImageSize()) == 0;
        // Every step has to change the picture, or it would test nothing. Recreating the window is
        // the one exception: it must look exactly as before.
        EXPECT_EQ(same, std::string_view(what) == "recreate it") << what;
    }
}

TEST_F(Painting, MovingAnOpaqueWindowInTheOpenLeavesItsNewPlaceValid) {
    TPane* const pane = Add<TPane>(Bounds(10, 10, 20, 20));
    Settle();
    pane->SetLeft(100);
    // Only the square the pane has left is pending. Its new place at 100 must not be part of the
    // region, since nothing there needs painting again.
    EXPECT_EQ(window_.PendingUpdate(), Bounds(10, 10, 20, 20));
}

TEST_F(Painting, SurvivesPaintersThatFreeControlsOrThrow) {
    TBox* const first = Add(Bounds(10, 10, 20, 20));
    TBox* const second = Add(Bounds(40, 10, 20, 20));
    TBox* const third = Add(Bounds(70, 10, 20, 20), kGreen);
    first->Painter = [=](TDIB&) {
        // Frees a control that has yet to be painted and then the one being painted, all in the
        // middle of the paint pass.
        second->Free();
        first->Free();
        third->Invalidate();
    };
    Settle();
    EXPECT_EQ(window_.ScreenPixel(75, 15), kGreen);
    EXPECT_TRUE(ScreenIsUpToDate());

    third->Painter = [](TDIB&) { throw Exception(L"no paint"); };
    // A partial alpha sends the control through the blending path, so the exception also leaves
    // from there.
    SetPaintAlpha(third, 100);
    EXPECT_THROW(root_->Perform(WM_PAINT), Exception);
    // The area must count as painted despite the exception, or WM_PAINT would come again and fail
    // again without end.
    EXPECT_TRUE(window_.PendingUpdate().Empty());
    EXPECT_EQ(third->PaintDIB(), nullptr);
    third->Painter = nullptr;
    root_->Invalidate();
    // The same fade works after the failure, so no half-finished blending state was left behind.
    EXPECT_EQ(window_.ScreenPixel(75, 15), Mix(kGround, kGreen, 100));
}

TEST_F(Painting, QuickControlsWorkWithoutAnyRoot) {
    root_->Hide();
    window_.Form()->SetColor(ToColor(kBlue).WithAlpha(0));
    TBox* const glass = Add(Bounds(10, 10, 40, 40), kRed, window_.Form());
    // Set on the control directly, because no root is there to buffer, clip or blend for it.
    glass->SetQuickFlags(glass->QuickFlags() + TQuickFlags{qfBuffered, qfTransparent, qfClipPerRect});
    glass->Painter = [](TDIB& target) { target.FillRect({5, 5, 10, 10}, kRed); };
    TPane* const outer = Add<TPane>(Bounds(100, 10, 60, 60), kRed, window_.Form());
    TPane* const inner = Add<TPane>(Bounds(10, 10, 20, 20), kRed, outer);
    EXPECT_EQ(window_.ScreenPixel(16, 16), kRed);
    EXPECT_EQ(window_.ScreenPixel(30, 30), kBlue);

    inner->SetColor(ToColor(kGreen));
    EXPECT_EQ(window_.ScreenPixel(115, 25), kGreen);

    // A control without a parent has no window to invalidate, and the call must simply cope with
    // that.
    InvalidateControlArea(CreateUnique<TBox>().get());
}

TEST_F(Painting, CopiesItselfToAContextWithOrWithoutItsList) {
    Add(Bounds(10, 10, 20, 20), kRed)->SetQuickFlag(qfBuffered, true);
    Settle();
    for (const bool paint_copy : {false, true}) {
        TDIB copy(50, 50, 32, TDIBStorage::Section);
        root_->ControlState.Set(csPaintCopy, paint_copy);
        // Logical point 5, 5 now falls on pixel 0, 0, so the red box from 10 to 30 must appear
        // from 5 to 25 in the copy.
        SetWindowOrgEx(copy.GetMemDC(), 5, 5, nullptr);
        root_->Perform(WM_PAINT, reinterpret_cast<WPARAM>(copy.GetMemDC()));
        EXPECT_EQ(copy.GetPixel32(4, 4), kGround);
        EXPECT_EQ(copy.GetPixel32(5, 5), kRed);
        EXPECT_EQ(copy.GetPixel32(25, 25), kGround);
    }
}

TEST_F(Painting, RendersAControlAtAPointOfABitmapWithinItsClip) {
    TPane* const pane = Add<TPane>(Bounds(50, 40, 60, 60), kBlue);
    auto* const box = Add<TGdiBox<TQuickGraphicControl>>(Bounds(2, 2, 30, 30), kRed, pane);
    TDIB picture(20, 20);
    picture.SetClipRect({0, 0, 15, 15});
    // Point 4, 4 is where the box goes. The box sits at 2, 2 in its pane, so the pane begins at 2,
    // 2 in the picture and the form's ground shows before that.
    RenderControlToDIB(box, picture, 4, 4);

    EXPECT_EQ(picture.GetPixel32(1, 1), kGround);
    EXPECT_EQ(picture.GetPixel32(3, 3), kBlue);
    // GDI leaves the alpha byte at zero, hence the comparison of the opaque colour.
    EXPECT_EQ(picture.GetPixel32(4, 4).Opaque(), kRed);
    EXPECT_EQ(picture.GetPixel32(15, 15), TPixel{});
    // The clip and origin of the caller's bitmap have to come back as they were.
    EXPECT_EQ(picture.GetClipRect(), (TRect{0, 0, 15, 15}));
    EXPECT_EQ(picture.Origin(), TPoint{});
}

}  // namespace
}  // namespace zazodi::test
