#pragma once

#include "base/geometry.h"

namespace zazodi {

class TVectorSlider;

// Sizes that are both odd or both even centre on the same pixel grid.
constexpr int WithParityOf(int size, int other) {
    return (size & ~1) | (other & 1);
}

// A stretch of one axis.
struct TSliderSpan {
    float Start = 0;
    float End = 0;

    constexpr float Length() const { return End - Start; }
    constexpr float Middle() const { return (Start + End) * 0.5f; }

    friend constexpr bool operator==(TSliderSpan, TSliderSpan) = default;
};

// Where the pieces of a slider lie: what painting, hit testing and invalidation all go by.
//
// Unless it says otherwise, everything is in the slider frame, where the slider stands upright whatever its
// orientation: X runs across, Y along the travel, and the maximum is at the top. A level is a place on the travel,
// from 0 at the minimum to 1 at the maximum.
struct TSliderLayout {
    bool Horizontal = false;
    TSize Frame;
    // Around the middle of the rail and the handle's line.
    TRectF HandleOffsets;
    // These two run across.
    TSliderSpan Rail;
    TSliderSpan RulerArea;
    // The rows that the handle's line can lie on.
    TSliderSpan TravelLimits;
    float PosZero = 0;
    // From the minimum to the maximum, hence negative.
    float Travel = 0;
    int ShadowLength = 0;
    // In control coordinates: the bounds, with room for the shadow and the pause marks.
    TRect Outside;

    float PosOfLevel(double level, bool snap = false) const;
    // Within 0..1; 0 for a slider without travel.
    double LevelOfPos(int pos) const;
    TRectF HandleRect(double level, bool snap) const;
    // The pixels of the handle and its shadow, in control coordinates.
    TRect HandleBounds(double level, bool snap) const;

    TPointF ToControl(TPointF point) const;
    TRectF ToControl(const TRectF& rect) const;
    // Turns a pixel column of a horizontal slider into its row in the frame, and back.
    int MirrorPixel(int pos) const { return Frame.Height - pos - 1; }
};

TSliderLayout MakeSliderLayout(const TVectorSlider& slider);

// The marks of pause values stand beside the ruler, `gap` pixels from its edge and `width` pixels across.
struct TPauseMarkSize {
    int width = 0;
    int gap = 0;
};

// For VSPS_HorseShoe, which begins within the ruler, it is the part that sticks out.
TPauseMarkSize PauseMarkSizeOf(const TVectorSlider& slider);

// The room that the slot of VSR_Carved leaves beyond the handle at each end; also its corner radius.
int CarvedSlotMargin(int frame_width);

}  // namespace zazodi
