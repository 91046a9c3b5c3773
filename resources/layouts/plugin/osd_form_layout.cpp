/*
 * Lays out a borderless window that stays on top and sends its events to the form's own methods.
 * Its popup menu is SynthResModule's OSDMenu, so that module must have its layout before this one
 * runs. A child component owned by the form accepts dropped files.
 */
#include "controls/menu/quick_popup_menu.h"
#include "framework/controls/drop_file_target.h"
#include "plugin/character/osd_form.h"
#include "plugin/editor/synth_res.h"

namespace zazodi {

void TSynthOSDForm::ReadLayout() {
    Name = L"OSDForm";
    SetCaption(L"OSDForm");
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetFormStyle(fsStayOnTop);
    SetPopupMenu(SynthResModule->OSDMenu);
    OnCreate = [this](TComponent*) { FormCreate(); };
    OnDestroy = [this](TComponent*) { FormDestroy(); };
    OnPaint = [this](TComponent*) { FormPaint(); };
    OnMouseDown = [this](TComponent*, TMouseButton button, TShiftState shift, int, int) {
        FormMouseDown(button, shift);
    };

    DropFileTarget = Create<TDropFileTarget>(this);
    DropFileTarget->Name = L"DropFileTarget";
    DropFileTarget->DragTypes = {dtCopy, dtMove, dtLink};
    DropFileTarget->GetDataOnEnter = true;
    // The handler gets no arguments, so it has to take the dropped files from DropFileTarget
    // itself.
    DropFileTarget->OnDrop = [this](TComponent*, TShiftState, TPoint, DWORD&) { DropFileTargetDrop(); };
}

}  // namespace zazodi
