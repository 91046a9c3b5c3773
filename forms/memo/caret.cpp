#include "forms/memo/caret.h"

#include <cmath>
#include <numbers>

#include "base/numeric.h"

namespace zazodi {
namespace {

constexpr int kBrightestAtMs = 100;
constexpr int kAlphaSteps = 16;

// A caret inverts the pixels under its set bits, and this one has none.
HBITMAP CreateBlankShape() {
    constexpr WORD kRow = 0;
    return CreateBitmap(1, 1, 1, 1, &kRow);
}

}  // namespace

int CaretBlinkAlpha(int elapsed_ms) {
    const double wave = std::cos((elapsed_ms - kBrightestAtMs) * 2 * std::numbers::pi / kCaretBlinkPeriodMs);
    // Flattened, so that the caret is on or off for most of the time.
    const double square = std::copysign(1 - std::pow(1 - std::abs(wave), 3), wave);
    return kAlphaSteps * Round(kAlphaSteps * (0.5 + 0.5 * square));
}

TSystemCaret::TSystemCaret(HWND window) : shape_(CreateBlankShape()) {
    CreateCaret(window, shape_.get(), 0, 0);
    ShowCaret(window);
}

}  // namespace zazodi
