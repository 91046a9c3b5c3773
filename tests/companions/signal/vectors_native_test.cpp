/*
 * Checks the elementwise vector kernels against plain scalar formulas. A table of float cases and
 * the ExpectElements helper run kernels over many lengths and start offsets, and compare the
 * elements in front of the start as well, so a stray write there is noticed. Separate tests fix
 * the results for infinities and NaN, for rounding and saturation, and for overlapping moves.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "companions/signal/kernels/kernels.h"
#include "tests/support/random_image.h"

namespace zazodi::kernels {
namespace {

using test::Dice;

using Floats = std::vector<float>;
// Lies within the default input range of -100 to 100, so the threshold cases meet values on both
// sides of it.
constexpr float kValue = 1.75f;

Floats RandomFloats(Dice& dice, int count, double low, double high) {
    Floats values(count);
    for (float& value : values)
        value = static_cast<float>(dice.Real(low, high));
    return values;
}

// One kernel call with the scalar formula it must follow. Since `data` starts as a copy of x,
// in-place kernels are described through x and the others through y.
struct FloatCase {
    const char* name;
    // `data` comes in holding x.
    IppStatus (*run)(const float* x, const float* y, float* data, int length);
    float (*formula)(float x, float y);
    double low = -100;
    double high = 100;
    // Scaled by the size of the expected value, so zero demands equality. At 1 / 2^11 an expected
    // 1000 may be off by about 0.49.
    double relative_error = 0;
};

// Both expressions become lambdas without captures, which convert to the function pointers in
// FloatCase. The call may use x, y, data and n, the formula only the floats x and y. The remaining
// arguments set low, high and relative_error in that order, and the defaults apply when they are
// left out.
#define FLOAT_CASE(call, formula, ...)                                                                   \
    FloatCase {                                                                                          \
#call, []([[maybe_unused]] const float* x, [[maybe_unused]] const float* y, float* data,         \
                  int n) { return call; }, []([[maybe_unused]] float x,                                  \
                                              [[maybe_unused]] float y) { return formula; }, __VA_ARGS__ \
    }

TEST(FloatVectors, FollowTheirFormulasAtEveryLengthAndAlignment) {
    constexpr double k11Bits = 1.0 / (1 << 11);
    const FloatCase cases[] = {
        FLOAT_CASE(ippsCopy_32f(y, data, n), y),
        FLOAT_CASE(ippsAddC_32f(y, kValue, data, n), y + kValue),
        FLOAT_CASE(ippsAddC_32f_I(kValue, data, n), x + kValue),
        FLOAT_CASE(ippsSub_32f_I(y, data, n), x - y),
        FLOAT_CASE(ippsSubCRev_32f(y, kValue, data, n), kValue - y),
        FLOAT_CASE(ippsSubCRev_32f_I(kValue, data, n), kValue - x),
        FLOAT_CASE(ippsMul_32f(y, x, data, n), x * y),
        FLOAT_CASE(ippsMul_32f_I(y, data, n), x * y),
        FLOAT_CASE(ippsMulC_32f(y, kValue, data, n), y * kValue),
        FLOAT_CASE(ippsMulC_32f_I(kValue, data, n), x * kValue),
        FLOAT_CASE(ippsSqr_32f(y, data, n), y * y),
        FLOAT_CASE(ippsSqr_32f_I(data, n), x * x),
        FLOAT_CASE(ippsThreshold_GT_32f(y, data, n, kValue), std::min(y, kValue)),
        FLOAT_CASE(ippsThreshold_GT_32f_I(data, n, kValue), std::min(x, kValue)),
        FLOAT_CASE(ippsThreshold_LT_32f_I(data, n, kValue), std::max(x, kValue)),
        FLOAT_CASE(ippsSqrt_32f_A11(y, data, n), std::sqrt(y), 0, 1e6, k11Bits),
        FLOAT_CASE(ippsSqrt_32f_A21(y, data, n), std::sqrt(y), 0, 1e6, 1.0 / (1 << 21)),
        FLOAT_CASE(ippsAtan_32f_A11(y, data, n), std::atan(y), -2, 2, k11Bits),
        FLOAT_CASE(ippsAtan_32f_A11(y, data, n), std::atan(y), -100, 100, k11Bits),
        FLOAT_CASE(ippsExp_32f_A11(y, data, n), std::exp(y), -80, 88, k11Bits),
    };
    Dice dice;
    for (const FloatCase& c : cases) {
        for (int length = 1; length <= 40; ++length) {
            // Shifts all the pointers by the same 0 to 3 floats, so kernels also start at
            // addresses that are not aligned for vector instructions.
            const int lead = dice.Int(0, 3);
            const Floats x = RandomFloats(dice, lead + length, c.low, c.high);
            const Floats y = RandomFloats(dice, lead + length, c.low, c.high);
            Floats data = x;
            ASSERT_EQ(c.run(&x[lead], &y[lead], &data[lead], length), ippStsNoErr) << c.name;
            for (int i = 0; i < lead + length; ++i) {
                // Elements before the lead were not passed to the kernel and must still hold x.
                const float expected = i < lead ? x[i] : c.formula(x[i], y[i]);
                ASSERT_NEAR(data[i], expected, std::abs(expected) * c.relative_error) << c.name << " of " << length;
            }
        }
        // Every kernel has to refuse a zero length and a null destination. The value 5 shows that
        // the refused calls wrote nothing.
        float one = 5;
        EXPECT_EQ(c.run(&one, &one, &one, 0), ippStsSizeErr) << c.name;
        EXPECT_EQ(c.run(&one, &one, nullptr, 1), ippStsNullPtrErr) << c.name;
        EXPECT_EQ(one, 5) << c.name;
    }
}

TEST(FloatVectors, CopeWithTheEndsOfTheRange) {
    // A float holds values up to about e^88.7, so 200 overflows to infinity in the exponential and
    // -200 underflows to 0.
    const float in[] = {INFINITY, -INFINITY, 0, 200, -200, NAN};
    float out[6];
    ippsAtan_32f_A11(in, out, 6);
    EXPECT_FLOAT_EQ(out[0], M_PI / 2);
    EXPECT_FLOAT_EQ(out[1], -M_PI / 2);
    EXPECT_EQ(out[2], 0);
    EXPECT_TRUE(std::isnan(out[5]));
    ippsExp_32f_A11(in, out, 6);
    // Stops before the last element because NaN does not compare equal to itself.
    EXPECT_EQ(Floats(out, out + 5), (Floats{INFINITY, 0, 1, INFINITY, 0}));
    EXPECT_TRUE(std::isnan(out[5]));
}

TEST(FloatVectors, ConvertRoundsScalesAndSaturates) {
    // The scale divides by a power of two: -8 multiplies by 256, turning 0.5 into 128, and 1
    // halves, turning 2.5 into 1.25 and then 1. Values beyond the int range stick to its ends, and
    // NaN becomes 0.
    const auto convert = [](IppRoundMode mode, int scale) {
        const float in[] = {0.5f, 1.5f, 2.5f, -1.75f, 3e10f, -3e10f, NAN};
        std::vector<int> out(std::size(in));
        EXPECT_EQ(ippsConvert_32f32s_Sfs(in, out.data(), std::size(in), mode, scale), ippStsNoErr);
        return out;
    };
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2.
    EXPECT_EQ(convert(ippRndNear, 0), (std::vector{0, 2, 2, -2, INT_MAX, INT_MIN, 0}));
    EXPECT_EQ(convert(ippRndZero, 0), (std::vector{0, 1, 2, -1, INT_MAX, INT_MIN, 0}));
    EXPECT_EQ(convert(ippRndZero, -8), (std::vector{128, 384, 640, -448, INT_MAX, INT_MIN, 0}));
    EXPECT_EQ(convert(ippRndNear, 1), (std::vector{0, 1, 1, -1, INT_MAX, INT_MIN, 0}));
}

// Runs `kernel` on the end of a vector, at every length and alignment.
template <typename Element>
void ExpectElements(auto kernel, auto formula) {
    Dice dice;
    for (int length = 1; length <= 80; ++length) {
        for (int lead = 0; lead < 8; ++lead) {
            std::vector<Element> data(lead + length);
            for (Element& element : data)
                element = static_cast<Element>(dice.Int(-1000, 1000));
            std::vector<Element> expected = data;
            for (int i = 0; i < length; ++i)
                expected[lead + i] = formula(data[lead + i], i);
            ASSERT_EQ(kernel(&data[lead], length), ippStsNoErr);
            ASSERT_EQ(data, expected);
        }
    }
}

TEST(Vectors, FillsAndIntegerOperationsTouchExactlyTheirElements) {
    // All eight bytes differ, so swapped halves or a repeated part of the pattern would show.
    constexpr Ipp64s kWide = 0x0102030405060708;
    ExpectElements<Ipp8u>(ippsZero_8u, [](int, int) { return 0; });
    ExpectElements<Ipp32s>([](auto* p, int n) { return ippsSet_32s(0x01020304, p, n); },
                           [](int, int) { return 0x01020304; });
    ExpectElements<Ipp64s>([](auto* p, int n) { return ippsSet_64s(kWide, p, n); }, [](Ipp64s, int) { return kWide; });
    ExpectElements<Ipp32u>([](auto* p, int n) { return ippsOrC_32u_I(0xFF000010, p, n); },
                           [](Ipp32u x, int) { return x | 0xFF000010; });
    ExpectElements<Ipp32s>([](auto* p, int n) { return ippsThreshold_GT_32s_I(p, n, 256); },
                           [](int x, int) { return std::min(x, 256); });
    // Equality is exact and the formula multiplies by the index, so a kernel that kept adding 0.1
    // would fail once its rounding errors built up.
    ExpectElements<float>([](auto* p, int n) { return ippsVectorSlope_32f(p, n, -3.5f, 0.1f); },
                          [](float, int i) { return -3.5f + 0.1f * i; });
}

TEST(Vectors, MovesMayOverlap) {
    std::vector<Ipp8u> bytes{1, 2, 3, 4, 5};
    // The target starts one byte after the source. Copying forwards byte by byte would spread the
    // first 1 over the whole vector.
    ippsMove_8u(&bytes[0], &bytes[1], 4);
    EXPECT_EQ(bytes, (std::vector<Ipp8u>{1, 1, 2, 3, 4}));
    std::vector<Ipp32s> numbers{1000, 2000, 3000, 4000};
    // The opposite overlap: here copying backwards would spread the last 4000.
    ippsCopy_32s(&numbers[1], &numbers[0], 3);
    EXPECT_EQ(numbers, (std::vector{2000, 3000, 4000, 4000}));
}

}  // namespace
}  // namespace zazodi::kernels
