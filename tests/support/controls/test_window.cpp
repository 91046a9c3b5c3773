#include "tests/support/controls/test_window.h"

#include <gtest/gtest.h>

#include "base/handles.h"
#include "controls/core/control_tools.h"
#include "controls/paint/paint_engine.h"
#include "controls/paint/paint_root.h"
#include "controls/paint/regions.h"
#include "framework/drawing/colors.h"
#include "tests/support/framework/message_pump.h"

namespace zazodi::test {
namespace {

constexpr TPoint kWindowPos{40, 40};

struct ButtonMessages {
    UINT down;
    UINT up;
    WPARAM held;
    WPARAM which;
};

constexpr ButtonMessages kButtons[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 0},
    {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, 0},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, 0},
    {WM_XBUTTONDOWN, WM_XBUTTONUP, MK_XBUTTON1, XBUTTON1 << 16},
    {WM_XBUTTONDOWN, WM_XBUTTONUP, MK_XBUTTON2, XBUTTON2 << 16},
};

}  // namespace

void TPlainPanel::SetUp() {
    TExtraQuickCustomControl::SetUp();
    ControlStyle.Include(csAcceptsControls);
    SetNoFlicker(true);
}

void TPlainPanel::Paint() {
    PaintDIB()->FillRect(GetControlRect(this), ToPixel(ColorToRGB(Color())).Opaque(), FillAlpha);
}

TTestWindow::TTestWindow(int width, int height, TColor background)
    : form_(CreateUnique<TForm>()), root_(Create<TPlainPanel>(Form())) {
    form_->SetBorderStyle(TFormBorderStyle::bsNone);
    form_->SetFormStyle(fsStayOnTop);
    form_->SetBounds(kWindowPos.X, kWindowPos.Y, width, height);
    SetPaintRoot(root_, true);
    root_->SetColor(background);
    root_->SetBounds(0, 0, width, height);
    root_->SetParent(Form());
    form_->Show();
    PumpMessages();
}

TTestWindow::~TTestWindow() {
    form_.reset();
    MainMetrics.SetPPI(saved_metrics_.PPI, saved_metrics_.TruePPI);
}

void TTestWindow::ScaleTo(int ppi) {
    MainMetrics.SetUniformPPI(ppi);
    AdoptMainMetrics(root_);
    form_->SetClientSize(root_->Width(), root_->Height());
}

TRect TTestWindow::PendingUpdate() const {
    return RegionBounds(GetUpdateRegion(root_->WindowHandle()).get());
}

TPixel TTestWindow::ScreenPixel(int x, int y) const {
    return Screenshot()->GetPixel32(x, y);
}

std::unique_ptr<TDIB> TTestWindow::Screenshot() const {
    RedrawWindow(form_->WindowHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    auto picture = std::make_unique<TDIB>(root_->Width(), root_->Height(), 32, TDIBStorage::Section);
    // Without DCX_USESTYLE the context covers the child windows too.
    const HDC dc = GetDCEx(form_->WindowHandle(), nullptr, DCX_CACHE);
    EXPECT_TRUE(BitBlt(picture->GetMemDC(), 0, 0, picture->Width(), picture->Height(), dc, 0, 0, SRCCOPY));
    ReleaseDC(form_->WindowHandle(), dc);
    GdiFlush();
    picture->SetAlphaOpaque(picture->GetBoundsRect());
    return picture;
}

std::unique_ptr<TDIB> RenderControl(TControl* control, int margin) {
    const TRect area = GetControlRect(control).Grown(margin, margin);
    auto picture = std::make_unique<TDIB>(area.Width(), area.Height(), 32, TDIBStorage::Section);
    RenderControlToDIB(control, *picture, margin, margin);
    return picture;
}

void TScriptedMouse::MoveTo(TPoint pos, WPARAM keys) {
    pos_ = pos;
    Send(WM_MOUSEMOVE, keys, pos);
}

void TScriptedMouse::Press(TPoint pos, TMouseButton button, WPARAM keys) {
    if (pos != pos_)
        MoveTo(pos, keys);
    buttons_down_ |= kButtons[button].held;
    Send(kButtons[button].down, keys | kButtons[button].which, pos);
}

void TScriptedMouse::Release(TPoint pos, TMouseButton button, WPARAM keys) {
    if (pos != pos_)
        MoveTo(pos, keys);
    buttons_down_ &= ~kButtons[button].held;
    Send(kButtons[button].up, keys | kButtons[button].which, pos);
}

void TScriptedMouse::Click(TPoint pos, TMouseButton button, WPARAM keys) {
    Press(pos, button, keys);
    Release(pos, button, keys);
}

void TScriptedMouse::DoubleClick(TPoint pos) {
    Click(pos);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, pos);
    Release(pos);
}

void TScriptedMouse::Send(UINT msg, WPARAM keys, TPoint pos) {
    if (!control_)
        return;
    TWinControl* const home = control_->AsWinControl() ? control_->AsWinControl() : control_->Parent();
    const HWND window = GetCapture() ? GetCapture() : home->Handle();
    POINT point = ToPOINT(control_->ClientToScreen(pos));
    ScreenToClient(window, &point);
    SendMessageW(window, msg, keys | buttons_down_, PointToLParam(ToPoint(point)));
}

}  // namespace zazodi::test
