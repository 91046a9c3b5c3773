/*
 * Turns the style of each corner into two radii, a kind of path and a factor, and gathers them in
 * one shape that serves drawing, hit testing and the span of an edge alike. The room for content
 * comes from a separate table that has to be kept in step with the radii. Everything is measured
 * from the present Rect, so ApplyFrameContentInset, which shrinks it, belongs after the steps that
 * need the outer shape.
 */
#include "controls/frames/frame_shape.h"

#include <algorithm>

#include "graphics/dib.h"

namespace zazodi {
namespace {

// The depths of the pointed and slanted ends, as shares of half the frame's thickness or of all of it.
constexpr double kArrowInDepth = 0.37091717720031736;
constexpr double kArrowOutDepth = 0.824260393778483;
constexpr double kSkewSlope = 0.6590990320875273;
constexpr double kAltSkewSlope = 0.7121320427833697;

// Handles this short swell a quarter ellipse towards the corner's vertex.
constexpr float kBeanFactor = 0.15f;

// Members are initialised in the order of their declaration, so width and height must stay ahead
// of the halves, and half_side last. CornerOf also unpacks them by position.
struct FrameSize {
    explicit FrameSize(const TFrameRect& rect) : width(rect.Width()), height(rect.Height()) {}

    float width;
    float height;
    float half_width = width / 2;
    float half_height = height / 2;
    float half_side = std::min(half_width, half_height);
};

// The defaults describe a square corner. A style that gives only radii keeps the straight path and
// a factor of 1.
struct Corner {
    float radius_x = 0;
    float radius_y = 0;
    std::uint8_t path = kCornerStraight;
    float factor = 1;
};

Corner Elliptic(float radius_x, float radius_y, float factor = 1) {
    return {radius_x, radius_y, kCornerQuarterEllipse, factor};
}

Corner Circular(float radius, float factor = 1) {
    return Elliptic(radius, radius, factor);
}

// Two thirds of the half thickness, but at most half the length, so that two ends cannot overlap.
// A half thickness of 15 gives 10, or 8 where the half length is only 8.
float DropDepth(float half_length, float half_thickness) {
    return std::min(half_length, half_thickness * 2 / 3);
}

// Rounded so that the shape and the content inset work with the same whole depth: a half height of
// 12 gives 4.45, so 4.
float WholeDepth(double share, float half_thickness) {
    return static_cast<float>(Round(share * half_thickness));
}

float Slant(double slope, float thickness) {
    return static_cast<float>(slope * thickness);
}

Corner CornerOf(TBtnCornerStyle style, const FrameSize& size, const TDispMetrics& metrics) {
    const auto [width, height, half_width, half_height, half_side] = size;
    // Stops one scaled unit short of the middle, which leaves a straight piece between two pads on
    // the shorter side.
    const float pad = half_side - static_cast<float>(metrics.ScaleRound(1));
    const auto bulge = static_cast<float>(metrics.ScaleRound(4));
    const float bean = metrics.ScaleFloat(11);
    // clang-format off
    switch (style) {
    case BC_Square:                break;
    case BC_Rounded_Light:         return Circular(metrics.Scale / 3);
    case BC_Rounded_Medium:        return Circular(metrics.Scale * 3.5f);
    case BC_Rounded_Full:
    case BC_Rounded_Full_MoreRoom: return Circular(half_side);
    case BC_Rounded_Full_H:        return Circular(half_height);
    case BC_Rounded_Full_V:        return Circular(half_width);
    case BC_Rounded_Rel_Light:     return Circular(half_side / 16);
    case BC_Balloon_Light:         return Circular(half_side / 3, 0);
    case BC_Balloon_Medium:        return Circular(half_side * 2 / 3, 0);
    case BC_Balloon_Full:          return Elliptic(half_width, half_height, 0.5f);
    case BC_CRT:                   return Elliptic(half_width, half_height, 0);
    case BC_Pad_Soft:              return {pad, pad, kCornerSoftPad, 0.92f};
    case BC_Pad_Light:             return {pad, pad, kCornerPad, 0.92f};
    case BC_Pad_Medium:            return {pad, pad, kCornerPad, 0.84f};
    case BC_Pad_Full:              return {pad, pad, kCornerPad, 0.76f};
    case BC_Pad_Cut:               return {half_side * 0.4f, half_side * 0.4f, kCornerSoftPad, 1.0f / 3};
    case BC_Bulge_H:               return Elliptic(bulge, half_side, 2.0f / 3);
    case BC_Bulge_V:               return Elliptic(half_side, bulge, 2.0f / 3);
    case BC_Drop_H:                return Elliptic(DropDepth(half_width, half_height), half_height);
    case BC_Drop_V:                return Elliptic(half_width, DropDepth(half_height, half_width));
    case BC_Bean:                  return Elliptic(half_width, half_height, kBeanFactor);
    case BC_Bean_H:                return Elliptic(DropDepth(half_width, half_height), half_height, kBeanFactor);
    case BC_Bean_V:                return Elliptic(half_width, DropDepth(half_height, half_width), kBeanFactor);
    // Unlike the other beans, this one stops growing at the scaled limit, so on a large frame the
    // ends keep their size.
    case BC_Bean_Alt_H:            return Elliptic(std::min(half_side, bean), std::min(half_height, bean), kBeanFactor);
    case BC_Cushion_Light_H:       return Elliptic(std::min(half_width, half_height * 0.4f), half_height, 0);
    case BC_Cushion_Medium_H:      return Elliptic(std::min(half_width, half_height * 0.5f), half_height, 0.1f);
    // A negative radius marks a corner that curves inwards; MakeRoomForTip relies on the sign.
    case BC_Drop_In_H:             return Elliptic(-DropDepth(half_width, half_height), half_height);
    // At a half height of 12 the depth is 4 and the radius -3.85. The 0.15 keeps the tip just
    // short of the 4 that the content inset allows for it.
    case BC_Arrow_In_H:  return {0.15f - WholeDepth(kArrowInDepth, half_height), half_height, kCornerArrowInH, 0.45f};
    case BC_Arrow_In_V:  return {half_width, 0.15f - WholeDepth(kArrowInDepth, half_width), kCornerArrowInV, 0.45f};
    case BC_Arrow_Out_H: return {WholeDepth(kArrowOutDepth, half_height), half_height, kCornerArrowOutH, 0.225f};
    case BC_Arrow_Out_V: return {half_width, WholeDepth(kArrowOutDepth, half_width), kCornerArrowOutV, 0.225f};
    case BC_Skew_H:      return {Slant(kSkewSlope, height), height, kCornerSkewH, 0.3f};
    case BC_Skew_V:      return {width, Slant(kSkewSlope, width), kCornerSkewV, 0.3f};
    case BC_AltSkew_H:   return {Slant(kAltSkewSlope, height), height, kCornerAltSkewH, 0.3f};
    case BC_AltSkew_V:   return {width, Slant(kAltSkewSlope, width), kCornerAltSkewV, 0.3f};
    case BC_SharpSkew_H: return {half_height, height};
    case BC_SharpSkew_V: return {width, half_width};
    }
    // clang-format on
    return {};
}

// The tip of a corner that curves inwards sticks out of the shape's rectangle by its negative radius.
void MakeRoomForTip(TRoundRectShape& shape, const TFrameRect& rect, TShapeCorner corner, TBtnCornerStyle style) {
    if (style == BC_Drop_In_H || style == BC_Arrow_In_H) {
        // Subtracting the negative radius moves the side in: from 0 with a radius of -3.85 it goes
        // to 3.85. The max and min start from the rectangle for each corner, so two corners on one
        // side don't add up, and the deeper one wins.
        if (corner == scTopLeft || corner == scBottomLeft)
            shape.Left = std::max(shape.Left, rect.Left - shape.RadiusX[corner]);
        else
            shape.Right = std::min(shape.Right, rect.Right + shape.RadiusX[corner]);
    } else if (style == BC_Arrow_In_V) {
        if (corner == scTopLeft || corner == scTopRight)
            shape.Top = std::max(shape.Top, rect.Top - shape.RadiusY[corner]);
        else
            shape.Bottom = std::min(shape.Bottom, rect.Bottom + shape.RadiusY[corner]);
    }
}

struct Inset {
    float x = 0;
    float y = 0;
};

// Gives the room one corner wants on its own. An _H style asks for it only along x and a _V style
// only along y; styles not listed let content reach the frame's edge. A full rounding at 60 by 40
// has a half side of 20 and so asks for 5 each way.
Inset ContentInsetOf(TBtnCornerStyle style, const FrameSize& size) {
    const float drop = size.half_side * 2 / 3;
    // clang-format off
    switch (style) {
    case BC_Rounded_Full:          return {size.half_side / 4, size.half_side / 4};
    case BC_Rounded_Full_MoreRoom: return {size.half_side / 10, size.half_side / 10};
    case BC_Rounded_Full_H:
    case BC_Arrow_Out_H:           return {.x = size.half_height / 4};
    case BC_Rounded_Full_V:
    case BC_Arrow_Out_V:           return {.y = size.half_width / 3};
    case BC_Drop_H:                return {.x = drop / 4};
    case BC_Drop_V:                return {.y = drop / 4};
    case BC_Drop_In_H:             return {.x = drop};
    case BC_Arrow_In_H:            return {.x = WholeDepth(kArrowInDepth, size.half_height)};
    case BC_Arrow_In_V:            return {.y = WholeDepth(kArrowInDepth, size.half_width)};
    case BC_Skew_H:
    case BC_AltSkew_H:
    case BC_SharpSkew_H:           return {.x = size.height * 0.3f};
    case BC_Skew_V:
    case BC_AltSkew_V:
    case BC_SharpSkew_V:           return {.y = size.width * 0.3f};
    default:                       return {};
    }
    // clang-format on
}

// How much of a corner's radius is lost to the straight edge; a bean runs nearly straight up to its vertex.
float CurvedShare(TBtnCornerStyle style) {
    // Relies on the bean styles standing next to each other in the enum; a style put between them
    // would be taken for a bean.
    if (style >= BC_Bean && style <= BC_Bean_Alt_H)
        return 0;
    // The outward arrow gives some of its depth back: at a half height of 20 the radius is 16, of
    // which 13.6 is lost.
    return style == BC_Arrow_Out_H ? 0.85f : 1;
}

}  // namespace

void ComputeCornerRadii(const TBtnFrameParams& params, TRoundRectShape& shape) {
    const TFrameRect& rect = params.Rect;
    // Sets the sides before the loop, as MakeRoomForTip moves them corner by corner. The sizes
    // still come from the unmoved rectangle, so the radii don't depend on the order of the
    // corners.
    shape = {rect.Left, rect.Top, rect.Right, rect.Bottom};
    for (const TShapeCorner index : {scTopLeft, scTopRight, scBottomRight, scBottomLeft}) {
        const Corner corner = CornerOf(params.Corners[index], FrameSize(rect), *params.Metrics);
        shape.RadiusX[index] = corner.radius_x;
        shape.RadiusY[index] = corner.radius_y;
        shape.Style[index] = corner.path;
        shape.Factor[index] = corner.factor;
        // Needs the radii of this corner, so it comes after they are stored.
        MakeRoomForTip(shape, rect, index, params.Corners[index]);
    }
}

void AddFrameShapePath(const TBtnFrameParams& params, TDIB& dib) {
    TRoundRectShape shape;
    ComputeCornerRadii(params, shape);
    dib.AddRoundRectPath(shape);
}

void ApplyFrameContentInset(TBtnFrameParams& params) {
    TFrameRect& rect = params.Rect;
    // A copy of the size from before the change. Without it, moving the left side would alter the
    // insets worked out for the other sides.
    const FrameSize size(rect);
    const auto inset = [&](TShapeCorner corner) { return ContentInsetOf(params.Corners[corner], size); };
    // The hair makes a side that lies half way between two pixels round inwards.
    const auto room = [](float a, float b) { return std::max(a, b) + static_cast<float>(kTiny); };
    // Each side yields to the more demanding of its two corners, which keeps the content a
    // rectangle.
    rect.Left += room(inset(scTopLeft).x, inset(scBottomLeft).x);
    rect.Right -= room(inset(scTopRight).x, inset(scBottomRight).x);
    rect.Top += room(inset(scTopLeft).y, inset(scTopRight).y);
    rect.Bottom -= room(inset(scBottomRight).y, inset(scBottomLeft).y);
}

// Takes the shape's side and goes in by the curved part of the corner at each end. A width of 100
// with radii of 20 gives 20 to 80. Where a corner curves inwards the negative radius cancels the
// shift of the side: 3.85 - 3.85 is back at 0, the edge of Rect.
void GetFrameEdgeSpan(const TBtnFrameParams& params, TFrameAxis axis, float& start, float& end) {
    TRoundRectShape shape;
    ComputeCornerRadii(params, shape);
    const bool vertical = axis == TFrameAxis::Vertical;
    const auto curved = [&](TShapeCorner corner) {
        return (vertical ? shape.RadiusY : shape.RadiusX)[corner] * CurvedShare(params.Corners[corner]);
    };
    start = vertical ? shape.Top + curved(scTopRight) : shape.Left + curved(scBottomLeft);
    end = (vertical ? shape.Bottom : shape.Right) - curved(scBottomRight);
}

// Builds the path anew for each test, so a path the caller still had on this engine is lost.
bool PtInFrame(const TBtnFrameParams& params, TDIB& dib, int x, int y) {
    AddFrameShapePath(params, dib);
    return dib.GetVectorEngine().PathContains(x, y, 0) != 0;
}

}  // namespace zazodi
