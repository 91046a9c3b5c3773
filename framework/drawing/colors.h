#pragma once

#include "base/color.h"
#include "base/win32.h"

namespace zazodi {

inline constexpr TColor clGray{0x808080};
inline constexpr TColor clSilver{0xC0C0C0};
inline constexpr TColor clRed{0x0000FF};
inline constexpr TColor clLime{0x00FF00};
inline constexpr TColor clBlue{0xFF0000};

// A colour property may name a colour of the user's theme: this mark plus a COLOR_ index.
inline constexpr std::uint32_t kSystemColorMark = 0xFF000000;

inline constexpr TColor clActiveCaption{kSystemColorMark | COLOR_ACTIVECAPTION};
inline constexpr TColor clInactiveCaption{kSystemColorMark | COLOR_INACTIVECAPTION};
inline constexpr TColor clCaptionText{kSystemColorMark | COLOR_CAPTIONTEXT};
inline constexpr TColor clInactiveCaptionText{kSystemColorMark | COLOR_INACTIVECAPTIONTEXT};
inline constexpr TColor clMenu{kSystemColorMark | COLOR_MENU};
inline constexpr TColor clWindow{kSystemColorMark | COLOR_WINDOW};
inline constexpr TColor clWindowText{kSystemColorMark | COLOR_WINDOWTEXT};
inline constexpr TColor clBtnFace{kSystemColorMark | COLOR_BTNFACE};

// Looks a system colour up; any other colour comes back as it is.
inline TColor ColorToRGB(TColor color) {
    const bool is_system = (color.Value & ~0xFFu) == kSystemColorMark;
    return is_system ? TColor(GetSysColor(color.Byte(0))) : color;
}

inline COLORREF ToCOLORREF(TColor color) {
    return ColorToRGB(color).WithAlpha(0).Value;
}

}  // namespace zazodi
