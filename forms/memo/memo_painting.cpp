// TQuickCustomMemo: painting.
#include <cmath>

#include "base/numeric.h"
#include "forms/memo/quick_memo.h"
#include "framework/drawing/colors.h"
#include "graphics/dib_scopes.h"
#include "graphics/fonts/quick_font.h"

namespace zazodi {
namespace {

int SelectionAlpha(const TQuickCustomMemo& memo) {
    // Strongest while typing goes here, weakest when an editable memo lacks the focus, and in
    // between when it is only read, focused or not. An alpha of 255 gives 256, 85 and 170.
    const int thirds = !memo.Editing() ? 2 : memo.Focused() ? 3 : 1;
    return (memo.SelColor().A() + 1) * thirds / 3;
}

void PaintSelection(TDIB& dib, const TQuickCustomMemo& memo) {
    const TRect clip = dib.GetClipRect();
    // The layout knows nothing of scrolling, so the origin must already be shifted. The colour is
    // made opaque because its alpha is passed separately.
    for (const TRectF& piece : memo.Layout().RangeRects(memo.Strings().Selection(), clip.Top, clip.Bottom))
        dib.FillRectF(piece, memo.SelColor().Opaque(), SelectionAlpha(memo));
}

void PaintText(TDIB& dib, const TMemoLayout& layout, const TQuickFont& font) {
    // Letters may reach well out of their line.
    const TRect reach = dib.GetClipRect().Grown(0, Round(font.GetLineHeight() + std::abs(font.YOffset)));
    const TTextRun run = layout.RunBetween(reach.Top, reach.Bottom);
    dib.DrawTextF(font, run.Text, run.Rect, layout.Params().Flags, font.GetARGB());
}

// Of the veil over the row or column that is `depth` pixels from the edge.
int FadeAlpha(int depth, int margin) {
    // Never quite full or zero: a margin of 3 gives three quarters, a half and a quarter of the
    // full alpha, from the edge inwards.
    return kFullAlpha - Round((depth + 1.0) * kFullAlpha / (margin + 1));
}

void FadeTopAndBottom(TDIB& dib, const TRect& view, int margin, TPixel color) {
    for (int depth = 0; depth < margin; ++depth) {
        // Bottom itself is outside the view, so the lowest row is one less.
        for (const int y : {view.Top + depth, view.Bottom - 1 - depth})
            dib.FillRect({view.Left, y, view.Right, y + 1}, color, FadeAlpha(depth, margin));
    }
}

void FadeSides(TDIB& dib, const TRect& view, int margin, TPixel color) {
    for (int depth = 0; depth < margin; ++depth) {
        for (const int x : {view.Left + depth, view.Right - 1 - depth})
            dib.FillRect({x, view.Top, x + 1, view.Bottom}, color, FadeAlpha(depth, margin));
    }
}

}  // namespace

void TQuickCustomMemo::Paint() {
    TVectorPanel::Paint();
    if (!PaintDIB())
        return;
    TDIB& dib = *PaintDIB();
    const TRect view = GetViewRect();
    const ScopedClip clip(dib, view);
    if (!clip)
        return;

    if (Style() == psPaintBg)
        dib.FillRect(view, ToPixel(ColorToRGB(Color())).Opaque());
    {
        // Shifted for the selection and the text only, with the selection first so that the
        // letters stay on top of it.
        const ScopedOrigin scrolled(dib, -ScrollPos());
        PaintSelection(dib, *this);
        PaintText(dib, layout_, *QuickFont());
    }
    // CaretRect has the scroll position taken off already, so this must stay outside the shifted
    // block.
    dib.FillRect(CaretRect(), QuickFont()->GetARGB(), caret_alpha_);
    // Last, so that the veils cover the text, the selection and the caret alike.
    if (options_.Has(qmVFadeOut))
        FadeTopAndBottom(dib, view, text_margins_.Y, ToPixel(BackColor()));
    if (options_.Has(qmHFadeOut))
        FadeSides(dib, view, text_margins_.X, ToPixel(BackColor()));
}

}  // namespace zazodi
