/*
 * Lets a form that lies in a parent act as the active window: when it gets the focus, its embedded
 * siblings are deactivated and the outer form takes it as its focused control.
 */
#include "forms/vector/child_vector_form.h"

namespace zazodi {

void TChildVectorForm::SetUp() {
    TVectorForm::SetUp();
    TabStop = true;
    Options.Include(wpNoFlickerSizing);
}

void TChildVectorForm::WndProc(TMessage& message) {
    if (message.Msg == WM_SETFOCUS && Parent())
        BecomeActiveChild();
    TVectorForm::WndProc(message);
}

void TChildVectorForm::BecomeActiveChild() {
    DeactivateEmbeddedSiblings(Parent(), this);
    SetActive(true);
    Activate();
    // Windows sends this by itself only to top-level windows, so an embedded form has to send it
    // to itself.
    Perform(WM_NCACTIVATE, TRUE);
    if (IsWindowVisible(WindowHandle()))
        BringToFront();
    if (TCustomForm* const outer = GetParentForm(Parent()))
        outer->SetFocusedControl(this);
}

void TChildVectorForm::WMSize(TMessage& message) {
    TVectorForm::WMSize(message);
    // While maximised it is tied to all four sides and so follows its parent's size.
    if (Parent())
        SetAnchors(TAnchors{akLeft, akTop}.With({akRight, akBottom}, message.WParam == SIZE_MAXIMIZED));
}

}  // namespace zazodi
