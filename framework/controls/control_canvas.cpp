#include "framework/controls/control_canvas.h"

#include "framework/controls/win_control.h"

namespace zazodi {
namespace {

struct TLoan {
    TControlCanvas* canvas = nullptr;
    HWND window = nullptr;
    HDC dc = nullptr;
};

TLoan loan;

}  // namespace

TControlCanvas::~TControlCanvas() {
    if (loan.canvas == this)
        ReturnBorrowedContext();
}

void TControlCanvas::SetControl(TControl* control) {
    if (loan.canvas == this)
        ReturnBorrowedContext();
    control_ = control;
}

void TControlCanvas::CreateHandle() {
    if (!control_)
        return;
    TWinControl* const windowed = control_->AsWinControl() ? control_->AsWinControl() : control_->Parent();
    const HWND window = windowed ? windowed->Handle() : nullptr;
    if (!window)
        return;
    ReturnBorrowedContext();
    loan = {this, window, GetDC(window)};
    if (windowed != control_) {
        SetViewportOrgEx(loan.dc, control_->Left(), control_->Top(), nullptr);
        IntersectClipRect(loan.dc, 0, 0, control_->Width(), control_->Height());
    }
    SetHandle(loan.dc);
}

void TControlCanvas::ReturnBorrowedContext() {
    const TLoan ended = std::exchange(loan, {});
    if (!ended.canvas)
        return;
    // The canvas may since have been given another context to paint on.
    if (ended.canvas->HandleAllocated() && ended.canvas->Handle() == ended.dc)
        ended.canvas->SetHandle(nullptr);
    ReleaseDC(ended.window, ended.dc);
}

}  // namespace zazodi
