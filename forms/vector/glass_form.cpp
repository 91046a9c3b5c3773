/*
 * Paints the sheet opaque and lets OnPaint draw on it before everything is multiplied by the
 * form's alpha, so that both fade together.
 */
#include "forms/vector/glass_form.h"

#include "graphics/dib.h"

namespace zazodi {

void TBaseGlassForm::SetAlpha(std::uint8_t value) {
    alpha_ = value;
    Invalidate();
}

void TBaseGlassForm::Paint() {
    TDIB* const target = PaintDIB();
    if (!target)
        return;
    // The alpha is still read after OnPaint, whose handler may release the form.
    const TKeepAlive keep(this);
    target->FillRect(GetClientRect(), ToPixel(GetBackColor()).Opaque());
    Fire(OnPaint);
    target->MultiplyColors(GetClientRect(), AlphaF());
}

}  // namespace zazodi
