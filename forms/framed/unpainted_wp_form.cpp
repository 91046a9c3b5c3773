#include "forms/framed/unpainted_wp_form.h"

#include "base/scope_exit.h"
#include "forms/dialogs/new_caption.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"

namespace zazodi {
namespace {

// To Windows, a click on a window that the modal form has disabled is a non-client one.
LRESULT CALLBACK CancelOnRightClickHook(int code, WPARAM msg, LPARAM details) noexcept {
    if (code == HC_ACTION && msg == WM_NCRBUTTONDOWN) {
        auto* const form = dynamic_cast<TUnpaintedWPForm*>(Screen->ActiveCustomForm());
        if (form && form->CancelOnRightClick) {
            form->ModalResult = mrCancel;
            // Windows discards the click, so the modal loop would go on waiting.
            PostMessageW(form->WindowHandle(), WM_NULL, 0, 0);
        }
    }
    return CallNextHookEx(nullptr, code, msg, details);
}

}  // namespace

void TUnpaintedWPForm::BeforeDestruction() {
    TCustomWPForm::BeforeDestruction();
    modal_mouse_hook_.reset();
    CaptionBar = nullptr;
}

void TUnpaintedWPForm::CMTextChanged(TMessage& message) {
    TCustomWPForm::CMTextChanged(message);
    if (CaptionBar)
        CaptionBar->SetText(Text());
}

// --- Inside a parent control

void TUnpaintedWPForm::DoShow() {
    TCustomWPForm::DoShow();
    if (!Parent() || QuickFlags().Has(qfNoActivate))
        return;
    ActivateEmbedded();
    if (TCustomForm* const outer = GetParentForm(Parent()))
        outer->SetActiveControl(this);
}

void TUnpaintedWPForm::DoHide() {
    TCustomWPForm::DoHide();
    if (LastActiveWPForm == this)
        LastActiveWPForm = nullptr;
    FocusSibling();
}

void TUnpaintedWPForm::Deactivate() {
    const TKeepAlive keep(this);
    TCustomWPForm::Deactivate();
    NoteActivation();
}

void TUnpaintedWPForm::WMMouseActivate(TMessage&) {
    if (!Active())
        ActivateEmbedded();
}

void TUnpaintedWPForm::SetFocus() {
    const TKeepAlive keep(this);
    if (Parent() && !Active() && HandleAllocated() && IsWindowVisible(Parent()->WindowHandle()))
        ::SetFocus(WindowHandle());
    TCustomWPForm::SetFocus();
}

void TUnpaintedWPForm::GetTabOrderList(std::vector<TWinControl*>& list) {
    if (!Parent() || Screen->ActiveControl() != this)
        TCustomWPForm::GetTabOrderList(list);
}

// --- The modal state

TModalResult TUnpaintedWPForm::ShowModal() {
    const TKeepAlive keep(this);
    const ScopeExit unhook([this] { modal_mouse_hook_.reset(); });
    SetFormStyle(fsNormal);
    return TCustomWPForm::ShowModal();
}

void TUnpaintedWPForm::CMActivate(TMessage& message) {
    TCustomWPForm::CMActivate(message);
    // The form that is activated as another's modal state ends still finds level 1, and would keep the hook.
    if (Modal() && Application->ModalLevel() == 1 && !modal_mouse_hook_ && !Destroying())
        modal_mouse_hook_.reset(SetWindowsHookExW(WH_MOUSE, CancelOnRightClickHook, nullptr, GetCurrentThreadId()));
}

void TUnpaintedWPForm::CMDeactivate(TMessage& message) {
    TCustomWPForm::CMDeactivate(message);
    if (Application->ModalLevel() == 1)
        modal_mouse_hook_.reset();
}

}  // namespace zazodi
