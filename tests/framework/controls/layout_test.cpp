/*
 * Checks the rectangles that a form gives its children through alignment, anchors, custom
 * placement, automatic sizing, scaling and loading. Each test runs once with the form hidden and
 * once with it shown, and expects the same numbers both times. These can be worked out by hand
 * from a client area of 300 by 200.
 */
#include "tests/framework/controls/fixture.h"

namespace zazodi::test {
namespace {

// Layout must come out the same before the windows exist and after.
class Layout : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { form->SetVisible(GetParam()); }

    // The bounds come first because an alignment keeps part of them, such as the height of an
    // alTop control or the width of an alLeft one.
    template <typename T>
    T* Aligned(TAlign align, const TRect& bounds) {
        T* const control = Add<T>(form.get(), bounds);
        control->SetAlign(align);
        return control;
    }

    UniqueComponent<TForm> form = MakeForm();
};
INSTANTIATE_TEST_SUITE_P(Shown, Layout, testing::Bool());

TEST_P(Layout, AlignsInsidePaddingAndMargins) {
    form->SetPadding({1, 2, 3, 4});
    auto* const client = Aligned<TPanel>(alClient, {});
    auto* const top = Aligned<TBox>(alTop, Bounds(0, 0, 5, 20));
    auto* const bottom = Aligned<TPanel>(alBottom, Bounds(0, 0, 5, 10));
    auto* const left = Aligned<TBox>(alLeft, Bounds(0, 0, 30, 5));
    auto* const outer_right = Aligned<TBox>(alRight, Bounds(290, 0, 10, 5));
    auto* const inner_right = Aligned<TBox>(alRight, Bounds(200, 0, 15, 5));
    left->SetAlignWithMargins(true);
    left->SetMargins({5, 6, 7, 8});

    // Padding leaves 1,2 to 297,196. Top and bottom take 20 and 10 off the height, leaving 22 to
    // 186. The left box starts at 1+5 and, with its right margin, ends at 36+7 = 43. The right
    // boxes take 10 and 15, so the client panel, though created first, gets what remains, 43 to
    // 272.
    EXPECT_EQ(top->BoundsRect(), (TRect{1, 2, 297, 22}));
    EXPECT_EQ(bottom->BoundsRect(), (TRect{1, 186, 297, 196}));
    EXPECT_EQ(left->BoundsRect(), (TRect{6, 28, 36, 178}));
    EXPECT_EQ(outer_right->BoundsRect(), (TRect{287, 22, 297, 186}));
    EXPECT_EQ(inner_right->BoundsRect(), (TRect{272, 22, 287, 186}));
    EXPECT_EQ(client->BoundsRect(), (TRect{43, 22, 272, 186}));

    top->Hide();
    form->SetWidth(400);
    EXPECT_EQ(client->BoundsRect(), (TRect{43, 2, 372, 186}));
}

TEST_P(Layout, AnchorsSurviveShrinkingToNothing) {
    // Growing from 300x200 to 600x300 adds 300 and 100. Right and bottom anchors move or stretch
    // by that much. Without anchors the centre keeps its proportion: 150 of 300 becomes 300 of
    // 600, and 60 of 200 becomes 90 of 300.
    const std::pair<TAnchors, TRect> cases[] = {
        {{akLeft, akTop}, {100, 50, 200, 70}},
        {{akRight, akBottom}, {400, 150, 500, 170}},
        {{akLeft, akTop, akRight, akBottom}, {100, 50, 500, 170}},
        {{}, {250, 80, 350, 100}},
    };
    for (const auto& [anchors, expected] : cases)
        Add<TPanel>(form.get(), {100, 50, 200, 70})->SetAnchors(anchors);
    // At this size a panel anchored on both sides would have a negative width, so the original
    // distances must be remembered for the way back.
    form->SetClientSize(10, 10);
    form->SetClientSize(600, 300);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(form->WinControls()[i]->BoundsRect(), cases[i].second) << i;
}

TEST_P(Layout, CustomAlignmentIsOrderedAndPlacedByEvents) {
    form->OnAlignInsertBefore = [](TWinControl*, TControl* a, TControl* b) { return a->Tag < b->Tag; };
    // Cutting the width off area.Right leaves the rest to the next control: 300-30 = 270, then
    // 270-20 = 250.
    form->OnAlignPosition = [](TWinControl*, TControl*, int& left, int&, int& width, int&, TRect& area, auto&) {
        left = area.Right -= width;
    };
    auto* const second = Aligned<TBox>(alCustom, Bounds(0, 0, 20, 5));
    second->Tag = 2;
    auto* const first = Aligned<TBox>(alCustom, Bounds(0, 0, 30, 5));
    EXPECT_EQ(first->Left(), 270);
    EXPECT_EQ(second->Left(), 250);
}

TEST_P(Layout, AutoSizeFollowsVisibleChildrenWithinLimits) {
    auto* const panel = Add<TPanel>(form.get());
    panel->SetPadding({0, 0, 2, 3});
    Add<TBox>(panel, {0, 0, 40, 30});
    auto* const far_box = Add<TBox>(panel, {50, 50, 90, 80});
    panel->SetAutoSize(true);
    // The farthest child ends at 90,80, and the right and bottom padding add 2 and 3.
    EXPECT_EQ(panel->BoundsRect().Size(), (TSize{92, 83}));
    panel->OnConstrainedResize = [](TComponent*, TSizeLimits& limits) { limits.MinWidth = 60; };
    // The remaining box needs only 40+2 = 42, so the minimum of 60 decides the width; the height
    // is 30+3.
    far_box->Hide();
    EXPECT_EQ(panel->BoundsRect().Size(), (TSize{60, 33}));
}

TEST_P(Layout, ScalingMovesEverythingOnceAndKeepsTheCorner) {
    auto* const panel = Add<TPanel>(form.get(), Bounds(10, 10, 200, 100));
    auto* const anchored = Add<TBox>(panel, {150, 20, 190, 40});
    anchored->SetAnchors({akRight, akTop});
    auto* const own_font = Add<TBox>(panel);
    own_font->Font().SetHeight(-20);
    form->Font().SetHeight(-12);

    form->ScaleBy(144, 96);
    EXPECT_EQ(form->BoundsRect(), Bounds(50, 60, 450, 300));
    EXPECT_EQ(panel->BoundsRect(), Bounds(15, 15, 300, 150));
    // Everything grows by 144/96 = 1.5, so the left edge goes from 150 to 225. Had the right
    // anchor also followed the panel's growth of 100, the box would have moved twice.
    EXPECT_EQ(anchored->BoundsRect(), (TRect{225, 30, 285, 60}));
    EXPECT_EQ(anchored->Font().Height(), -18);
    EXPECT_EQ(own_font->Font().Height(), -30);
}

TEST_P(Layout, ALayoutIsAlignedOnceItIsLoaded) {
    TBox* box = nullptr;
    TPanel* panel = nullptr;
    form->Load([&] {
        panel = Aligned<TPanel>(alClient, Bounds(0, 0, 100, 100));
        box = Add<TBox>(panel, Bounds(80, 0, 20, 20));
        box->SetAnchors({akRight, akTop});
        // Alignment waits for the end of the load, so the box keeps its distance of 0 from the
        // right edge of a panel 100 wide. Once the panel fills the form, that puts it at 300-20 =
        // 280.
        EXPECT_EQ(panel->Width(), 100);
    });
    EXPECT_EQ(box->Left(), 280);
    EXPECT_EQ(panel->Showing(), GetParam());
}

TEST_P(Layout, ChangingTheFrameKeepsTheClientSize) {
    form->SetBorderStyle(TFormBorderStyle::bsSingle);
    form->HandleNeeded();
    EXPECT_EQ(form->ClientRect(), (TRect{0, 0, 300, 200}));
    EXPECT_GT(form->Height(), 200);
}

}  // namespace
}  // namespace zazodi::test
