#pragma once

#include "controls/slider/painters/scene.h"

// What the three families of handles share. Everything is in control coordinates.
namespace zazodi {

inline constexpr TColor kHandleShadowColor = clBlack.WithAlpha(0x48);

// A gradient of the handle's colour, by the offsets to red, green and blue at its two ends.
struct THandleShade {
    float from;
    float to;
    float curve = 0;
};

class [[nodiscard]] ScopedBlendMode {
public:
    ScopedBlendMode(IAggEngine& engine, TAggBlendMode mode) : engine_(engine) { engine.SetBlendMode(mode); }
    ScopedBlendMode(const ScopedBlendMode&) = delete;
    ScopedBlendMode& operator=(const ScopedBlendMode&) = delete;
    ~ScopedBlendMode() { engine_.SetBlendMode(TAggBlendMode::Normal); }

private:
    IAggEngine& engine_;
};

// The scene with the handle's colour, and the strokes of the brush that more than one family uses.
struct THandleScene : TSliderScene {
    explicit THandleScene(const TSliderScene& scene);

    // How far a side of this length gives way at the present FX level.
    double Give(double length) const;

    // Offsets count for a mid grey; they grow and shrink with the handle's brightness.
    TColor Tinted(float offset) const;
    void UseShade(THandleShade shade) const;
    // These two shape the fill's gradient, whatever its colours.
    void GradientDown(double from_y, double to_y) const;
    void GradientAround(TPointF centre, double reach_x, double reach_y) const;
    // A rectangle with the fill's gradient running from the middle of its first row to that of its last.
    void GradientRectangle(const TRectF& rect) const;

    // The pointer's line, from `left` to `right`, and the groove twice as high that stands for it when carved.
    TRectF PointerLine(double left, double right) const;
    TRectF PointerGroove(double left, double right) const;
    // The top of the groove is nearly black, its bottom has this much.
    void PaintCarvedLine(double left, double right, unsigned bottom_alpha) const;
    // Darkens and lightens what is there, rather than blackening it.
    void PaintEmbossedLine(double left, double right, float top_offset) const;
    // A line in the accent colour, `inset` shorter at each end than the dark bed that it lies in.
    void PaintInlaidLine(double left, double right, double inset) const;
    // Where the upright line of a horizontal slider's pointer begins.
    double PointerColumn() const;

    TColor color;
    // 0 for black, 1 for the default grey, 1.8 for white.
    float brightness;
};

// Each draws the shadow, the body and the pointer, with the engine's outline off before and after.
void PaintClassicHandle(const THandleScene& scene);
void PaintKnobHandle(const THandleScene& scene);
void PaintBoxHandle(const THandleScene& scene);

}  // namespace zazodi
