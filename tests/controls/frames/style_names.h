/*
 * Three tables turn the numeric value of a frame, corner or border style into a readable name.
 * Tests use the enumerator itself as the index, so a style inserted in an enumeration needs its
 * name at the same position here, or the later labels shift.
 */
#pragma once

#include <string_view>

// In enumeration order, to label pictures and failures.
namespace zazodi::test {

// clang-format off
inline constexpr std::string_view kFrameStyleNames[] = {
    "Bitmap", "Transparent", "Tesk3D", "Tesk3D2", "TeskFlat", "TeskFlat2", "TeskGradient", "Raised", "Engraved",
    "Plain", "FlatBorder", "Glass", "Glass2", "TeskFlatOld", "VectorTransparent", "Sober", "SoberCombo",
    "SoberDarkBottom", "SoberFlat", "SoberLight", "SoberLightFill", "SoberGlass", "SoberPlain", "Pad", "TitleBar",
    "DigiWheel", "SoberSunken", "SoberOutline", "SoberOutlineColor", "SoberOutlineTransparent", "SoberOutlineSwitch",
    "SoberOutlineFill", "SoberPlainFadeIn", "Channel", "PanelTab", "DistinctArrow", "ColorBtn", "Pad2Color"};

// The bound comes from the initialiser, so nothing here ties it to the enumeration.
// TinySizesStayInsideTheClip indexes up to BC_SharpSkew_V, and with a name missing it would read
// past the end.
inline constexpr std::string_view kCornerStyleNames[] = {
    "Square", "Rounded_Light", "Rounded_Medium", "Rounded_Full", "Rounded_Full_MoreRoom", "Rounded_Full_H",
    "Rounded_Full_V", "Rounded_Rel_Light", "Balloon_Light", "Balloon_Medium", "Balloon_Full", "CRT", "Pad_Soft",
    "Pad_Light", "Pad_Medium", "Pad_Full", "Pad_Cut", "Bulge_H", "Bulge_V", "Drop_H", "Drop_V", "Bean", "Bean_H",
    "Bean_V", "Bean_Alt_H", "Cushion_Light_H", "Cushion_Medium_H", "Drop_In_H", "Arrow_In_H", "Arrow_In_V",
    "Arrow_Out_H", "Arrow_Out_V", "Skew_H", "Skew_V", "AltSkew_H", "AltSkew_V", "SharpSkew_H", "SharpSkew_V"};

// The 20 names cover indexes 0 to 19.
inline constexpr std::string_view kBorderStyleNames[] = {
    "None", "Unknown", "Raised", "Rounded", "Black", "Single", "FlatSingle", "OpaqueSingle", "MiterSingle",
    "OpaqueMiterSingle", "ColorSingle", "ColorMiterSingle", "RoomSingle", "Double", "FlatDouble", "OpaqueDouble",
    "MiterDouble", "ColorDouble", "OutlineDouble", "OpaqueDoubleAlt"};
// clang-format on

}  // namespace zazodi::test
