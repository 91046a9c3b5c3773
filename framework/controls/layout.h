#pragma once

#include "base/flags.h"

namespace zazodi {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TFlags<TAnchorKind>;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TAlignInfo {
    TAlign Align = alCustom;
    int ControlIndex = 0;  // among the controls with this alignment, in the order they are placed
};

// 0 means no limit.
struct TSizeLimits {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};

}  // namespace zazodi
