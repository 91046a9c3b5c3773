/*
 * Checks Round on values raised by kJustBelowHalf: 2.5 comes to just under 3, while 1 lands on the
 * tie 1.5 and goes to the even 2.
 */
#include "base/numeric.h"

#include <gtest/gtest.h>

namespace zazodi {
namespace {

TEST(Numeric, JustBelowAHalfTakesFractionsUpAndWholeNumbersByHalvesToEven) {
    const struct {
        double x;
        int rounded;
    } kCases[] = {{0, 0}, {1e-9, 1}, {0.25, 1}, {0.5, 1}, {1.75, 2}, {7.000001, 8},
                  {1, 2}, {2, 2},    {3, 4},    {4, 4},   {2.5, 3}};
    for (const auto& c : kCases)
        EXPECT_EQ(Round(c.x + kJustBelowHalf), c.rounded) << c.x;
}

}  // namespace
}  // namespace zazodi
