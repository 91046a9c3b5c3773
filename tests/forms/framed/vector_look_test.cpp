/*
 * Checks what vector forms look like: frame geometry, focus fade, border line and grip, the glow
 * of a dragged edge, the shine on showing, and glass. The manual clock moves the animations, so a
 * test either steps to an exact moment with TickAfter or runs to the end with Settle before it
 * reads pixels. Colours are read from an offscreen rendering or from the window itself. The last
 * test saves contact sheets and compares their pictures by brightness.
 */
#include <cmath>

#include "base/scope_exit.h"
#include "controls/paint/regions.h"
#include "forms/vector/glass_form.h"
#include "tests/forms/framed/sample_forms.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/framework/window_pixels.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

using VectorLook = FormsTest;

constexpr TRect kBounds = Bounds(100, 100, 300, 200);

TPixel PixelOf(TControl* control, int x, int y) {
    return RenderControl(control)->GetPixel32(x, y);
}

// Wine composes no desktop, so the state is set by hand.
class TComposedForm : public TVectorForm {
public:
    void ExtendGlass() { GlassState = gsExtended; }
};

TEST_F(VectorLook, FrameKindGrowsAroundTheContent) {
    auto* const form = MakeForm<TVectorForm>(kBounds);
    TNewCaption* const bar = AddCaptionBar(form);
    auto* const child = Add<TPlainPanel>(form, Bounds(250, 150, 40, 40));
    // Anchored to the right and bottom, the child would shift if the frame took its space from the
    // content. Its screen origin of {350, 250} has to survive each change of frame.
    child->SetAnchors({akRight, akBottom});
    form->Show();
    form->ApplyFrameKind(fkSizableKeepBorder);
    // The bar reaches two pixels into the border.
    EXPECT_EQ(form->BoundsRect(), (TRect{94, 96, 406, 306}));
    EXPECT_EQ(bar->BoundsRect(), (TRect{4, 4, 308, 24}));
    EXPECT_EQ(child->ClientOrigin(), (TPoint{350, 250}));
    EXPECT_TRUE(form->IsSizable());

    form->SetMaximized(true);
    EXPECT_EQ(form->NCBorder(), (TRect{4, 4, 4, 4}));
    EXPECT_EQ(bar->BoundsRect(), (TRect{2, 1, form->Width() - 2, 21}));
    form->SetMaximized(false);
    EXPECT_EQ(child->ClientOrigin(), (TPoint{350, 250}));

    // This time the frame gets thinner, at another scale, and the content must still stay where it
    // is on the screen.
    MainMetrics.SetUniformPPI(144);
    PropagateMetrics(form, MainMetrics);
    form->ApplyFrameKind(fkThin);
    EXPECT_EQ(form->WindowBorder(), (TRect{2, 2, 2, 2}));
    EXPECT_EQ(bar->Margins(), (TRect{3, 3, 3, 0}));
    EXPECT_EQ(child->ClientOrigin(), (TPoint{350, 250}));
    EXPECT_FALSE(form->IsSizable());
}

TEST_F(VectorLook, MaximisedBorderScalesWithTheForm) {
    TVectorForm* const form = ShowVectorForm(kBounds, fkSizableKeepBorder);
    MainMetrics.SetUniformPPI(192);
    AdoptMainMetrics(form);
    form->SetMaximized(true);
    // Twice the maximised border of 4 that applies at 96 PPI.
    EXPECT_EQ(form->NCBorder(), (TRect{8, 8, 8, 8}));
    EXPECT_EQ(form->PixelsPerInch, 192);
}

TEST_F(VectorLook, FocusFadesInAndOutAndHidingResetsIt) {
    TVectorForm* const form = ShowVectorForm(kBounds);
    auto* const child = Add<TPlainPanel>(form, Bounds(10, 10, 20, 20));
    // A form without focus is 4 levels lighter in each channel than kFormColor.
    EXPECT_EQ(form->GetBackColor(), TColor{0x644424});
    clock.TickAfter(45);
    // The fade closes 99 percent of the gap in 300, so after 45 the level is 1 - 0.01^0.15, about
    // 0.5. The colour is then 2 levels lighter instead of 4, and the child follows it.
    EXPECT_NEAR(form->FocusLevel(), 1 - std::pow(0.01, 45.0 / 300), 1e-6);
    EXPECT_EQ(child->Color(), TColor{0x624222});
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(form->FocusLevel(), 1);
    EXPECT_EQ(TWindowPixels(form->Handle()).At(150, 100), kFormColor);

    auto* const other = ShowForm<TVectorForm>(Bounds(500, 100, 100, 100));
    // With this option the focus level jumps to 1 instead of fading.
    other->Options.Include(wpNoFocusAnim);
    clock.TickAfter(300);
    // Fading out takes twice as long as fading in: 0.01^(300 / 600) = 0.1.
    EXPECT_NEAR(form->FocusLevel(), 0.1, 1e-6);
    EXPECT_EQ(other->FocusLevel(), 1);

    form->Hide();
    EXPECT_EQ(form->FocusLevel(), 0);
    // Hiding also takes the form off the clock. A hidden form must not keep ticking.
    EXPECT_TRUE(clock.Idle());
    form->Show();
    // The handler frees its own form in the middle of a tick, which both the form and the clock
    // have to survive.
    form->OnFocusFX = [form](TComponent*) { form->Free(); };
    clock.Tick();
    other->Free();
    EXPECT_TRUE(clock.Idle());
}

TEST_F(VectorLook, PaintsBackgroundLineHighlightAndGrip) {
    TVectorForm* const form = ShowVectorForm(kBounds);
    ASSERT_TRUE(clock.Settle());
    const TPixel background{0xFF204060};
    // (96 * 19595 + 64 * 38470 + 32 * 7471) / 65536 * 76 / 256 = 20.8 levels darker
    const TPixel line{0xFF0C2C4C};
    EXPECT_EQ(PixelOf(form, 1, 100), background);
    // The outermost pixel and the grip share the line's colour, 20 levels below the background in
    // each channel, such as 0x20 to 0x0C. The highlight is a single row at y 1, 12 levels lighter,
    // so y 2 is background again.
    EXPECT_EQ(PixelOf(form, 0, 100), line);
    EXPECT_EQ(PixelOf(form, 297, 197), line);
    EXPECT_EQ(PixelOf(form, 294, 194), background);
    EXPECT_NEAR(PixelOf(form, 150, 1).R(), background.R() + 12, 1);
    EXPECT_EQ(PixelOf(form, 150, 2), background);

    // A repaint of the grip alone must not wipe it.
    TWindowPixels{form->Handle()};
    form->InvalidateFormRect({290, 190, 299, 199});
    EXPECT_EQ(TWindowPixels(form->Handle()).At(297, 197), ToColor(line).WithAlpha(0));

    // The flat style has neither highlight nor grip.
    form->SetStyle(fsFlat);
    form->FixSizeToContent();
    EXPECT_EQ(PixelOf(form, 150, 1), background);
    EXPECT_EQ(PixelOf(form, 297, 197), background);

    form->Options.Include(wpNoMaximizedBorder);
    form->ApplyFrameKind(fkNone);
    int paints = 0;
    form->OnPaint = [&](TComponent*) { ++paints; };
    EXPECT_EQ(PixelOf(form, 0, 100), background);
    // One rendering must call the handler once.
    EXPECT_EQ(paints, 1);
}

TEST_F(VectorLook, GlowSpreadsFromTheDraggedEdgeInTheFormsHue) {
    TVectorForm* const form = ShowVectorForm(kBounds);
    ASSERT_TRUE(clock.Settle());
    const TPixel unlit = PixelOf(form, 0, 100);
    // The update region read below should hold only what the glow invalidates, so no painting from
    // the focus fade may still be pending.
    TWindowPixels{form->Handle()};
    PressMouse(form, {298, 100});
    clock.TickAfter(100);
    // The glow closes 99 percent of its gap in 200: 1 - 0.01^(100 / 200) = 0.9.
    EXPECT_NEAR(form->GlowLevel(), 0.9, 1e-6);
    const UniqueRegion pending = GetUpdateRegion(form->Handle());
    // On the dragged side the 6 pixels of the border are repainted, from x 294 on. On the far side
    // it is just the line at x 0.
    EXPECT_TRUE(PtInRegion(pending.get(), 294, 100) && PtInRegion(pending.get(), 0, 100));
    EXPECT_FALSE(PtInRegion(pending.get(), 293, 100) || PtInRegion(pending.get(), 1, 100));

    ASSERT_TRUE(clock.Settle());
    // Hue 210 degrees at lightness 0.7 and saturation 0.9.
    const TPixel lit = PixelOf(form, 299, 100);
    // The channels lie 0.27 around the lightness of 0.7: 0.43, 0.7 and 0.97 of 255 give 110, 178
    // and 247.
    EXPECT_NEAR(lit.R(), 110, 2);
    EXPECT_NEAR(lit.G(), 178, 2);
    EXPECT_NEAR(lit.B(), 247, 2);
    EXPECT_EQ(PixelOf(form, 0, 100), unlit);
    ReleaseMouse(form, {298, 100});
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(PixelOf(form, 299, 100), unlit);

    // At this animation level a press starts no glow, so the clock has nothing to run.
    FancyAnimations = 1;
    PressMouse(form, {298, 100});
    EXPECT_TRUE(clock.Idle());
}

TEST_F(VectorLook, ShineCrossesTheFrameOnceWhenShown) {
    // A progress of 1 means that no shine is running. It stays there at the default level, and at
    // level 3 for a form without a frame.
    EXPECT_EQ(ShowVectorForm(kBounds)->ShineProgress(), 1);
    FancyAnimations = 3;
    EXPECT_EQ(ShowVectorForm(kBounds, fkNone)->ShineProgress(), 1);
    // Square, so that halfway through the shine lies exactly on the diagonal through the top right
    // corner.
    TVectorForm* const form = ShowVectorForm(Bounds(100, 100, 200, 200));
    clock.TickAfter(450);
    // The whole crossing takes 900. The second tick ends at 910, and the progress must stop at 1.
    EXPECT_FLOAT_EQ(form->ShineProgress(), 0.5);
    // Three quarters of hue 210 degrees at lightness 0.8 and saturation 0.8, on the other diagonal.
    const TPixel lit = PixelOf(form, 199, 0);
    // Red is 0.64 * 255 * 0.75 = 122 and blue 0.96 * 255 * 0.75 = 183.
    EXPECT_NEAR(lit.R(), 122, 2);
    EXPECT_NEAR(lit.B(), 183, 2);
    EXPECT_LT(PixelOf(form, 0, 0).B(), 0x60);
    clock.TickAfter(460);
    EXPECT_EQ(form->ShineProgress(), 1);
}

TEST_F(VectorLook, OnlyGlassFormsAskForGlass) {
    EXPECT_FALSE(ShowVectorForm(kBounds)->GlassFrame().Enabled);
    auto* const glass = ShowForm<TBaseGlassForm>(kBounds);
    EXPECT_TRUE(glass->GlassFrame().Enabled);
    FancyAnimations = 0;
    // Without animations a glass form gives up its glass unless the argument is true. The option
    // wpNoGlass wins even over that.
    glass->UpdateGlass(false);
    EXPECT_FALSE(glass->GlassFrame().Enabled);
    glass->UpdateGlass(true);
    EXPECT_TRUE(glass->GlassFrame().Enabled);
    glass->Options.Include(wpNoGlass);
    glass->UpdateGlass(true);
    EXPECT_FALSE(glass->GlassFrame().Enabled);

    FancyAnimations = 1;
    // Restored at the end of the test by its own scope, since TearDown does not cover GlassForms.
    const ScopedValue wanted(GlassForms, gkFloating);
    TVectorForm* const form = ShowVectorForm(kBounds);
    AddCaptionBar(form);
    form->UpdateGlass(false);
    // The top inset is the border of 6 plus the bar's height of 20.
    EXPECT_EQ(form->GlassFrame(), (TGlassFrame{.Enabled = true, .Insets = {6, 26, 6, 6}}));
    form->SetMaximized(true);
    EXPECT_FALSE(form->GlassFrame().Enabled);
}

TEST_F(VectorLook, GlassMakesTheFormTranslucent) {
    auto* const form = ShowForm<TComposedForm>(kBounds);
    form->ExtendGlass();
    // The opacity rises with the focus, from 242 to 250 parts of 256, which makes an alpha of 241
    // and then 249.
    EXPECT_EQ(PixelOf(form, 50, 50).A(), 255 * 242 / 256);
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(PixelOf(form, 50, 50).A(), 255 * 250 / 256);

    auto* const glass = ShowForm<TBaseGlassForm>(kBounds);
    ASSERT_TRUE(clock.Settle());
    glass->OnPaint = [glass](TComponent*) { glass->PaintDIB()->FillRect({0, 0, 10, 10}, TPixel{0xFFFFFFFF}); };
    glass->SetAlpha(128);
    // Colours come out multiplied by the alpha, including what the handler drew: white drops to
    // about 128, and the form's blue from 0x60 to 0x30.
    EXPECT_NEAR(PixelOf(glass, 5, 5).G(), 128, 1);
    EXPECT_NEAR(PixelOf(glass, 50, 50).B(), 0x30, 1);
    EXPECT_NEAR(PixelOf(glass, 50, 50).A(), 128, 1);
}

// How much lighter a pixel of `lit` is than the same pixel of `unlit`, over the three colours.
int Brightening(const TDIB& lit, const TDIB& unlit, TPoint pixel) {
    const TPixel a = lit.GetPixel32(pixel.X, pixel.Y), b = unlit.GetPixel32(pixel.X, pixel.Y);
    // The sum is signed, so a gain in one channel can cancel a loss in another.
    return a.R() + a.G() + a.B() - b.R() - b.G() - b.B();
}

// No two pictures look alike. The glow lights the edge or corner that is dragged and not the far one, and the shine
// crosses from the top left to the bottom right.
TEST_F(VectorLook, Pictures) {
    for (const int ppi : {96, 192}) {
        SCOPED_TRACE(ppi);
        ContactSheet sheet(3);
        MainMetrics.SetUniformPPI(ppi);
        const auto make = [&](TFrameKind kind, TNewCaptionStyle style) {
            auto* const form = MakeForm<TVectorForm>(Bounds(100, 100, 200, 90));
            form->SetColor(TColor{0x4E463C});
            form->SetCaption(L"Rock & roll, and a title too long for its bar");
            AddCaptionBar(form, style)->SetTextActiveColor(TColor{0xD3CFC9});
            form->ApplyFrameKind(kind);
            AdoptMainMetrics(form);
            form->Show();
            // The focus fade must be over, or the picture would depend on the moment it was taken.
            EXPECT_TRUE(clock.Settle());
            return form;
        };
        sheet.Add("thin, normal bar", *RenderControl(make(fkThin, CS_Normal)));
        sheet.Add("medium, alternative bar", *RenderControl(make(fkMedium, CS_SoberAlt)));
        TVectorForm* const form = make(fkSizable, CS_Sober);
        // Taken while the form has the focus. It is the reference for the glow and shine pictures
        // below.
        const auto unlit = RenderControl(form);
        sheet.Add("sizable, sober bar", *unlit);
        sheet.Add("thick", *RenderControl(make(fkThick, CS_Sober)));
        // Making the thick form moved the focus away from this one.
        sheet.Add("without the focus", *RenderControl(form));
        // Gives the focus back. The Settle after BeginDrag also ends this fade, so the far side
        // can match the reference exactly.
        form->Show();

        const TPoint top_left{0, 0}, bottom_right{unlit->Width() - 1, unlit->Height() - 1};
        const int middle = bottom_right.Y / 2;
        for (const auto& [zone, lit, dark] : {std::tuple{WMSZ_LEFT, TPoint{0, middle}, TPoint{bottom_right.X, middle}},
                                              {WMSZ_BOTTOMRIGHT, bottom_right, top_left}}) {
            form->BeginDrag(form, {}, 0, 0, zone);
            EXPECT_TRUE(clock.Settle());
            const auto glow = RenderControl(form);
            sheet.Add("glow", *glow);
            EXPECT_GT(Brightening(*glow, *unlit, lit), 0) << zone;
            EXPECT_EQ(Brightening(*glow, *unlit, dark), 0) << zone;
            form->EndDrag();
        }
        EXPECT_TRUE(clock.Settle());
        form->StartShine();
        for (const auto& [lit, dark] : {std::pair{top_left, bottom_right}, {bottom_right, top_left}}) {
            // A third of the way across, the top left is the brighter corner. After two thirds it
            // is the bottom right.
            clock.TickAfter(300);
            const auto shine = RenderControl(form);
            sheet.Add("shine", *shine);
            EXPECT_GT(Brightening(*shine, *unlit, lit), Brightening(*shine, *unlit, dark));
        }
        EXPECT_EQ(sheet.Repeats(), std::vector<std::string>{});
        sheet.Save("vector_forms_" + std::to_string(ppi) + ".png");
    }
}

}  // namespace
}  // namespace zazodi::test
