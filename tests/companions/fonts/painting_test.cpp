/*
 * Draws text onto small surfaces and checks the pixels: blending, weight, filters, underlines and
 * ink that stays within its bounds. Drawn makes a font, renders once and hands back the surface,
 * so two settings can be compared pixel by pixel. Surface::Ink also looks at the guard frame, so a
 * stray pixel there shows up as a box that is too large.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/companions/fonts/test_font.h"

namespace zazodi::test {
namespace {

constexpr TRectF kPlace{8, 8, 90, 40};

Surface Drawn(const TQFontParams& params, const std::wstring& text, TQFFlags flags = 0, const TRectF& r = kPlace) {
    Surface surface;
    TestFont(params).Run(text, r, flags, &surface);
    return surface;
}

TEST(TextPainting, TheBarsOfLettersLieOnWholeRows) {
    for (float height = 9; height <= 18; ++height) {
        Surface surface = Drawn({.Height = height}, L"E");
        const TRect ink = surface.Ink();
        std::vector<int> covered;
        for (int y = ink.Top; y < ink.Bottom; ++y) {
            // This column crosses the three bars of E and misses the stem; three covered rows mean
            // that no bar is smeared over two.
            if (const int alpha = surface.At(ink.Right - 2, y).A())
                covered.push_back(alpha);
        }
        ASSERT_EQ(covered.size(), 3u) << height;
        EXPECT_GT(std::ranges::min(covered), 128) << height;
    }
}

TEST(TextPainting, BlendsPremultipliedOver) {
    TestFont font({.Height = 30, .Weight = 1});
    font.request.Color = TPixel(0xFFFF8000);
    // 256 is full alpha, and more is treated alike. At 64 the source becomes 0x40402000 and the
    // ground keeps about three quarters, 0x30000030, which add up to 0x70402030.
    const std::pair<int, std::uint32_t> cases[] = {{272, 0xFFFF8000}, {64, 0x70402030}, {0, 0x40000040}};
    for (const auto& [alpha, expected] : cases) {
        Surface surface;
        std::ranges::fill(surface.pixels, TPixel(0x40000040));
        font.request.Alpha = alpha;
        font.Run(L"I", {0, 0, 41, 41}, QFL_HCenter | QFL_VCenterGlyph, &surface);
        EXPECT_EQ(surface.At(20, 20).Value, expected) << alpha;
    }
    EXPECT_TRUE(Drawn({}, L"I", QFL_LayoutOnly).Ink().Empty());
}

TEST(TextPainting, WeightGrowsTheInkButNotTheAdvance) {
    TestFont plain({.Height = 24}), bold({.Height = 24, .Weight = 1, .WeightAspect = 0.5f});
    const TRectF before = plain.Run(L"H", kPlace, QFL_InkBounds), after = bold.Run(L"H", kPlace, QFL_InkBounds);
    // Weight 1 adds a pixel to each side; WeightAspect 0.5 halves that vertically, so the height
    // grows by 1.
    EXPECT_NEAR(after.Width() - before.Width(), 2, 1e-6);
    EXPECT_NEAR(after.Height() - before.Height(), 1, 1e-6);
    EXPECT_EQ(bold.Width(L"H"), plain.Width(L"H"));
}

TEST(TextPainting, InkBoundsHoldEveryPixelOfEveryFilter) {
    for (int filter = QFF_None; filter <= QFF_OutGlow; ++filter) {
        for (const TQFHinting hinting : {QFH_None, QFH_Internal, QFH_LCD}) {
            TestFont font({.Weight = 0.5f, .Italic = 1, .Filter = static_cast<TQFFilter>(filter), .Hinting = hinting});
            Surface surface;
            const TRectF box = font.Run(L"j&Wf", {8.3, 8.3, 90, 40}, QFL_InkBounds, &surface);
            const TRect ink = surface.Ink();
            // Each entry is how far the reported box, rounded outwards, lies beyond the ink: below
            // 0 ink escapes, above 3 the box is loose.
            for (const double slack : {ink.Left - std::floor(box.Left), ink.Top - std::floor(box.Top),
                                       std::ceil(box.Right) - ink.Right, std::ceil(box.Bottom) - ink.Bottom})
                EXPECT_TRUE(slack >= 0 && slack <= 3) << filter << ' ' << hinting << ' ' << slack;
            // In premultiplied pixels a colour never exceeds its alpha.
            EXPECT_TRUE(std::ranges::all_of(surface.pixels, [](TPixel p) { return std::max(p.R(), p.B()) <= p.A(); }));
        }
    }
}

TEST(TextPainting, TheGlowPassAndGreyscaleDrawPlainCoverage) {
    const auto plain = Drawn({}, L"Hi").pixels;
    EXPECT_NE(Drawn({.Hinting = QFH_LCD}, L"Hi").pixels, plain);
    // The glow pass ignores both LCD hinting and the shadow filter.
    EXPECT_EQ(Drawn({.Hinting = QFH_LCD}, L"Hi", QFL_GlowPass).pixels, plain);
    EXPECT_EQ(Drawn({.Filter = QFF_Greyscale, .Hinting = QFH_LCD}, L"Hi").pixels, plain);
    EXPECT_EQ(Drawn({.Filter = QFF_StrongShadow}, L"Hi", QFL_GlowPass).pixels, plain);
}

TEST(TextPainting, APrefixUnderlinesItsLetter) {
    const TRect plain = Drawn({}, L"HE").Ink();
    Surface marked = Drawn({}, L"H&E");
    // The line lies in row plain.Bottom + 1, so the ink ends one past it; under H that row stays
    // clear.
    EXPECT_EQ(marked.Ink().Bottom, plain.Bottom + 2);
    EXPECT_EQ(marked.At(plain.Left + 1, plain.Bottom + 1).A(), 0);
    EXPECT_EQ(marked.At(plain.Right - 2, plain.Bottom + 1).A(), 255);
}

TEST(TextPainting, AbsurdRequestsStayInsideTheArea) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(7);
    const auto number = [&] {
        constexpr double kOdd[] = {0, -1, 1e30, -1e30, 3e9, NAN, INFINITY, -INFINITY};
        // One draw in six, on average, is an odd value; the rest lie from -20 to 99.9.
        return random() % 6 == 0 ? kOdd[random() % std::size(kOdd)] : random() % 1200 / 10.0 - 20;
    };
    const auto factor = [&] { return static_cast<float>(number() / 30); };
    int drawn = 0;
    for (int round = 0; round < 400; ++round) {
        // fmod keeps the height under 60, so huge values do not ask for huge glyphs; infinity
        // turns into NaN.
        TestFont font({0, std::fmod(static_cast<float>(number()), 60.0f), factor(), factor(), factor(), factor(),
                       factor(), static_cast<TQFFilter>(random() % 12), static_cast<TQFHinting>(random() % 6)});
        font.request.XSpacing = factor();
        font.request.YSpacing = factor();
        font.request.MaxXSpacing = number();
        Surface surface;
        font.Run(L"&Wg\t \\\r\n\xD83D\xDE00\u4E2D- &\tx", {number(), number(), number(), number()},
                 random() & ~QFL_LayoutOnly, &surface);
        const TRect ink = surface.Ink();
        ASSERT_GT(font.lines, 0) << round;
        ASSERT_TRUE(ink.Left >= 0 && ink.Top >= 0 && ink.Right <= Surface::kWidth && ink.Bottom <= Surface::kHeight);
        drawn += !ink.Empty();
    }
    // Without this the test could pass with nothing drawn.
    EXPECT_GT(drawn, 100);
}

}  // namespace
}  // namespace zazodi::test
