#pragma once

#include "base/handles.h"
#include "forms/framed/custom_wp_form.h"

namespace zazodi {

class TNewCaption;

// A custom-framed form with the manners of a window: a caption bar, activation inside a parent control, and a modal
// state that a right click outside cancels.
class TUnpaintedWPForm : public TCustomWPForm {
public:
    TModalResult ShowModal() override;
    void Deactivate() override;
    void SetFocus() override;
    void GetTabOrderList(std::vector<TWinControl*>& list) override;

    // A bar that this form owns enters itself here for as long as it lives.
    TNewCaption* CaptionBar = nullptr;
    bool CancelOnRightClick = true;

protected:
    void BeforeDestruction() override;
    void DoShow() override;
    void DoHide() override;

    void WMMouseActivate(TMessage& message) override;
    void CMActivate(TMessage& message) override;
    void CMDeactivate(TMessage& message) override;
    void CMTextChanged(TMessage& message) override;

private:
    UniqueHandle<HHOOK, UnhookWindowsHookEx> modal_mouse_hook_;
};

}  // namespace zazodi
