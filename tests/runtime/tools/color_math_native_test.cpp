#include "runtime/tools/color_math.h"

#include <gtest/gtest.h>

namespace zazodi {
namespace {

TEST(ColorMath, ChannelArithmeticSaturatesAndKnowsWhichBytesItTouches) {
    const TColor c{0x80102030};
    EXPECT_EQ(ColorAdd(c, -0x40).Value, 0x80000000u);
    EXPECT_EQ(ColorAdd(c, -0x18).Value, 0x80000818u);
    EXPECT_EQ(ColorAdd(c, 300).Value, 0x80FFFFFFu);
    EXPECT_EQ(ColorAdd(TPixel{0x80102030}, 1).Value, 0x80112131u);
    EXPECT_EQ(ColorScaleRGB(c, 129).Value, 0x80081018u);
    EXPECT_EQ(ColorScale(c, 129).Value, 0x40081018u);
    EXPECT_EQ(ColorScale(c, 6 * 256).Value, 0xFF60C0FFu);
    EXPECT_EQ(ColorScaleToWords(c, 6 * 256), 0x0300'0060'00C0'0120u);
    EXPECT_EQ(ColorMulToWords(c, 0x201), 0x0080'2010'4020'6030u);
}

TEST(ColorMath, BlendRoundsDownAndKeepsTheSecondTopByte) {
    const TColor a{0x11FF0A09};
    const TColor b{0x2200090A};
    EXPECT_EQ(BlendColors(a, b, 0), b);
    EXPECT_EQ(BlendColors(a, b, 128).Value, 0x227F0909u);
    EXPECT_EQ(BlendColors(a, b, 256).Value, 0x22FF0A09u);
}

TEST(ColorMath, ShadesFollowTheLuma) {
    EXPECT_EQ(GetLuma(TColor{0x0000FF}), 76);
    EXPECT_EQ(GetLuma(TColor{0xFF0000}), 29);
    EXPECT_EQ(GetLuma(clWhite), 255);

    const TColor grey{0x01808080};  // half of full luma
    TColorShades shades;
    EXPECT_EQ(InitColorShades(shades, grey, 21), 10.5f);
    EXPECT_EQ(shades.Dark.Value, 0x01767676u);  // 10.5 goes to the even 10
    EXPECT_EQ(shades.Light.Value, 0x018A8A8Au);
    EXPECT_EQ(ShadeColor(shades, -3).Value, 0x01606060u);  // -31.5 goes to -32

    TColor dark, light;
    EXPECT_EQ(MakeShadePair(grey, dark, light, 86, 60).Value, 0x019E9E9Eu);
    EXPECT_EQ(dark.Value, 0x01555555u);
    EXPECT_EQ(ShadeByLuma(grey, -23).Value, 0x01757575u);  // -11.5 is truncated
}

TEST(ColorMath, TheSingleWeightLumaRoundsItsWeightsToSinglePrecision) {
    // Each weight rounded to single precision on its own, the sum in double.
    const struct {
        TColor Color;
        double Luma;
    } cases[] = {{TColor{0xFF47423A}, 0.25069531457847916},
                 {TColor{0x0000FF}, 0.2978320262627676},
                 {TColor{0xFF0000}, 0.11355468755937181},
                 {TColor{0x56C73F}, 0.5681796959252097},
                 {clWhite, 0.9960937574214768},
                 {clBlack, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SingleWeightLuma(c.Color), c.Luma) << std::hex << c.Color.Value;
}

TEST(ColorMath, DarkenForContrastObeysTheStricterLimit) {
    const TColor c{0xC8C8C8};
    EXPECT_EQ(DarkenForContrast(c, clWhite, 64, 0).Value, 0xFF969696u);
    EXPECT_EQ(DarkenForContrast(c, TColor{0x646464}, 64, 128).Value, 0xFF323232u);
    EXPECT_EQ(DarkenForContrast(c, clWhite, 0, 0), c.Opaque());
}

TEST(ColorMath, HueLightnessAndSaturation) {
    const struct {
        TColor Color;
        float H, L, S;
    } cases[] = {{TColor{0x0000FF}, 0, 0.5f, 1},
                 {TColor{0x00FF00}, 1 / 3.0f, 0.5f, 1},
                 {TColor{0x996633}, 7 / 12.0f, 0.4f, 0.5f},
                 {TColor{0xCC99FF}, 11 / 12.0f, 0.8f, 1},
                 {TColor{0x333333}, 0, 0.2f, 0}};
    for (const auto& c : cases) {
        float h, l, s;
        ColorToHLS(c.Color, h, l, s);
        EXPECT_NEAR(h, c.H, 1e-5);
        EXPECT_NEAR(l, c.L, 1e-5);
        EXPECT_NEAR(s, c.S, 1e-5);
        EXPECT_EQ(HLSToColor(c.H, c.L, c.S), c.Color);
    }
    for (std::uint32_t value = 0; value <= 0xFFFFFF; value += 1021) {
        float h, l, s;
        ColorToHLS(TColor{value}, h, l, s);
        ASSERT_EQ(HLSToColor(h, l, s).Value, value);
    }
}

}  // namespace
}  // namespace zazodi
