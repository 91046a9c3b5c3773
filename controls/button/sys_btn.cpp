/*
 * Carries out caption-bar commands on the form that owns the button. A click runs the command
 * before the usual click handling, while closing through the system menu button takes a double
 * click. Maximising and rolling up go through ISysCommandTarget and do nothing on a form without
 * it. Since a command or handler may destroy the button, the handlers hold a TKeepAlive and ask
 * Destroying() before they go on.
 */
#include "controls/button/sys_btn.h"

#include "controls/button/sys_command_target.h"
#include "framework/forms/application.h"
#include "framework/forms/form.h"

namespace zazodi {

void TSysBtn::SetUp() {
    TQuickBtn::SetUp();
    SetStayDown(false);
    // The field already starts with this value, but the call also switches on csDoubleClicks.
    SetSysCommand(scSystemMenu);
}

void TSysBtn::SetSysCommand(TSysCommand value) {
    sys_command_ = value;
    ControlStyle.Set(csDoubleClicks, value == scSystemMenu);
}

void TSysBtn::ExecuteCommand() {
    auto* const form = dynamic_cast<TCustomForm*>(Owner());
    if (!form)
        return;
    auto* const target = dynamic_cast<ISysCommandTarget*>(form);
    switch (sys_command_) {
    case scNone:
    case scSystemMenu:
        break;
    case scMinimize:
        // Minimizes the whole application, so it is left to forms that Application owns.
        if (form->Owner() == Application)
            Application->Minimize();
        break;
    case scMaximize:
        if (target)
            target->ToggleMaximized();
        break;
    case scCaptionize:
        if (target)
            target->ToggleCaptionized(true);
        break;
    case scHelp:
        // Posted rather than sent, so that help mode starts only after the present click has been
        // dealt with.
        if (form->Handle())
            PostMessageW(form->Handle(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        break;
    case scClose:
        form->Close();
        break;
    case scModalOk:
        form->ModalResult = mrOk;
        break;
    }
}

void TSysBtn::Click() {
    const TKeepAlive keep(this);
    ExecuteCommand();
    if (!Destroying())
        TQuickBtn::Click();
}

void TSysBtn::DblClick() {
    const TKeepAlive keep(this);
    TQuickBtn::DblClick();
    // The base class comes first, and its handler may have begun to destroy the button, hence the
    // renewed check.
    if (auto* const form = dynamic_cast<TCustomForm*>(Owner()); form && sys_command_ == scSystemMenu && !Destroying())
        form->Close();
}

// The framework reports double clicks only to controls that leave their clicks to it as well.
void TSysBtn::WMLButtonDblClk(TMessage& message) {
    DblClick();
    if (!Destroying())
        TQuickBtn::WMLButtonDblClk(message);
}

void TSysBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    auto* const target = dynamic_cast<ISysCommandTarget*>(Owner());
    // The right button rolls the form up without holding its right edge, unlike the left click in
    // ExecuteCommand.
    if (target && button == mbRight && sys_command_ == scCaptionize)
        target->ToggleCaptionized(false);
    TQuickBtn::MouseUp(button, shift, x, y);
    if ((sys_command_ == scMaximize || sys_command_ == scCaptionize) && !Destroying())
        FindHoverAgain();
}

// The command may have carried the button away from under the mouse.
void TSysBtn::FindHoverAgain() {
    if (POINT cursor; GetCursorPos(&cursor)) {
        // Asks for the cursor's present place, because the coordinates of the mouse event date
        // from before the form changed.
        SetHover(GetClientRect().Contains(ScreenToClient({cursor.x, cursor.y})));
        SnapFX();
    }
}

}  // namespace zazodi
