#pragma once

#include <array>
#include <cstdint>

#include "graphics/shapes/shape_types.h"

namespace zazodi {

enum TBtnFrameStyle : std::uint8_t {
    FS_Bitmap,
    FS_Transparent,

    // Whole pixels, by PaintOldFrame.
    FS_Tesk3D,
    FS_Tesk3D2,
    FS_TeskFlat,
    FS_TeskFlat2,
    FS_TeskGradient,
    FS_Raised,
    FS_Engraved,
    FS_Plain,
    FS_FlatBorder,
    FS_Glass,
    FS_Glass2,
    FS_TeskFlatOld,

    // Laid out like the vector styles, but without a frame.
    FS_VectorTransparent,

    // By PaintVectorFrame.
    FS_Sober,
    FS_SoberCombo,
    FS_SoberDarkBottom,
    FS_SoberFlat,
    FS_SoberLight,
    FS_SoberLightFill,
    FS_SoberGlass,
    FS_SoberPlain,
    FS_Pad,
    FS_TitleBar,
    FS_DigiWheel,
    FS_SoberSunken,
    FS_SoberOutline,
    FS_SoberOutlineColor,
    FS_SoberOutlineTransparent,
    FS_SoberOutlineSwitch,
    FS_SoberOutlineFill,
    FS_SoberPlainFadeIn,
    FS_Channel,
    FS_PanelTab,
    FS_DistinctArrow,
    FS_ColorBtn,
    FS_Pad2Color,
};

constexpr bool IsVectorStyle(TBtnFrameStyle style) {
    return style >= FS_VectorTransparent;
}

// These draw a line and no body, and take Color2 as a colour of their own rather than as the background.
constexpr bool IsOutlineStyle(TBtnFrameStyle style) {
    return style >= FS_SoberOutline && style <= FS_SoberOutlineFill;
}

// An _H style shapes the left or right end of a frame, a _V style its top or bottom.
enum TBtnCornerStyle : std::uint8_t {
    BC_Square,
    BC_Rounded_Light,
    BC_Rounded_Medium,
    BC_Rounded_Full,
    BC_Rounded_Full_MoreRoom,
    BC_Rounded_Full_H,
    BC_Rounded_Full_V,
    BC_Rounded_Rel_Light,
    BC_Balloon_Light,
    BC_Balloon_Medium,
    BC_Balloon_Full,
    BC_CRT,
    BC_Pad_Soft,
    BC_Pad_Light,
    BC_Pad_Medium,
    BC_Pad_Full,
    BC_Pad_Cut,
    BC_Bulge_H,
    BC_Bulge_V,
    BC_Drop_H,
    BC_Drop_V,
    BC_Bean,
    BC_Bean_H,
    BC_Bean_V,
    BC_Bean_Alt_H,
    BC_Cushion_Light_H,
    BC_Cushion_Medium_H,
    BC_Drop_In_H,
    BC_Arrow_In_H,
    BC_Arrow_In_V,
    BC_Arrow_Out_H,
    BC_Arrow_Out_V,
    BC_Skew_H,
    BC_Skew_V,
    BC_AltSkew_H,
    BC_AltSkew_V,
    BC_SharpSkew_H,
    BC_SharpSkew_V,
};

// Indexed by TShapeCorner: clockwise from the top left.
using TBtnCorners = std::array<TBtnCornerStyle, 4>;

constexpr TBtnCorners UniformCorners(TBtnCornerStyle style) {
    return {style, style, style, style};
}

// With these corners PaintVectorFrame draws the path that the caller has put on the engine.
inline constexpr TBtnCorners kCallerPathCorners = UniformCorners(TBtnCornerStyle{255});

constexpr void SetAllCornerStyles(TBtnCorners& corners, TBtnCornerStyle style) {
    corners.fill(style);
}

constexpr void SetCornerStyle(TBtnCorners& corners, TShapeCorner index, TBtnCornerStyle style) {
    corners[index] = style;
}

constexpr void ClearCornerStyles(TBtnCorners& corners) {
    SetAllCornerStyles(corners, BC_Square);
}

// Where a button's caption lies in its frame; the last four place it beside the glyph.
enum TTextAlign : std::uint8_t {
    ttaTopLeft,
    ttaTop,
    ttaTopRight,
    ttaRight,
    ttaBottomRight,
    ttaBottom,
    ttaBottomLeft,
    ttaLeft,
    ttaCenter,
    ttaBitmapLeft,
    ttaBitmapRight,
    ttaBitmapTop,
    ttaBitmapBottom,
};

}  // namespace zazodi
