#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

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

// Each fill keeps inside its rectangle and looks unlike the others.
TEST(Pictures, Fills) {
    ContactSheet sheet(5, 3);
    const TRect inner = kCell.Grown(-4, -4);
    const auto fill = [&](const std::string& label, const std::function<void(TDIB&)>& draw) {
        TDIB& picture = sheet.Add(label, kSide, kSide);
        draw(picture);
        EXPECT_EQ(StrayPixels(picture, inner), 0) << label;
    };
    fill("gradient", [&](TDIB& b) { b.FillGradientV(inner, kAmber, kNavy); });
    fill("squared", [&](TDIB& b) { b.FillGradientV(inner, kAmber, kNavy, 256, gfSquared); });
    fill("half alpha", [&](TDIB& b) { b.FillGradientV(inner, kAmber, kNavy, 128); });
    fill("dithered shallow", [&](TDIB& b) { b.FillGradientV(inner, TPixel(0xFF303030), TPixel(0xFF383838)); });
    fill("3D frame", [&](TDIB& b) { b.Frame3D(inner, kWhite, kBlack); });
    for (int kind = 0; kind < 5; ++kind) {
        fill("pattern " + std::to_string(kind),
             [&](TDIB& b) { b.FillPattern(inner, kNavy, kWhite, kAmber, static_cast<TFillPattern>(kind)); });
    }
    for (int curve = 0; curve < 4; ++curve) {
        fill("curve " + std::to_string(curve), [&](TDIB& b) {
            for (int i = 0; i < 8; ++i)
                b.FillRectF({4 + i * 7.2, 4 + i * 0.3, 4.4 + i * 7.7, 60}, kWhite, 256,
                            static_cast<TCoverageCurve>(curve));
        });
    }
    EXPECT_EQ(sheet.Repeats(), std::vector<std::string>{});
    sheet.Save("dib_fills.png");
}

// The largest difference, in any channel, between the mean colours of two bitmaps over the same part of the picture:
// each is cut into a grid of equal blocks, as fine as both sides allow but at most 8 by 8.
int BlockDifference(const TDIB& a, const TDIB& b) {
    const int grid = std::min(std::gcd(a.Width(), b.Width()), 8);
    const auto mean = [grid](const TDIB& bitmap, int column, int row, int channel) {
        const int side = bitmap.Width() / grid;
        double sum = 0;
        for (int y = row * side; y < (row + 1) * side; ++y) {
            for (int x = column * side; x < (column + 1) * side; ++x)
                sum += bitmap.GetPixel32(x, y).Byte(channel);
        }
        return sum / (side * side);
    };
    double largest = 0;
    for (int row = 0; row < grid; ++row) {
        for (int column = 0; column < grid; ++column) {
            for (int channel = 0; channel < 4; ++channel)
                largest = std::max(largest, std::abs(mean(a, column, row, channel) - mean(b, column, row, channel)));
        }
    }
    return static_cast<int>(std::ceil(largest));
}

// How many pixels more than 1.5 pixels inside the quad show the panel, or more than 1.5 outside do not.
int PixelsAmissAround(const TDIB& picture, const TQuad& quad) {
    constexpr double kSeam = 1.5;
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // The corners run clockwise on the screen, so the inside lies to the right of every edge.
            double depth = kSeam + 1;
            for (int i = 0; i < 4; ++i) {
                const TPointF from = quad[i], to = quad[(i + 1) % 4];
                const double dx = to.X - from.X, dy = to.Y - from.Y;
                depth = std::min(depth, ((x - from.X) * dy - (y - from.Y) * dx) / -std::hypot(dx, dy));
            }
            const bool panel = picture.GetPixel32(x, y) == ContactSheet::kPanelGray;
            count += (depth > kSeam && panel) || (depth < -kSeam && !panel);
        }
    }
    return count;
}

// Each way of resampling gives the test card back at its size and place, and each looks unlike the others.
TEST(Pictures, Resampling) {
    ContactSheet sheet(5, 3);
    // Resampling smooths the sharp edges of a small card, and Lanczos rings at them; half a step of the 3-3-2 colour
    // cube is 43 in blue; four colours or two keep no likeness.
    constexpr int kSmoothed = 20, kCubed = 43, kAny = 255;
    const struct {
        const char* label;
        int side;
        int bits;
        TRescaleFlags flags;
        int difference;  // from the card before, at most
    } cases[] = {{"original", kSide, 32, {}, 0},
                 {"nearest", 20, 32, rfNearest, kSmoothed},
                 {"Lanczos", 20, 32, {}, kSmoothed},
                 {"clear border", 20, 32, rfTransparentBorder, kSmoothed},
                 {"repeated border", 20, 32, rfReplicateBorder, kSmoothed},
                 {"supersampled", 150, 32, {}, kSmoothed},
                 {"Lanczos down", 150, 32, rfNoSupersampling, kSmoothed},
                 {"8 bits", kSide, 8, rfNearest, kCubed},
                 {"4 bits", kSide, 4, {}, kAny},
                 {"1 bit", kSide, 1, {}, kAny}};
    for (const auto& [label, side, bits, flags, difference] : cases) {
        TDIB source(side, side);
        PaintTestCard(source);
        TDIB card = TDIB::CreateCopy(source);
        card.SetBitCount(bits);
        card.RescaleUniform(static_cast<double>(kSide) / side, flags);
        card.SetBitCount(32);
        ASSERT_EQ(card.GetBoundsRect(), kCell) << label;
        EXPECT_LE(BlockDifference(card, source), difference) << label;
        sheet.Add(label, card);
    }

    TDIB original(kSide, kSide);
    PaintTestCard(original);
    constexpr TQuad kWhole{{{0, 0}, {63, 0}, {63, 63}, {0, 63}}};
    const auto placed = [&](const std::string& label, const TQuad& quad, auto place) {
        TDIB& picture = sheet.Add(label, kSide, kSide);
        place(picture);
        EXPECT_EQ(PixelsAmissAround(picture, quad), 0) << label;
    };
    placed("linear", {{{9.6, 9.6}, {54.4, 9.6}, {54.4, 54.4}, {9.6, 54.4}}}, [&](TDIB& picture) {
        original.ResizeRectTo(picture, kCell, kCell, 0.7, 0.7, 9.6, 9.6, TResampleFilter::Linear);
    });
    for (const auto& [label, quad] :
         {std::pair<std::string, TQuad>{"tilted back", {{{18, 18}, {45, 18}, {60, 56}, {3, 56}}}},
          {"turned", {{{20, 2}, {61, 20}, {44, 61}, {2, 44}}}}}) {
        placed(label, quad, [&](TDIB& picture) {
            original.WarpQuadTo(picture, kCell, kCell, kWhole, quad, TResampleFilter::Linear);
        });
    }
    EXPECT_EQ(sheet.Repeats(), std::vector<std::string>{});
    sheet.Save("dib_resampling.png");
}

}  // namespace
}  // namespace zazodi::test
