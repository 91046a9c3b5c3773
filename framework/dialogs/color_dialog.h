#pragma once

#include <array>

#include "base/color.h"
#include "framework/dialogs/common_dialog.h"

namespace zazodi {

class TColorDialog : public TCommonDialog {
public:
    // The colour to start from, and after a confirmed Execute the chosen one.
    TColor Color = clBlack;
    // The slots ColorA to ColorP, which the user may change.
    std::array<TColor, 16> CustomColors{};
    // Opens with the colour mixer showing.
    bool FullOpen = false;

    bool Execute() override;

protected:
    void HookMessage(HWND window, UINT msg, LPARAM lparam) override;
};

}  // namespace zazodi
