/*
 * Keeps a wheel's ruler ticks, pause values and rail colours in step. A change of the step counts
 * rebuilds the ticks, which may then be turned into pause values. New pause values and a new size
 * both end in UpdateLayout, where descendants can rework their geometry; colours only repaint.
 */
#include "controls/value/vector_wheel.h"

#include "controls/core/control_tools.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

constexpr float kMinorTick = 1;
constexpr float kMajorTick = -1;

// In 256ths of the background's luma.
constexpr int kAutoRailShade = -8;

}  // namespace

void TBaseVectorWheel::SetRulerBigSteps(int value) {
    ruler_big_steps_ = value;
    BuildRuler(ruler_big_steps_, ruler_small_steps_);
}

void TBaseVectorWheel::SetRulerSmallSteps(int value) {
    ruler_small_steps_ = value;
    BuildRuler(ruler_big_steps_, ruler_small_steps_);
}

void TBaseVectorWheel::BuildRuler(int big_steps, int small_steps) {
    ruler_ticks_.clear();
    if (big_steps >= 1 || small_steps >= 1) {
        // With 2 big and 4 small steps there are 8 steps and 9 ticks, major at 0, 4 and 8. A count
        // below 1 is taken as 1; without big steps no tick is major.
        const std::int64_t per_major = std::max(1, small_steps);
        const std::int64_t steps = per_major * std::max(1, big_steps);
        for (std::int64_t i = 0; i <= steps; ++i) {
            const bool major = big_steps >= 1 && i % per_major == 0;
            const double position = static_cast<double>(i) / static_cast<double>(steps);
            ruler_ticks_.push_back({static_cast<float>(position), major ? kMajorTick : kMinorTick});
        }
    }
    ApplyRulerPauses();
}

void TBaseVectorWheel::ApplyRulerPauses() {
    if (Options().HasAny({wwRulerPauses, wwRulerPauses_Small}))
        AddRulerPauses(Options().Has(wwRulerPauses_Small));
    Invalidate();
}

void TBaseVectorWheel::AddRulerPauses(bool with_minor_ticks) {
    const auto length = static_cast<double>(EffectiveMax() - Min());
    std::vector<int> pauses;
    for (TRulerTick& tick : ruler_ticks_) {
        if (!tick.IsMajor() && !with_minor_ticks)
            continue;
        const std::int64_t offset = Round64(tick.Position * length);
        // Puts the tick exactly where its rounded value lies: over a length of 100, a tick at 1/3
        // stands for 33 and moves to 0.33.
        tick.Position = static_cast<float>(static_cast<double>(offset) * InvPosRange());
        const std::int64_t value = Min() + offset;
        // The ends stop a plain wheel anyway. An endless one passes through Min, so a pause there
        // has a use.
        if ((value > Min() || Options().Has(wwEndless)) && value < Max())
            pauses.push_back(static_cast<int>(value));
    }
    SetPauseValues(std::move(pauses));
}

void TBaseVectorWheel::SetRailColor(TColor value) {
    rail_color_ = value;
    Invalidate();
}

void TBaseVectorWheel::SetRailRingColor(TColor value) {
    rail_ring_color_ = value;
    Invalidate();
}

void TBaseVectorWheel::SetPauseValues(std::vector<int> values) {
    TCustomWheel::SetPauseValues(std::move(values));
    UpdateLayout();
}

void TBaseVectorWheel::Resize() {
    const TKeepAlive keep(this);
    TCustomWheel::Resize();
    if (!Destroying())
        UpdateLayout();
}

void TBaseVectorWheel::CMParentColorChanged(TMessage& message) {
    TCustomWheel::CMParentColorChanged(message);
    // Replaces whatever rail colour was set before, through the virtual setter so that descendants
    // notice.
    if (VectorOptions.Has(vwAutoRailColor))
        SetRailColor(ShadeByLuma(GetParentBackColor(this), kAutoRailShade));
}

}  // namespace zazodi
