#include "forms/dialogs/base_vector_form.h"

namespace zazodi {
namespace {

constexpr int kLeftEndTag = 100;
constexpr int kLastRightEndTag = 130;

}  // namespace

void TCZBaseVectorForm::Loaded() {
    TVectorForm::Loaded();
    FixSizeToContent();
}

bool TCZBaseVectorForm::FormAlignInsertBefore(TWinControl*, TControl* first, TControl* second) {
    return first->Tag < second->Tag;
}

void TCZBaseVectorForm::FormAlignPosition(TWinControl*, TControl* control, int& new_left, int& new_top, int& new_width,
                                          int&, TRect& align_rect, const TAlignInfo&) const {
    if (control->Tag < kLeftEndTag || control->Tag > kLastRightEndTag)
        return;
    new_top = align_rect.Top - Metrics().LineWidth;
    new_left = control->Tag == kLeftEndTag ? align_rect.Left : align_rect.Right - new_width;
}

}  // namespace zazodi
