#pragma once

#include "forms/framed/unpainted_wp_form.h"
#include "forms/wallpaper/wallpaper.h"

namespace zazodi {

// A form whose frame and, without wpPlainBackground, whose background come from a wallpaper.
class TWPForm : public TUnpaintedWPForm {
public:
    // Not owned.
    TDIBmp* Bmp() const { return layout_.Bmp; }
    void SetBmp(TDIBmp* value);
    // The part of the wallpaper that does not repeat in the frame.
    const TRect& Border() const { return layout_.Border; }
    void SetBorder(const TRect& value);

    void SetWindowBorder(const TRect& value) override;
    void Paint() override;

protected:
    void WMNCPaint(TMessage& message) override;
    void WMNCActivate(TMessage& message) override;

private:
    TWallPaperLayout layout_{.Control = this};
};

}  // namespace zazodi
