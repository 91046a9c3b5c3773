#pragma once

#include "base/flags.h"

namespace zazodi {

// From the most that the user may do to the least.
enum TQuickMemoAccessMode {
    qmFull,
    qmReadOnly,  // select and copy
    qmViewOnly,  // scroll and zoom
};

enum TQuickMemoOption {
    qmSingleLine,
    qmWordBreak,
    qmCharBreak,
    qmFillWidth,    // wrapped lines are spread to the full width, except while editing
    qmAutoYOffset,  // the capitals sit in the middle of their line
    qmPassword,     // the text is masked, and cannot be cut or copied
    qmNumerical,
    qmNoZoom,
    qmUseTab,
    qmNoUnfocus,          // Escape and Return are left to the form
    qmNoUnfocusOnAccept,  // Return calls OnExit, and the focus stays
    qmVFadeOut,           // text fades in the top and bottom margins
    qmHFadeOut,           // and in the left and right ones
};
using TQuickMemoOptions = TFlags<TQuickMemoOption>;

}  // namespace zazodi
