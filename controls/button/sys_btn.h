#pragma once

#include "controls/button/quick_btn.h"

namespace zazodi {

enum TSysCommand {
    scNone,
    scSystemMenu,  // a double click closes the form
    scMinimize,
    scMaximize,
    scCaptionize,
    scHelp,
    scClose,
    scModalOk,
};

// A push button of a caption bar. A click carries out its command on the form that owns it, and then fires OnClick.
class TSysBtn : public TQuickBtn {
public:
    TSysCommand SysCommand() const { return sys_command_; }
    void SetSysCommand(TSysCommand value);

    void Click() override;
    void DblClick() override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void SetUp() override;
    void WMLButtonDblClk(TMessage& message) override;

private:
    void ExecuteCommand();
    void FindHoverAgain();

    TSysCommand sys_command_ = scSystemMenu;
};

}  // namespace zazodi
