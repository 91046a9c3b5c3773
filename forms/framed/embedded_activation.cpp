// TCustomWPForm: which form is active, where Windows does not keep track of it.
#include <ranges>

#include "forms/framed/custom_wp_form.h"

namespace zazodi {

void TCustomWPForm::NoteActivation() {
    if (CanBeLastActive() && !Destroying())
        LastActiveWPForm = this;
}

void TCustomWPForm::ActivateEmbedded() {
    if (Parent() && Visible() && !QuickFlags().Has(qfNoActivate))
        SetFocus();
}

void TCustomWPForm::FocusSibling() {
    if (!Parent())
        return;
    for (const TWinControl* const sibling : Parent()->WinControls() | std::views::reverse) {
        // Focusing a window inside a hidden form would activate that form.
        if (sibling != this && IsWindowVisible(sibling->WindowHandle())) {
            ::SetFocus(sibling->WindowHandle());
            return;
        }
    }
}

void DeactivateEmbeddedForm(TCustomWPForm* form) {
    if (!form->Parent())
        return;
    const TKeepAlive keep(form);
    form->Perform(WM_NCACTIVATE, FALSE);
    form->Perform(WM_ACTIVATE, WA_INACTIVE);
    form->Deactivate();
}

void DeactivateEmbeddedSiblings(TWinControl* parent, const TCustomWPForm* except) {
    for (TWinControl* const child : WeakCopy(parent->WinControls())) {
        auto* const form = dynamic_cast<TCustomWPForm*>(child);
        if (form && form != except && form->Active())
            DeactivateEmbeddedForm(form);
    }
}

}  // namespace zazodi
