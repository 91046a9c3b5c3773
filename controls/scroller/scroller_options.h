#pragma once

#include "base/flags.h"

namespace zazodi {

enum TNumBarOption {
    nbInteger,
    nbCanSelect,  // the value is a span: Position and SelLength
    nbEndless,    // past one end lies the other
    nbPages,      // the track is a row of pages, each PageSize long
    nbSnapToPage,
    nbElastic,      // the value springs back into MoveMin..MoveMax
    nbAutoElastic,  // SetRange adds an elastic zone at both ends
    nbHideArrows,
    nbArrowsOnly,
    nbShowNumber,  // on the knob
    nbNoGrip,
    nbNotPressed,     // a dragged knob does not look pressed
    nbSlideKnob,      // a press on the knob does not centre it on the pointer
    nbSlideKnobOnly,  // nor does one on the track
    nbUpdateOnChange,
    nbSnapKnobWidth,  // to the period of the ssDefault track's pattern
    nb1To1KnobWidth,  // the knob travels one pixel per unit
    nbPaint_Arrows,   // these three go to OnPaintKnob
    nbPaint_Handle,
    nbPaint_Background,
    nbIncrementalScroll,  // a press on the track presses the arrow on its side; Shift inverts this option
    nbReversed,           // arrows and knob move the value the other way, the knob by one unit per pixel
};
using TNumBarOptions = TFlags<TNumBarOption>;

enum TQuickScrollerStyle {
    ssDefault,
    ssSimple,
    ssSimpleOpaque,
    ssSimpleTransparent,
    ssSober,
    ssSoberOpaque,
    ssArrowEnds,
    ssRoundedEnds,
};

// Through any other style, what lies below the scroller shows.
constexpr bool IsOpaqueScrollerStyle(TQuickScrollerStyle style) {
    return style == ssDefault || style == ssSimpleOpaque || style == ssSoberOpaque;
}

enum TScrollerMoveFlag {
    smSmooth,
    smSample,  // counts towards the speed of a fling
    smKeepInertia,
    smRelease,           // ReleaseDrag follows
    smClampToMoveRange,  // shortens the span to its part within MoveMin..MoveMax
};
using TScrollerMoveFlags = TFlags<TScrollerMoveFlag>;

// The index that OnPaintKnob gets. For an arrow it is 2 * Orientation, plus 1 for the second one.
inline constexpr int kScrollerKnobIndex = -2;
inline constexpr int kScrollerBackgroundIndex = -1;

}  // namespace zazodi
