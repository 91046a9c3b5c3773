/*
 * Checks how a panel is painted, mostly by reading single pixels with ColorAt. Its coordinates are
 * those of the panel, so negative ones lie in the frame or in the window behind. Fades run on the
 * fixture's clock and have to settle before final colours are compared. The last test renders a
 * set of variants to contact sheets at two resolutions and requires all pictures to differ.
 */
#include <cmath>

#include "tests/forms/panel/sample_panel.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

using PanelLook = PanelTest;

constexpr TColor kBehind = TTestWindow::kBackground;

TEST_F(PanelLook, OnlyTheSoberStylesHaveBorderAndTab) {
    // The tab is 9 darker in each channel, the 9.7 cut to a whole number. Adding it back gives
    // (100, 110, 120), and 0.299 * 100 + 0.587 * 110 + 0.114 * 120 is the luma of 108.2.
    GiveCaption(20, {sbCollapsible, sbSolidBorder});
    // The luma is 108.2, and 23/256 of that is 9.7.
    EXPECT_EQ(ColorAt(1, 1), TColor::FromRGB(91, 101, 111));
    // The tab ends before this point, so the plain panel colour shows.
    EXPECT_EQ(ColorAt(150, 1), kPanelColor);
    const TColor border = DarkenForContrast(kPanelColor, kBehind, 60, 50).WithAlpha(0);
    EXPECT_EQ(ColorAt(-1, 100), border);
    // With the solid border option the line under the caption has the same colour as the frame.
    EXPECT_EQ(ColorAt(5, 20), border);
    EXPECT_EQ(ColorAt(-2, 100), kBehind);

    panel->SetBorderStyle(bsOpaqueSingle);
    // This style starts from the colour behind the panel, so the two colours and their limits
    // change places.
    EXPECT_EQ(ColorAt(300, 100), DarkenForContrast(kBehind, kPanelColor, 50, 60).WithAlpha(0));
    panel->SetBorderStyle(bsDouble);
    // The outer line of the double border is faint, one part border to three parts background.
    EXPECT_NEAR(ColorAt(-2, 100).G(), (3 * kBehind.G() + border.G()) / 4, 1);

    panel->SetStyle(psDefault);
    EXPECT_EQ(ColorAt(1, 1), kPanelColor);
    EXPECT_EQ(ColorAt(-1, 100), kBehind);

    AddChild(Bounds(50, 50, 20, 20));
    panel->SetStyle(psNoPaint);
    // The panel leaves its own area alone, but its child is still painted.
    EXPECT_EQ(ColorAt(1, 1), kBehind);
    EXPECT_EQ(ColorAt(55, 55), kChildColor);
}

TEST_F(PanelLook, TheRingFadesWithTheFocus) {
    panel->SetStyle(psSoberFocus);
    EXPECT_EQ(panel->GetRect_Outside(), (TRect{-3, -3, 303, 203}));
    panel->SetFocus();
    clock.Tick(5);
    // Five ticks are 80 ms, and 0.01^(80/300) is about 0.29, so the focus has reached about 0.71.
    EXPECT_NEAR(panel->FocusLevel(), 1 - std::pow(0.01, 80.0 / 300), 1e-5);
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(ColorAt(-3, 100), kRingColor);
    EXPECT_EQ(ColorAt(-2, 100), kRingColor);
    // The ring is two pixels wide; the third pixel inwards is the border, drawn in a shade of its
    // own while focused.
    EXPECT_EQ(ColorAt(-1, 100), DarkenForContrast(kPanelColor, kBehind, 20, -50).WithAlpha(0));

    panel->RemoveFocus();
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(ColorAt(-2, 100), kBehind);
}

TEST_F(PanelLook, AlphaAndGradient) {
    panel->SetAlpha(128);
    EXPECT_TRUE(panel->Transparent());
    EXPECT_NEAR(ColorAt(100, 100).B(), (kPanelColor.B() + kBehind.B()) / 2, 1);
    panel->SetAlpha(0);
    EXPECT_EQ(ColorAt(100, 100), kBehind);
    // Alpha 0 removes the surface but not the border.
    EXPECT_NE(ColorAt(-1, 100), kBehind);
    panel->GradColor = TColor::FromRGB(200, 10, 20);
    panel->SetAlpha(256);
    EXPECT_FALSE(panel->Transparent());
    // The gradient runs from the panel's own red of 100 in the top row to 200 in the bottom one.
    EXPECT_NEAR(ColorAt(100, 0).R(), 100, 1);
    EXPECT_NEAR(ColorAt(100, 199).R(), 200, 1);

    panel->ScrollOptions.Include(sbParentAlphaAlt);
    panel->SetAlpha(0);
    // With this option an alpha of 0 no longer makes the panel transparent, and the gradient stays
    // as it was.
    EXPECT_FALSE(panel->Transparent());
    EXPECT_NEAR(ColorAt(100, 0).R(), 100, 1);
}

TEST_F(PanelLook, DimmingTakesTheParentsColourAndHandsItDown) {
    const TControl* const child = window.Add<TPlainPanel>(Bounds(0, 0, 10, 10), panel);
    EXPECT_EQ(child->Color(), kPanelColor);
    panel->SetShowDisabled(true);
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(panel->GetBackColor(), kBehind.Opaque());
    // The child takes its colour from the panel, so it has to follow the dimming.
    EXPECT_EQ(child->Color(), kBehind);

    // A hidden panel has nothing to fade, so the colour must be back at once, without the clock
    // moving.
    panel->Hide();
    panel->SetShowDisabled(false);
    EXPECT_EQ(child->Color(), kPanelColor);
}

// Makes the inherited glass state and its flags public, so that the test can set them directly.
class TTranslucentForm : public TVectorForm {
public:
    using TVectorForm::GlassState;
    using TVectorForm::gsBlurRequested;
    using TVectorForm::gsExtended;
};

TEST_F(PanelLook, TakesOnTheTranslucencyOfAVectorForm) {
    auto* const form = MakeForm<TTranslucentForm>(Bounds(0, 0, 200, 100));
    form->GlassState = {TTranslucentForm::gsExtended, TTranslucentForm::gsBlurRequested};
    TColor frame;
    int alpha;
    form->GetFrameColor(frame, alpha);
    // The numbers below are all built on this alpha, so the test stops here if it differs.
    ASSERT_EQ(alpha, 214);

    auto* const inside = Add<TSamplePanel>(form, Bounds(0, 0, 50, 50));
    EXPECT_EQ(inside->BackColor(), kPanelColor.Opaque());
    inside->ScrollOptions = {sbParentAlpha, sbCaptionParentCol};
    inside->UpdateColors();
    // Each channel is multiplied by 214/256 and cut to a whole number: 100 becomes 83, 110 becomes
    // 91, 120 becomes 100 and the full 255 becomes 213.
    EXPECT_EQ(inside->BackColor(), TColor::FromRGB(83, 91, 100, 213));
    EXPECT_EQ(inside->CaptionColor(), ColorScale(frame.Opaque(), 214));
    inside->ScrollOptions = sbParentAlphaAlt;
    inside->SetAlpha(128);
    // The panel's own alpha of 128 closes half the gap between 214 and 256, which gives 235.
    // Scaled by 235/256, 100 becomes 91 and 255 becomes 234.
    EXPECT_EQ(inside->BackColor(), TColor::FromRGB(91, 100, 110, 234));
}

// --- Pictures

struct Variant {
    const char* name;
    TQuickScrollBoxOptions options;
    // Does nothing by default, so a variant that needs only options can leave it out.
    std::function<void(TSamplePanel&)> prepare = [](TSamplePanel&) {};
};

auto Bordered(TQuickBorderStyle style) {
    // Captures by copy because the returned function outlives the parameter.
    return [=](TSamplePanel& panel) { panel.SetBorderStyle(style); };
}

auto Scrolled(TQuickScrollerStyle style, TBtnFrameStyle buttons = FS_VectorTransparent) {
    return [=](TSamplePanel& panel) {
        panel.SetScrollerStyle(style);
        panel.SetScrollerBtnStyle(buttons);
        // Both ranges exceed the sample's 134 by 94, so there is something to scroll in either
        // direction.
        panel.SetHMax(400);
        panel.SetVMax(160);
    };
}

// No two pictures look alike. Collapsing shrinks the panel at every step until only its caption band is left.
TEST_F(PanelLook, Pictures) {
    const Variant variants[] = {
        {"default", {}, [](TSamplePanel& p) { p.SetStyle(psDefault); }},
        {"sober", {}},
        {"focus", {}, [](TSamplePanel& p) { p.SetStyle(psSoberFocus), p.SetCaption(L""), p.SetFocus(); }},
        {"no paint", {}, [](TSamplePanel& p) { p.SetStyle(psNoPaint); }},
        {"no border", sbCollapsible, Bordered(bsNone)},
        {"opaque single", sbSolidBorder, Bordered(bsOpaqueSingle)},
        {"double", sbSolidBorder, Bordered(bsDouble)},
        {"full caption", {sbFullCaption, sbSolidBorder, sbCollapsible}},
        {"parent's colour", sbCaptionParentCol},
        {"gradient", {}, [](TSamplePanel& p) { p.GradColor = clBlack, p.UpdateColors(); }},
        {"alpha 96", {}, [](TSamplePanel& p) { p.SetAlpha(96), Scrolled(ssSimple)(p); }},
        {"disabled", sbCollapsible, [](TSamplePanel& p) { p.SetShowDisabled(true); }},
        {"simple", {}, Scrolled(ssSimple)},
        {"default, flat", {}, Scrolled(ssDefault, FS_TeskFlat2)},
        {"sober, light", {}, Scrolled(ssSoberOpaque, FS_SoberLight)},
        {"rounded, glass", {}, Scrolled(ssRoundedEnds, FS_SoberGlass)},
        {"pages", sbPages, Scrolled(ssSimple)},
        {"reversed", {sbReversedPosition, sbAutoPadding}, Scrolled(ssSimpleOpaque)},
    };
    // Gliding is needed for the pictures taken half way through collapsing.
    FancyAnimations = 2;
    panel->Hide();
    for (const int ppi : {96, 192}) {
        SCOPED_TRACE(ppi);
        ContactSheet sheet(ppi == 96 ? 6 : 4, ppi == 96 ? 2 : 1);
        const auto stage = [&](const Variant& variant, auto shoot) {
            TTestWindow scene(150, 110);
            auto* const sample = scene.Add<TSamplePanel>(Bounds(8, 8, 134, 94));
            scene.Add<TPlainPanel>(Bounds(20, 40, 60, 24), sample)->SetColor(kChildColor);
            sample->ScrollOptions.Include(variant.options);
            sample->SetStyle(psSober);
            sample->SetCaption(L"Filter");
            sample->UpdateColors();
            // Runs after the common style and caption, so a variant can replace them, as "focus"
            // does with an empty caption.
            variant.prepare(*sample);
            scene.ScaleTo(ppi);
            // A failure leaves just this lambda: the variant gets no picture and the test goes on.
            ASSERT_TRUE(clock.Settle());
            shoot(scene, *sample);
        };
        for (const Variant& variant : variants)
            stage(variant, [&](TTestWindow& scene, TSamplePanel&) { sheet.Add(variant.name, *scene.Screenshot()); });
        stage({"", sbCollapsible}, [&](TTestWindow& scene, TSamplePanel& sample) {
            sheet.Add("collapsible", *scene.Screenshot());
            int height = sample.Height();
            // The first step comes at once.
            sample.SetCollapsed(true);
            // Zero ticks checks the step that SetCollapsed takes itself. The longer waits later
            // make up for the motion slowing down, and 60 ticks bring it to its end.
            for (const int ticks : {0, 1, 2, 4, 60}) {
                clock.Tick(ticks);
                EXPECT_LT(sample.Height(), height) << ticks;
                height = sample.Height();
                sheet.Add("collapsing", *scene.Screenshot());
            }
            // The band reaches one thin line below the collapsed panel, so that line comes off its
            // bottom.
            EXPECT_EQ(sample.Height(), sample.CaptionRect().Bottom - sample.Metrics().ThinLineWidth);
        });
        // Two equal pictures would mean that an option has no visible effect or that a step did
        // not repaint.
        EXPECT_EQ(sheet.Repeats(), std::vector<std::string>{});
        sheet.Save("vector_panel_" + std::to_string(ppi) + ".png");
    }
}

}  // namespace
}  // namespace zazodi::test
