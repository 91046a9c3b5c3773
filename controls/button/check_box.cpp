/*
 * Builds two check boxes on the toggling button: one shows frames of a glyph strip, the other
 * paints its mark through PaintCheckMark. SetDown lets the base change the state first and then
 * brings Value into line. The painted kind reserves a square in GlyphSize, which is recomputed
 * after loading, scaling or a change of parent or size.
 */
#include "controls/button/check_box.h"

#include <algorithm>

#include "framework/drawing/colors.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

constexpr int kMarkSpacing = 4;

}  // namespace

void TQuickCheckBox::SetUp() {
    TCustomQuickBtn::SetUp();
    SetStyle(FS_Plain);
    SetSpacing(kMarkSpacing);
    SetTextAlign(ttaBitmapRight);
    PopupAlign = Popup_Normal;
}

void TQuickCheckBox::SetDown(bool value) {
    TCustomQuickBtn::SetDown(value);
    CopyDownToValue();
}

void TVectorCheckBox::SetUp() {
    TQuickCheckBox::SetUp();
    // SetStyle itself sets qfNoCanvasDC for a vector style, so the flag can be cleared only
    // afterwards.
    SetStyle(FS_VectorTransparent);
    // Unlike other buttons of the vector styles it keeps a device context, for OnPaint.
    SetQuickFlag(qfNoCanvasDC, false);
    SetExtraColor(clNone);
    SetOption(tbTransparent, true);
}

void TVectorCheckBox::Loaded() {
    DropGlyph();
    TQuickCheckBox::Loaded();
    ComputeCheckSize();
}

// A box that is made in code is never loaded.
void TVectorCheckBox::SetParent(TWinControl* parent) {
    TQuickCheckBox::SetParent(parent);
    if (parent && !Loading())
        ComputeCheckSize();
}

void TVectorCheckBox::ChangeScale(int m, int d) {
    // Zero stays zero, so an automatic size remains automatic; 16 scaled by 144/96 becomes 24.
    check_size_ = static_cast<int>(MulDiv64(check_size_, m, d));
    TQuickCheckBox::ChangeScale(m, d);
    ComputeCheckSize();
}

void TVectorCheckBox::SetCheckSize(int value) {
    check_size_ = value;
    if (!Loading())
        ComputeCheckSize();
}

void TVectorCheckBox::ComputeCheckSize() {
    // With a font height of 18, a control 40 high gets 18, one 12 high is capped at 12, and one
    // 100 high gets 25.
    const int size =
        check_size_ != 0 ? check_size_ : std::min(Height(), std::max(Height() / 4, QuickFont()->GetControlHeight(1)));
    ChangeLook(GlyphSize, {size, size});
}

void TVectorCheckBox::DrawGlyph(const TRect& rect) {
    if (!PaintDIB())
        return;
    // Without an FX the mark jumps between its two ends.
    const int unanimated_progress = Checked() ? kFullFX : 0;
    PaintCheckMark(check_style_, *PaintDIB(),
                   {.Rect = rect,
                    .OffColor = ColorToRGB(off_color_),
                    .OnColor = ColorToRGB(on_color_),
                    .GlossColor = ColorToRGB(gloss_color_),
                    .RimColor = ColorToRGB(ExtraColor()),
                    .Progress = FXType() == FX_None ? unanimated_progress : FXProgress(),
                    .LineWidth = Metrics().LineWidthF});
}

}  // namespace zazodi
