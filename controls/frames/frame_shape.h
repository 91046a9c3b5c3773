#pragma once

#include "controls/frames/frame_params.h"

// The geometry of a vector frame. It depends only on Rect, Corners and Metrics.
namespace zazodi {

class TDIB;

// Corners that curve inwards move the shape's sides in, so that their tips stay within Rect.
void ComputeCornerRadii(const TBtnFrameParams& params, TRoundRectShape& shape);
// Replaces the path of the bitmap's engine.
void AddFrameShapePath(const TBtnFrameParams& params, TDIB& dib);
// Shrinks Rect to keep content clear of the corners.
void ApplyFrameContentInset(TBtnFrameParams& params);

enum class TFrameAxis { Horizontal = 0, Vertical = 1 };

// The straight part of the bottom edge, or of the right one.
void GetFrameEdgeSpan(const TBtnFrameParams& params, TFrameAxis axis, float& start, float& end);

// The bitmap only lends its engine; nothing is drawn.
bool PtInFrame(const TBtnFrameParams& params, TDIB& dib, int x, int y);

}  // namespace zazodi
