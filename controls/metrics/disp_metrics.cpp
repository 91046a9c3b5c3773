#include "controls/metrics/disp_metrics.h"

#include <algorithm>

#include "base/numeric.h"

namespace zazodi {
namespace {

constexpr float kDragDistance = 2;
constexpr double kThinLineShare = 0.55;

// Forgives a value that falls short of a whole number by a rounding error.
int RoundDown(double x) {
    return Round(x - 0.4999999701976776);
}

float SnappedScale(int ppi) {
    const auto exact = static_cast<float>(std::clamp(ppi, kBasePPI, kHighestPPI) / double{kBasePPI});
    const float steps_per_unit = exact < 2 ? 4 : 2;
    return Round(exact * steps_per_unit) / steps_per_unit;
}

}  // namespace

void TDispMetrics::SetPPI(int ppi, int true_ppi) {
    Scale = SnappedScale(ppi);
    PPI = Round(Scale * kBasePPI);
    InvScale = 1 / Scale;
    IntScale = RoundDown(Scale);
    TruePPI = true_ppi;
    TrueScale = static_cast<float>(true_ppi / double{kBasePPI});
    SetLineScale(PPIFlags.Has(pfFullScaleLines) ? Scale : std::max(1.0f, Scale * 0.5f));
    DragThreshold = TrueScaleRound(kDragDistance);
}

void TDispMetrics::SetLineScale(float scale) {
    LineScale = scale;
    HalfLineScale = std::max(1.0f, scale * 0.5f);
    LineWidth = RoundDown(scale);
    ThinLineWidth = std::max(1, RoundDown(scale * kThinLineShare));
    LineWidthF = static_cast<float>(LineWidth);
    ThinLineWidthF = static_cast<float>(ThinLineWidth);
}

int TDispMetrics::ScaleRound(float x) const {
    return RoundDown(ScaleFloat(x));
}

int TDispMetrics::TrueScaleRound(float x) const {
    return RoundDown(TrueScaleFloat(x));
}

}  // namespace zazodi
