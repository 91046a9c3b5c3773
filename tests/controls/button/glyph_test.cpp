/*
 * Checks which frame of a glyph strip a button shows, how frames are blended, whose strip is used
 * and how the button's bounds follow it. MakeStrip paints each frame in a grey of its own, so the
 * one pixel that GreyOf reads tells which frame was drawn. PaintGlyphStrip is also called without
 * a button, where the progress can be given exactly.
 */
#include "graphics/dibmp_list.h"
#include "tests/controls/button/button_fixture.h"

namespace zazodi::test {
namespace {

constexpr TSize kFrame{10, 20};

// Frame n is a grey of 60 n.
void MakeStrip(TDIBmp& strip, int frames) {
    TDIBmp source(kFrame.Width * frames, kFrame.Height);
    // Five frames are the limit: 60 * 4 = 240 fits a channel, while a sixth would need 300 and
    // carry into the next one.
    for (int i = 0; i < frames; ++i)
        source.FillRect(Bounds(i * kFrame.Width, 0, kFrame.Width, kFrame.Height), TPixel(0x3C3C3C * i).Opaque());
    // Set before Assign, which takes the frame count along with the pixels.
    source.SetOVCount(frames);
    strip.Assign(&source);
}

int GreyOf(TControl* control, int y = 10) {
    return RenderControl(control)->GetPixel32(5, y).G();
}

using ButtonGlyph = ButtonFixture;

TEST_F(ButtonGlyph, ShowsTheFrameOfItsState) {
    button->SetOption({tbHasDisabledGlyph, tbHasOnOverGlyph}, true);
    MakeStrip(button->Glyph(), 4);
    // The button has shrunk from 60 x 30 to a single frame and kept its top left corner.
    EXPECT_EQ(button->BoundsRect(), Bounds(10, 10, 10, 20));
    EXPECT_EQ(GreyOf(button), 0);
    button->SetHover(true);
    EXPECT_EQ(GreyOf(button), 180);
    // Hover is still on, so this shows that down wins over it.
    button->SetDown(true);
    EXPECT_EQ(GreyOf(button), 60);
    button->SetFXType(FX_Blend);
    button->SetEnabled(false);
    EXPECT_EQ(GreyOf(button), 120);

    // Frames that the strip lacks.
    button->SetOVIndex(3);
    EXPECT_EQ(GreyOf(button), 180);
    button->SetOVIndex(MaxInt);
    button->SetEnabled(true);
    EXPECT_EQ(GreyOf(button), 0);

    EXPECT_EQ(TGlyphStates::Of({tbHasDisabledGlyph, tbHasOnOverGlyph}), (TGlyphStates{2, 1, 2}));
}

TEST_F(ButtonGlyph, BlendsTowardsTheStateFrame) {
    TDIBmp strip;
    MakeStrip(strip, 5);
    // Blends from frame 0, which is black, to frame 4 of grey 240. A quarter of the way therefore
    // gives 240 / 4 = 60.
    const auto grey = [&](TFXType type, int progress, int y) {
        TDIB target(10, 20);
        PaintGlyphStrip(strip, target, Bounds(0, 0, 10, 20),
                        {.States = {.Down = 4}, .FXType = type, .Progress = progress});
        return target.GetPixel32(5, y).G();
    };
    for (const TDIBmpDrawMode mode : {dmNormal, dmAlphaBlend}) {
        strip.DrawMode = mode;
        EXPECT_NEAR(grey(FX_Blend, kFullFX / 4, 0), 60, 1);
        EXPECT_EQ(grey(FX_Blend, kFullFX, 0), 240);
    }
    // The band's crest is at row 4 in the end, and half as strong at row 16 half way there.
    EXPECT_EQ(grey(FX_HRasterBlend, kFullFX, 4), 240);
    EXPECT_EQ(grey(FX_HRasterBlend, kFullFX, 16), 0);
    EXPECT_EQ(grey(FX_HRasterBlend, kFullFX / 2, 4), 0);
    EXPECT_NEAR(grey(FX_HRasterBlend, kFullFX / 2, 16), 120, 1);
}

TEST_F(ButtonGlyph, BorrowsUntilTheLenderIsFreed) {
    auto* const list = Create<TDIBmpList>(window.Form());
    MakeStrip(list->Glyph(), 3);
    auto* const middle = window.Add<TQuickBtn>(Bounds(0, 50, 10, 20));
    auto* const last = window.Add<TQuickBtn>(Bounds(20, 50, 10, 20));
    MakeStrip(last->Glyph(), 2);
    middle->SetSourceButton(last);
    // This would close a ring of two lenders. The strip of last is still the one found at the end
    // of the chain.
    last->SetSourceButton(middle);
    button->Load([&] { button->SetSourceButton(middle); });
    EXPECT_EQ(&button->Glyph(), &last->Glyph());

    // The button borrows through middle, two links away, and must lose the strip as well: its
    // count falls from 2 to 1.
    last->Free();
    EXPECT_EQ(middle->SourceButton(), nullptr);
    EXPECT_EQ(button->NumGlyphs(), 1);

    button->SetBmpList(list);
    EXPECT_EQ(button->NumGlyphs(), 3);
    list->Free();
    EXPECT_EQ(button->BmpList(), nullptr);
    EXPECT_EQ(button->NumGlyphs(), 1);
}

TEST_F(ButtonGlyph, ShrinksToItsGlyphAndKeepsItsHitArea) {
    button->SetOptions(tbTransparent);
    button->SetStyle(FS_Transparent);
    MakeStrip(button->Glyph(), 1);
    // The frame is centred in the old bounds: 10 + (60 - 10) / 2 = 35 and 10 + (30 - 20) / 2 = 15.
    // The client rectangle is still the old area seen from the new corner, hence 10 - 35 = -25 and
    // 10 - 15 = -5.
    EXPECT_EQ(button->BoundsRect(), Bounds(35, 15, 10, 20));
    EXPECT_EQ(button->ClientRect(), Bounds(-25, -5, 60, 30));
    EXPECT_EQ(button->Style(), FS_Bitmap);
    EXPECT_FALSE(button->Transparent());
}

TEST_F(ButtonGlyph, ScalesWithTheButtonAndIsDroppedForVectorStyles) {
    MakeStrip(button->Glyph(), 2);
    // Twice 96, so the single frame's bounds of 10, 10, 10, 20 all double.
    window.ScaleTo(192);
    EXPECT_EQ(button->BoundsRect(), Bounds(20, 20, 20, 40));
    EXPECT_EQ(button->Spacing(), 4);
    button->SetDown(true);
    EXPECT_EQ(GreyOf(button), 60);

    button->Load([&] { button->SetStyle(FS_Sober); });
    EXPECT_TRUE(button->Glyph().GetEmpty());
}

}  // namespace
}  // namespace zazodi::test
