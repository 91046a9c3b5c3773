#include <algorithm>
#include <bit>
#include <new>
#include <utility>

#include "graphics/bitmap_unit.h"
#include "graphics/color_floats.h"
#include "graphics/dib.h"
#include "runtime/signal/ipp.h"

namespace zazodi {
namespace {

void RampBetween(TAggGradientEntry* entries, int count, TColor first, TColor last, float curve, TRampFlags flags) {
    const TColorFloats start = ColorToFloats128(first);
    MakeColorRamp(entries, count, start, SubFloats4(ColorToFloats128(last), start), curve, flags);
}

void RampShade(TAggGradientEntry* entries, int count, TColor color, float from, float to, float curve,
               TRampFlags flags) {
    MakeColorRamp(entries, count, AddToRGB(ColorToFloats128(color), from * kAggGradientUnit),
                  SetGrayDelta((to - from) * kAggGradientUnit), curve, flags);
}

}  // namespace

IAggEngine& TDIB::GetVectorEngine() {
    if (!engine_)
        CreateEngine();
    return *engine_;
}

void TDIB::CreateEngine() {
    engine_ = AggCreateInstance();
    if (!engine_)
        throw std::bad_alloc();

    // Curves need less care where pixels are much smaller than usual.
    const double fineness = QueryTruePPI ? QueryTruePPI() * 2.0 / 3 : 0;
    if (fineness > kBaseDPI)
        engine_->SetDensityFactor(2 * kBaseDPI / fineness);

    AttachEngine();
    ResetEngineTransform();
}

void TDIB::AttachEngine() {
    if (!engine_)
        return;
    engine_->Attach(bit_count_ == 32 ? RawBits() : nullptr, width_, height_, stride_);
    const TRect box = clip_.Moved(origin_);
    engine_->SetClipBox(box.Left, box.Top, box.Right, box.Bottom);
}

void TDIB::FreeVectorEngine() {
    if (engine_)
        std::exchange(engine_, nullptr)->Release();
}

void TDIB::ResetEngineTransform() {
    if (!engine_)
        return;
    engine_->ResetTransform();
    engine_->Translate(origin_.X, origin_.Y);
}

void TDIB::RotateEngineAround(float x, float y, float angle, float dx, float dy) {
    const TPointF pivot{double{x} + origin_.X, double{y} + origin_.Y};
    IAggEngine& engine = GetVectorEngine();
    engine.Translate(-pivot.X, -pivot.Y);
    engine.Rotate(angle);
    engine.Translate(pivot.X + dx, pivot.Y + dy);
}

void TDIB::SetGradientColors(TColor first, TColor last, float curve, TRampFlags flags, TAggTarget target) {
    RampBetween(GetVectorEngine().GradientColors(target), kAggGradientEntries, first, last, curve, flags);
}

void TDIB::SetGradientColors3(TColor first, TColor middle, TColor last, int split, float curve1, float curve2,
                              TRampFlags flags, TAggTarget target) {
    split = std::clamp(split, 0, kAggGradientEntries);
    TAggGradientEntry* const table = GetVectorEngine().GradientColors(target);
    RampBetween(table, split, first, middle, curve1, flags);
    RampBetween(table + split, kAggGradientEntries - split, middle, last, curve2, flags);
}

void TDIB::SetGradientShade(TColor color, float from, float to, float curve, TRampFlags flags, TAggTarget target) {
    RampShade(GetVectorEngine().GradientColors(target), kAggGradientEntries, color, from, to, curve, flags);
}

void TDIB::SetGradientShadeFrom(TColor color, float from, float to, int start, float curve, TAggTarget target) {
    start = std::clamp(start, 0, kAggGradientEntries - 1);
    TAggGradientEntry* const table = GetVectorEngine().GradientColors(target);
    RampShade(table + start, kAggGradientEntries - start, color, from, to, curve, TRampFlag::Exponential);
    ippsSet_64s(std::bit_cast<Ipp64s>(table[start]), reinterpret_cast<Ipp64s*>(table), start);
}

void TDIB::DrawRingShadow(double x, double y, double radius, double width) {
    IAggEngine& engine = GetVectorEngine();
    const auto add_circle = [&](double r, TAggWinding winding) { engine.AddEllipse(x, y, r, r, winding); };

    engine.ResetPath();
    add_circle(radius + width, TAggWinding::Clockwise);
    add_circle(radius - kSeamOverlap, TAggWinding::CounterClockwise);
    engine.DrawPath(TAggDrawMode::FillWithLinePaint);

    engine.ResetPath();
    add_circle(radius, TAggWinding::Clockwise);
    engine.DrawPath(TAggDrawMode::Fill);
}

}  // namespace zazodi
