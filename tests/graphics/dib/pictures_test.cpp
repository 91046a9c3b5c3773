#include <gtest/gtest.h>

#include "graphics/dibmp.h"
#include "tests/graphics/dib/sample_bitmaps.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

constexpr int kSide = 64;
constexpr TRect kCell{0, 0, kSide, kSide};
constexpr TPixel kAmber{0xFFFFB030};
constexpr TPixel kNavy{0xFF182860};

void PaintTestCard(TDIB& card) {
    const TRect all = card.GetBoundsRect();
    const int quarter = all.Width() / 4;
    card.FillGradientV(all, kAmber, kNavy);
    card.FillPattern({0, 0, 2 * quarter, 2 * quarter}, kWhite, kBlack, kRed, TFillPattern::Diagonal);
    card.FrameAndFill(all.Grown(-quarter, -quarter), kWhite, kGreen, 200);
    card.FrameRect(all, kRed);
}

TEST(Pictures, Fills) {
    ContactSheet sheet(5, 3);
    const auto cell = [&](const std::string& label) -> TDIB& { return sheet.Add(label, kSide, kSide); };
    const TRect inner = kCell.Grown(-4, -4);
    cell("gradient").FillGradientV(inner, kAmber, kNavy);
    cell("squared").FillGradientV(inner, kAmber, kNavy, 256, gfSquared);
    cell("half alpha").FillGradientV(inner, kAmber, kNavy, 128);
    cell("dithered shallow").FillGradientV(inner, TPixel(0xFF303030), TPixel(0xFF383838));
    cell("3D frame").Frame3D(inner, kWhite, kBlack);
    for (int kind = 0; kind < 5; ++kind)
        cell("pattern " + std::to_string(kind))
            .FillPattern(inner, kNavy, kWhite, kAmber, static_cast<TFillPattern>(kind));
    for (int curve = 0; curve < 4; ++curve) {
        TDIB& bars = cell("curve " + std::to_string(curve));
        for (int i = 0; i < 8; ++i)
            bars.FillRectF({4 + i * 7.2, 4 + i * 0.3, 4.4 + i * 7.7, 60}, kWhite, 256,
                           static_cast<TCoverageCurve>(curve));
    }
    sheet.Save("dib_fills.png");
}

TEST(Pictures, Resampling) {
    ContactSheet sheet(5, 3);
    const struct {
        const char* label;
        int side;
        int bits;
        TRescaleFlags flags;
    } cases[] = {{"original", kSide, 32, {}},
                 {"nearest", 20, 32, rfNearest},
                 {"Lanczos", 20, 32, {}},
                 {"clear border", 20, 32, rfTransparentBorder},
                 {"repeated border", 20, 32, rfReplicateBorder},
                 {"supersampled", 150, 32, {}},
                 {"Lanczos down", 150, 32, rfNoSupersampling},
                 {"8 bits", kSide, 8, rfNearest},
                 {"4 bits", kSide, 4, {}},
                 {"1 bit", kSide, 1, {}}};
    for (const auto& [label, side, bits, flags] : cases) {
        TDIB card(side, side);
        PaintTestCard(card);
        card.SetBitCount(bits);
        card.RescaleUniform(static_cast<double>(kSide) / side, flags);
        card.SetBitCount(32);
        sheet.Add(label, card);
    }

    TDIB card(kSide, kSide);
    PaintTestCard(card);
    constexpr TQuad kWhole{{{0, 0}, {63, 0}, {63, 63}, {0, 63}}};
    card.ResizeRectTo(sheet.Add("linear", kSide, kSide), kCell, kCell, 0.7, 0.7, 9.6, 9.6, TResampleFilter::Linear);
    card.WarpQuadTo(sheet.Add("tilted back", kSide, kSide), kCell, kCell, kWhole,
                    {{{18, 18}, {45, 18}, {60, 56}, {3, 56}}}, TResampleFilter::Linear);
    card.WarpQuadTo(sheet.Add("turned", kSide, kSide), kCell, kCell, kWhole, {{{20, 2}, {61, 20}, {44, 61}, {2, 44}}},
                    TResampleFilter::Linear);
    sheet.Save("dib_resampling.png");
}

}  // namespace
}  // namespace zazodi::test
