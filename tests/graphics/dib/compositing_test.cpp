/*
 * Checks what happens when one bitmap is laid over another: blended, resampled, warped, or drawn
 * as frames of a strip. The tests build tiny bitmaps, fill them with raw values, running numbers
 * or flat colours, and compare exact pixels or sizes. The blending tests share one fixed pair of
 * pixels whose result shows whether the source's own alpha, the constant alpha or both counted.
 * The strip tests follow frame geometry, scaling and draw mode from a strip into a list.
 */
#include <gtest/gtest.h>

#include "graphics/dibmp_list.h"
#include "tests/graphics/dib/sample_bitmaps.h"

namespace zazodi::test {
namespace {

constexpr TRect kPixel{0, 0, 1, 1};

// What `draw` makes of a half-transparent pixel and an opaque one under it.
std::uint32_t Combined(auto draw, int dest_bits = 32) {
    TDIBmp source(1, 1);
    TDIB dest(1, 1, dest_bits);
    // The source is premultiplied: red 0x80 is already scaled by alpha 0x80. Blending over opaque
    // blue leaves blue at 255 - 128 = 0x7F, while a plain copy leaves none.
    SetValues(source, {0x80800000});
    SetValues(dest, {0xFF0000FF});
    draw(source, dest);
    return ValuesOf(dest)[0];
}

TEST(Compositing, DrawPremulToChoosesByAlpha) {
    // From 0 to 256 alpha scales the source: 128 makes its red 0x40, and blue keeps 255 - 64 =
    // 0xBF. A negative alpha fades the destination too, so -128 gives alpha 0x40 + 0x7F = 0xBF,
    // and -256 leaves only the source. Values past either end act like that end.
    for (const auto& [alpha, expected] : {std::pair{0, 0xFF0000FFU},
                                          {128, 0xFF4000BF},
                                          {256, 0xFF80007F},
                                          {300, 0xFF80007F},
                                          {-128, 0xBF40007F},
                                          {-256, 0x80800000},
                                          {-9999, 0x80800000}}) {
        EXPECT_EQ(Combined([&](TDIB& s, TDIB& d) { s.DrawPremulTo(d, 0, 0, kPixel, alpha); }), expected) << alpha;
    }
}

TEST(Compositing, PixelAlphaCountsOnlyWhereGdiBlends) {
    EXPECT_EQ(Combined([](TDIB& s, TDIB& d) { s.BlendRectTo(d, 0, 0, kPixel, 1000); }), 0x80800000);
    // Here full strength is 255 and the pixel's alpha is ignored: 51 is a fifth, so red is 128 / 5
    // = 0x1A, blue 255 * 4 / 5 = 0xCC and alpha 25.6 + 204 = 0xE6.
    EXPECT_EQ(Combined([](TDIB& s, TDIB& d) { s.BlendRectTo(d, 0, 0, kPixel, 51); }), 0xE61A00CC);
    EXPECT_EQ(Combined([](TDIB& s, TDIB& d) { s.BlendRectTo(d, 0, 0, kPixel, 1000); }, 24), 0x80007FU);
    for (const auto& [alpha, expected] : {std::pair{0, 0x0000FFU}, {999, 0x80007F}, {-255, 0x800000}}) {
        const auto blend = [&](TDIB& s, TDIB& d) {
            // GDI can only draw into pixels that belong to a DIB section, so this has to come
            // before GetMemDC.
            d.MakeDIBSection();
            s.AlphaBlendToDC(d.GetMemDC(), 0, 0, kPixel, alpha);
        };
        EXPECT_EQ(Combined(blend, 24), expected) << alpha;
    }
}

TEST(Compositing, TheSecondSourceMovesWithTheClip) {
    TDIB first(4, 1);
    TDIB second(5, 1);
    TDIB dest(4, 1);
    SetValues(first, {10, 20, 30, 40});
    Number(second);
    // Placing `first` at -1 cuts off its first column, and `second` must skip one as well,
    // starting at column 3 with value 4. A fifth of 20 plus 4 gives 4 + 4; the third pixel stays 0
    // because `second` has run out.
    first.ComposeTo(second, 2, 0, dest, -1, 0, first.GetBoundsRect(), TAlphaType::Plus, 51, 256);
    EXPECT_EQ(ValuesOf(dest), (Values{4 + 4, 6 + 5, 0, 0}));
    first.Premultiplied = false;
    // Without premultiplied colours 20 enters unscaled. The earlier 8 is replaced, not added to.
    first.ComposeTo(second, 2, 0, dest, -1, 0, first.GetBoundsRect(), TAlphaType::Plus, 51, 256);
    EXPECT_EQ(ValuesOf(dest), (Values{20 + 4, 30 + 5, 0, 0}));
}

TEST(Resampling, PlacesTheRectangleWhateverTheOriginsAndTheBorder) {
    for (const int bits : {8, 24, 32}) {
        for (const auto border : {TResampleBorder::None, TResampleBorder::Replicate}) {
            TDIB source(3, 2, bits);
            Number(source);
            source.MoveOrigin(2, 0);
            TDIB dest(6, 3, bits);
            dest.SetClipRect({2, 0, 5, 3});
            dest.MoveOrigin(0, 2);
            // With the origin at 2 the source rectangle holds 5 and 6. Doubled and shifted by 1
            // they would fill columns 2 to 5, but the clip ends before column 5, so the second 6
            // is lost.
            source.ResizeRectTo(dest, {-1, 1, 1, 2}, {1, -1, 6, 1}, 2, 2, 1, 0, {TResampleFilter::Nearest, border});
            EXPECT_EQ(Sketch(dest), "...... ..556. ..556.") << bits;
        }
    }
}

TEST(Resampling, OnlyATransparentBorderFadesTheEdges) {
    for (const TRescaleFlag border : {rfReplicateBorder, rfTransparentBorder}) {
        TDIB bitmap(8, 8);
        bitmap.FillRect(bitmap.GetBoundsRect(), kWhite);
        bitmap.RescaleUniform(3, border);
        EXPECT_EQ(bitmap.GetPixel32(12, 12), kWhite);
        EXPECT_EQ(bitmap.GetPixel32(0, 12) == kWhite, border == rfReplicateBorder);
    }
}

TEST(Resampling, RescaleChoosesFilterDepthAndFactors) {
    const Values row{0, 40, 200, 100, 0, 0, 0, 80};
    const auto rescaled = [&](double factor, TRescaleFlags flags) {
        TDIB bitmap(8, 1);
        SetValues(bitmap, row);
        bitmap.Rescale(factor, 1, flags);
        return ValuesOf(bitmap);
    };
    // Halving averages pairs: (0 + 40) / 2 = 20, (200 + 100) / 2 = 150.
    const Values means{20, 150, 0, 40};
    EXPECT_EQ(rescaled(0.5, {}), means);
    EXPECT_NE(rescaled(0.5, rfNoSupersampling), means);
    // 8 * 0.55 = 4.4 rounds to 4 pixels, and by default the factor is fitted to that size, which
    // makes it 0.5 again.
    EXPECT_EQ(rescaled(0.55, {}), means);
    EXPECT_NE(rescaled(0.55, rfExactFactors), means);
    EXPECT_EQ(rescaled(1, {}), row);

    for (const auto [bits, nearest, smooth] : {std::array{4, 24, 24}, {8, 8, 24}, {16, 24, 24}, {32, 32, 32}}) {
        TDIB bitmap(2, 2, bits);
        bitmap.RescaleUniform(2, rfNearest);
        EXPECT_EQ(bitmap.BitCount(), nearest);
        // This second call works on the result of the first, so a 4-bit bitmap arrives here with
        // 24 bits already.
        bitmap.RescaleUniform(2);
        EXPECT_EQ(bitmap.BitCount(), smooth);
    }
}

TEST(Resampling, WarpsInOriginCoordinates) {
    TDIB source(3, 3);
    Number(source);
    source.MoveOrigin(1, 1);
    TDIB dest(4, 3);
    dest.MoveOrigin(1, 0);
    // The corners are matched in order, which makes a quarter turn clockwise: the 1 at (-1, -1)
    // goes to (2, 0), the last column of the destination because its own origin is 1.
    source.WarpQuadTo(dest, {-9, -9, 9, 9}, {-9, -9, 9, 9}, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
                      {{{2, 0}, {2, 2}, {0, 2}, {0, 0}}}, TResampleFilter::Nearest);
    EXPECT_EQ(Sketch(dest), ".741 .852 .963");
}

TEST(Strips, FrameGeometry) {
    // A positive count divides the width, rounding up: frame 2 of 3 starts at 66.7, so 67. A
    // negative count is a fixed frame width, and 90 / 25 leaves 3 whole frames. A negative index
    // is a pixel offset, so -7 starts at 7.
    const struct {
        int width, ov_count, frames, index, left, frame_width;
    } cases[] = {{100, 3, 3, 1, 34, 34}, {100, 3, 3, 2, 67, 34},   {100, -25, 4, 2, 50, 25},
                 {90, -25, 3, 0, 0, 25}, {100, -25, 4, -7, 7, 25}, {100, 0, 1, 0, 0, 100}};
    for (const auto& c : cases) {
        TDIBmp strip(c.width, 5);
        strip.SetOVCount(c.ov_count);
        EXPECT_EQ(strip.GetFrameCount(), c.frames);
        EXPECT_EQ(strip.GetFrameRect(c.index), Bounds(c.left, 0, c.frame_width, 5));
    }
}

TEST(Strips, FramesAreRescaledWithoutBleeding) {
    constexpr TPixel kColors[] = {kRed, kGreen, kBlue, kWhite};
    for (const auto [width, ov_count, new_ov_count] : {std::array{100, 4, 4}, {100, -25, -38}, {110, -25, -38}}) {
        TDIBmp strip(width, 2);
        strip.SetOVCount(ov_count);
        for (int i = 0; i < 4; ++i)
            strip.FillRect(strip.GetFrameRect(i), kColors[i]);
        strip.SetDPI(144);
        // Setting the same DPI again must not scale twice. One step takes a 25-pixel frame to
        // 37.5, rounded to 38, and four of them make 152; the 10 spare columns of the 110 strip
        // are dropped.
        strip.SetDPI(144);
        ASSERT_EQ(strip.GetBoundsRect(), (TRect{0, 0, 152, 3}));
        EXPECT_EQ(strip.OVCount(), new_ov_count);
        for (int x = 0; x < 152; ++x)
            ASSERT_EQ(strip.GetPixel32(x, 2), kColors[x / 38]) << width << " " << x;
    }
}

TEST(Strips, OnlyAlphaBlendModeBlends) {
    for (const auto mode : {dmTransparent, dmAlphaBlend}) {
        const auto to_bitmap = [&](TDIBmp& s, TDIB& d) {
            s.DrawMode = mode;
            s.DrawTo(d, 0, 0, kPixel);
        };
        const auto to_dc = [&](TDIBmp& s, TDIB& d) {
            s.DrawMode = mode;
            d.MakeDIBSection();
            s.DrawToDC(d.GetMemDC(), 0, 0, 0, 0, 1, 1);
        };
        const std::uint32_t expected = mode == dmAlphaBlend ? 0x80007F : 0x800000;
        // Only the colour is compared, since the alpha byte exists at 32 bits alone.
        EXPECT_EQ(Combined(to_bitmap) & 0xFFFFFF, expected);
        EXPECT_EQ(Combined(to_bitmap, 24), expected);
        EXPECT_EQ(Combined(to_dc, 24), expected);
    }
}

TEST(Strips, TheListFollowsItsGlyph) {
    const auto list = CreateUnique<TDIBmpList>();
    const auto size = [&] { return TSize{list->DefaultWidth, list->DefaultHeight}; };
    TDIBmp glyph(30, 8);
    glyph.SetOVCount(3);
    glyph.DrawMode = dmAlphaBlend;
    list->SetGlyph(&glyph);
    EXPECT_EQ(size(), (TSize{10, 8}));
    EXPECT_EQ(list->Glyph().DrawMode, dmAlphaBlend);
    list->SetDPI(192);
    EXPECT_EQ(size(), (TSize{20, 16}));

    // An empty glyph has no size to offer, so the list keeps the one it had.
    const TDIBmp empty;
    list->SetGlyph(&empty);
    EXPECT_EQ(size(), (TSize{20, 16}));
}

}  // namespace
}  // namespace zazodi::test
