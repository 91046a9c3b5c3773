#pragma once

#include "controls/value/wheel.h"

namespace zazodi {

// All but vwAutoRailColor are for the descendants' painters.
enum TVectorWheelOption {
    vwPointerOnCap,
    vwFillRuler,
    vwReflection,
    vwSnapRuler,
    vwSnapHandle,
    vwFillRail,
    vwAutoRailColor,  // the rail is a darker shade of the parent's background
    vwAutoGearOutColor,
    vwRaiseCap,
    vwAltRulerPan,
    vwPointerWithGearColor,
};
using TVectorWheelOptions = TFlags<TVectorWheelOption>;

struct TRulerTick {
    float Position = 0;  // from 0 to 1 along the travel
    float Size = 1;      // 1 for a minor tick, -1 for a major one

    bool IsMajor() const { return Size < 0; }
};

// A wheel with a ruler and rail colours. It draws nothing itself.
class TBaseVectorWheel : public TCustomWheel {
public:
    // The major divisions, and the minor ones within each. Setting either builds the ticks.
    int RulerBigSteps() const { return ruler_big_steps_; }
    int RulerSmallSteps() const { return ruler_small_steps_; }
    void SetRulerBigSteps(int value);
    void SetRulerSmallSteps(int value);
    const std::vector<TRulerTick>& RulerTicks() const { return ruler_ticks_; }
    void BuildRuler(int big_steps, int small_steps);
    // With wwRulerPauses the major ticks become the pause values, with wwRulerPauses_Small all of them.
    virtual void ApplyRulerPauses();

    TColor RailColor() const { return rail_color_; }
    TColor RailRingColor() const { return rail_ring_color_; }
    virtual void SetRailColor(TColor value);
    virtual void SetRailRingColor(TColor value);

    void SetPauseValues(std::vector<int> values) override;

    TVectorWheelOptions VectorOptions;

protected:
    virtual void UpdateLayout() {}
    void Resize() override;
    void CMParentColorChanged(TMessage& message) override;

private:
    void AddRulerPauses(bool with_minor_ticks);

    int ruler_big_steps_ = 8;
    int ruler_small_steps_ = 4;
    TColor rail_color_;
    TColor rail_ring_color_;
    std::vector<TRulerTick> ruler_ticks_;
};

}  // namespace zazodi
