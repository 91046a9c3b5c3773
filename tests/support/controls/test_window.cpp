/*
 * Puts a plain paint root on the real screen, so that tests can read back what controls draw
 * there. TTestWindow owns the form, and the root fills it. Screenshot reads the form's window and
 * ScreenPixel takes one pixel from it, while RenderControl needs no screen and draws into a
 * picture of its own.
 */
#include "tests/support/controls/test_window.h"

#include <algorithm>

#include "controls/core/control_tools.h"
#include "controls/paint/paint_engine.h"
#include "controls/paint/paint_root.h"
#include "controls/paint/regions.h"
#include "framework/drawing/colors.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/window_pixels.h"

namespace zazodi::test {
namespace {

constexpr TPoint kWindowPos{40, 40};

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
    // Lets the messages caused by showing the form be handled before the test begins.
    PumpMessages();
}

TTestWindow::~TTestWindow() {
    // The form goes first, while the metrics it was scaled to still hold; left to the member's
    // destructor, it would go after they are put back.
    form_.reset();
    MainMetrics.SetPPI(saved_metrics_.PPI, saved_metrics_.TruePPI);
}

void TTestWindow::ScaleTo(int ppi) {
    MainMetrics.SetUniformPPI(ppi);
    AdoptMainMetrics(root_);
    // The form follows the size that the root has after adopting the new metrics, so this must
    // come last.
    form_->SetClientSize(root_->Width(), root_->Height());
}

TRect TTestWindow::PendingUpdate() const {
    return RegionBounds(GetUpdateRegion(root_->WindowHandle()).get());
}

TPixel TTestWindow::ScreenPixel(int x, int y) const {
    return Screenshot()->GetPixel32(x, y);
}

std::unique_ptr<TDIB> TTestWindow::Screenshot() const {
    const TWindowPixels screen(form_->WindowHandle());
    auto picture = std::make_unique<TDIB>(screen.Size().Width, screen.Size().Height);
    // The pixels are copied as one run from the first row on, with alpha forced to 255.
    std::ranges::transform(screen.Pixels(), picture->Pixels32(0, 0), &TPixel::Opaque);
    return picture;
}

std::unique_ptr<TDIB> RenderControl(TControl* control, int margin) {
    // The margin counts on both sides: a control of 29 x 29 with a margin of 5 gives a picture of
    // 39 x 39.
    const TRect area = GetControlRect(control).Grown(margin, margin);
    auto picture = std::make_unique<TDIB>(area.Width(), area.Height(), 32, TDIBStorage::Section);
    RenderControlToDIB(control, *picture, margin, margin);
    return picture;
}

}  // namespace zazodi::test
