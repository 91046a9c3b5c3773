#pragma once

#include "forms/vector/vector_form.h"

namespace zazodi {

class TSysBtn;

// The base of the dialogs: a vector form of fixed size with a caption bar, on which only CloseBtn is visible.
//
// Controls with alCustom are placed in the order of their tags. Those from 100 to 130 sit right under the bar: 100 at
// the left end, the others at the right.
class TCZBaseVectorForm : public TVectorForm {
public:
    static bool FormAlignInsertBefore(TWinControl* sender, TControl* first, TControl* second);
    void FormAlignPosition(TWinControl* sender, TControl* control, int& new_left, int& new_top, int& new_width,
                           int& new_height, TRect& align_rect, const TAlignInfo& info) const;

    TNewCaption* NewCaption = nullptr;
    TSysBtn* MenuBtn = nullptr;
    TSysBtn* CaptionizeBtn = nullptr;
    TSysBtn* MinBtn = nullptr;
    TSysBtn* MaxBtn = nullptr;
    TSysBtn* CloseBtn = nullptr;

protected:
    void ReadLayout() override;
    // Fixes the size that the layout gave the form; OnCreate may free it again.
    void Loaded() override;
};

}  // namespace zazodi
