#pragma once

#include <algorithm>

#include "base/color.h"
#include "companions/abi/font_cache.h"
#include "controls/frames/border_styles.h"

namespace zazodi {

class TCustomVectorPanel;
class TDIB;

inline constexpr TQFFlags kPanelCaptionFlags = QFL_NoPrefix | QFL_VCenter;

// How far a collapsing panel's tab has grown into a bar of the full width: it gets there early.
constexpr double TabStretch(float collapse_progress) {
    return std::min(1.4 * collapse_progress, 1.0);
}

// What the painter needs beside the panel's public state.
struct TPanelTrim {
    TQuickBorderStyle BorderStyle;
    float FocusLevel;
    TColor FocusRingColor;
    int TextLeft;
};

// The border, the focus ring, the caption tab and the collapse arrow of the sober styles.
void PaintPanelTrim(TDIB& dib, const TCustomVectorPanel& panel, const TPanelTrim& trim);

}  // namespace zazodi
