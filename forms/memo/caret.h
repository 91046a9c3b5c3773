#pragma once

#include "base/handles.h"

namespace zazodi {

// The caret's alpha, in steps of 16, this long after it last moved.
int CaretBlinkAlpha(int elapsed_ms);
inline constexpr int kCaretBlinkPeriodMs = 800;

// An invisible system caret, which tells screen readers and input methods where the painted one is.
class TSystemCaret {
public:
    explicit TSystemCaret(HWND window);
    TSystemCaret(const TSystemCaret&) = delete;
    TSystemCaret& operator=(const TSystemCaret&) = delete;
    ~TSystemCaret() { DestroyCaret(); }

    void MoveTo(TPoint pos) { SetCaretPos(pos.X, pos.Y); }

private:
    UniqueBitmap shape_;
};

}  // namespace zazodi
