#include "forms/wallpaper/wp_form.h"

#include "forms/dialogs/new_caption.h"

namespace zazodi {
namespace {

constexpr int kBlackFrameLines = 1;

}  // namespace

void TWPForm::SetBmp(TDIBmp* value) {
    layout_.Bmp = value;
    Perform(CM_BORDERCHANGED);
}

void TWPForm::SetBorder(const TRect& value) {
    layout_.Border = value;
    Perform(CM_BORDERCHANGED);
}

void TWPForm::SetWindowBorder(const TRect& value) {
    layout_.Origin = -value.TopLeft();
    TUnpaintedWPForm::SetWindowBorder(value);
}

void TWPForm::Paint() {
    if (Canvas()->ClipRect().Empty())
        return;
    TWallPaperLayout background = layout_;
    background.Border = NCBorder();
    if (Options.Has(wpPlainBackground))
        background.Bmp = nullptr;
    DrawWallPaper(background, Canvas()->Handle(), Width(), Height());
    TUnpaintedWPForm::Paint();
}

void TWPForm::WMNCPaint(TMessage& message) {
    // A frame that appears before its content would flash.
    if (std::exchange(FramePaintPending, false))
        RedrawWindow(WindowHandle(), nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
    PaintWindowBorder(this, reinterpret_cast<HRGN>(message.WParam), layout_, kBlackFrameLines);
    message.Result = 0;
}

void TWPForm::WMNCActivate(TMessage& message) {
    TUnpaintedWPForm::WMNCActivate(message);
    if (CaptionBar)
        CaptionBar->SetFocusLevel(message.WParam ? 1 : 0);
}

}  // namespace zazodi
