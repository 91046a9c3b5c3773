/*
 * Checks MakeColorRamp against values worked out by hand or by a closed formula. RampOf runs it
 * and hands back the first channel only, while the last test looks at all four.
 */
#include "graphics/rows/color_ramp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zazodi {
namespace {

std::vector<int> RampOf(int count, float start, float delta, float curve, TRampFlags flags = {}) {
    std::vector<TAggGradientEntry> entries(count);
    MakeColorRamp(entries.data(), count, {start}, {delta}, curve, flags);
    std::vector<int> values;
    for (const TAggGradientEntry& entry : entries)
        values.push_back(entry.Channels[0]);
    return values;
}

TEST(ColorRamp, AStraightOneHitsEveryByteValue) {
    const std::vector<int> ramp = RampOf(256, 0, 255 * 128, 0);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(ramp[i], i * 128);
}

TEST(ColorRamp, CubicCurvesAndTheBump) {
    // The middle entries fit t + curve * (t^3 - t) at t = 0.5: a curve of 0.5 gives 0.3125, and
    // 16000 times that is 5000. The bump fits (t * (t - 2))^2 = 0.5625, which makes 9000.
    EXPECT_EQ(RampOf(3, 0, 16000, 0.5f), (std::vector{0, 5000, 16000}));
    EXPECT_EQ(RampOf(3, 0, 16000, -0.5f), (std::vector{0, 11000, 16000}));
    EXPECT_EQ(RampOf(3, 0, 16000, 0, TRampFlag::Bump), (std::vector{0, 9000, 16000}));
}

TEST(ColorRamp, ExponentialCurvesRunFromStartToEndAtAnyLength) {
    for (const int count : {2, 64, 256, 700}) {
        for (const float curve : {-1.0f, 0.5f}) {
            const std::vector<int> ramp = RampOf(count, 100, 10000, curve, TRampFlag::Exponential);
            for (int i = 0; i < count; ++i)
                ASSERT_NEAR(ramp[i], 100 + 10000 * std::expm1(4.0 * curve * i / (count - 1)) / std::expm1(4.0 * curve),
                            1);
            EXPECT_EQ(ramp.back(), 10100);
        }
    }
}

TEST(ColorRamp, DegenerateOnesStayBetweenTheirColours) {
    EXPECT_EQ(RampOf(1, 100, 50, 0), std::vector{150});
    EXPECT_EQ(RampOf(1, 100, 50, 1, TRampFlag::Exponential), std::vector{150});
    // The exponential formula would be 0 / 0 for a curve of 0 and overflow for 1000, so a straight
    // ramp is expected for both.
    for (const float curve : {0.0f, 1e-12f, 1000.0f})
        EXPECT_EQ(RampOf(3, 100, 50, curve, TRampFlag::Exponential), (std::vector{100, 125, 150}));
}

TEST(ColorRamp, EachChannelIsRoundedToEvenAndSaturated) {
    TAggGradientEntry entries[2];
    // Halves go to the even neighbour: 0.5 to 0 and 1.5 to 2, then at the end 2.5 to 2 and 3.5 to
    // 4.
    MakeColorRamp(entries, 2, {0.5f, 1.5f, 0, 0}, {2, 2, 1e12f, -40000}, 0, {});
    EXPECT_EQ(std::vector<int>(entries[0].Channels, entries[0].Channels + 4), (std::vector{0, 2, 0, 0}));
    EXPECT_EQ(std::vector<int>(entries[1].Channels, entries[1].Channels + 4), (std::vector{2, 4, 32767, -32768}));
}

}  // namespace
}  // namespace zazodi
