#include "framework/dialogs/color_dialog.h"

#include <algorithm>

#include "framework/drawing/colors.h"

#include <commdlg.h>

namespace zazodi {

bool TColorDialog::Execute() {
    return RunModal([this](HWND owner) {
        std::array<COLORREF, 16> custom;
        std::ranges::transform(CustomColors, custom.begin(), ToCOLORREF);
        CHOOSECOLORW request{.lStructSize = sizeof request,
                             .hwndOwner = owner,
                             .rgbResult = ToCOLORREF(Color),
                             .lpCustColors = custom.data(),
                             .Flags = CC_RGBINIT | CC_ENABLEHOOK | (FullOpen ? CC_FULLOPEN : 0u),
                             .lpfnHook = Hook};
        if (!ChooseColorW(&request))
            return false;
        Color = TColor(request.rgbResult);
        std::ranges::transform(custom, CustomColors.begin(), [](COLORREF color) { return TColor(color); });
        return true;
    });
}

void TColorDialog::HookMessage(HWND window, UINT msg, LPARAM lparam) {
    TCommonDialog::HookMessage(window, msg, lparam);
    if (msg == WM_INITDIALOG)
        DoShow();
}

}  // namespace zazodi
