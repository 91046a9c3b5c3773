/*
 * Checks how a requested PPI is snapped to a supported scale, and how line widths and rounded
 * sizes follow from it.
 */
#include "controls/metrics/disp_metrics.h"

#include <gtest/gtest.h>

#include "base/scope_exit.h"

namespace zazodi {
namespace {

TDispMetrics MetricsOf(int ppi, int true_ppi = kBasePPI) {
    TDispMetrics metrics;
    metrics.SetPPI(ppi, true_ppi);
    return metrics;
}

TEST(DispMetrics, SnapsTheScaleAndDerivesTheLines) {
    // Steps are 24 up to 192 and 48 above, between 96 and 384. Ties go to the even multiple: 108 /
    // 24 = 4.5 gives 4, so 96, while 180 / 24 = 7.5 gives 8, so 192.
    const struct {
        int Asked, PPI;
        float Scale;
        int Line, ThinLine;
        float HalfLineScale;
        int IntScale;
    } cases[] = {{-5, 96, 1, 1, 1, 1, 1},          {108, 96, 1, 1, 1, 1, 1},     {110, 120, 1.25f, 1, 1, 1, 1},
                 {168, 168, 1.75f, 1, 1, 1, 1},    {180, 192, 2, 2, 1, 1, 2},    {216, 192, 2, 2, 1, 1, 2},
                 {240, 240, 2.5f, 2, 1, 1.25f, 2}, {264, 288, 3, 3, 1, 1.5f, 3}, {336, 336, 3.5f, 3, 1, 1.75f, 3},
                 {1000, 384, 4, 4, 2, 2, 4}};
    for (const auto& c : cases) {
        const TDispMetrics m = MetricsOf(c.Asked);
        EXPECT_EQ(std::tie(m.PPI, m.Scale, m.LineWidth, m.ThinLineWidth, m.HalfLineScale, m.IntScale),
                  std::tie(c.PPI, c.Scale, c.Line, c.ThinLine, c.HalfLineScale, c.IntScale))
            << c.Asked;
    }

    const ScopedValue half_scale_lines(PPIFlags, TPPIFlags{});
    EXPECT_EQ(MetricsOf(192).LineWidth, 1);
    EXPECT_EQ(MetricsOf(384).LineWidth, 2);
}

TEST(DispMetrics, SizesRoundDown) {
    // At scale 1.25, -1 becomes -1.25 and then -2, so rounding is not towards zero. The true scale
    // is neither snapped nor capped: 3 * 500 / 96 = 15.6 gives 15.
    const TDispMetrics m = MetricsOf(120, 500);
    EXPECT_EQ(m.ScaleRound(11), 13);
    EXPECT_EQ(m.ScaleRound(4), 5);
    EXPECT_EQ(m.ScaleRound(-1), -2);
    EXPECT_EQ(m.Unscale(5), 4);
    EXPECT_EQ(m.TrueScaleRound(3), 15);
    EXPECT_EQ(DragThreshold, 10);
}

}  // namespace
}  // namespace zazodi
