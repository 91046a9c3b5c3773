#pragma once

#include "base/flags.h"

namespace zazodi {

enum TVectorPanelStyle {
    psDefault,     // only the background
    psSober,       // with border and caption tab
    psSoberFocus,  // and a ring that fades in with the focus
    psNoPaint,     // only the children
    psPaintBg,     // as psDefault; for descendants
};

enum TQuickScrollBoxOption {
    sbScrollChildren,
    sbInvalidate,  // scrolling repaints the view instead of moving its pixels
    sbPan,         // with the middle button; the X buttons go to a scroller
    sbAutoHMax,    // these two follow the children's extents
    sbAutoVMax,
    sbPages,
    sbEndless,  // with sbPages
    sbElastic,
    sbInertia,
    sbCollapsible,
    sbCollapseArrowOnly,  // the rest of a collapsed panel's band does not expand it
    sbCollapseNoMoveChildren,
    sbCollapseNoHideChildren,  // only stored
    sbFullCaption,             // the tab spans the whole width
    sbAutoPadding,             // Padding keeps clear of the caption and the scrollers
    sbFormSizer,               // the bottom-right corner resizes the vector form
    sbCaptionParentCol,
    sbParentAlpha,       // the background is as translucent as the vector form's frame
    sbParentAlphaAlt,    // the same, and Alpha takes it from there towards opaque
    sbSolidBorder,       // the tab's top-left corner is not pulled outwards
    sbForwardKeys,       // keys go to the parent first, and the panel refuses the focus
    sbReversedPosition,  // the scrollers lie along the top and the left
};
using TQuickScrollBoxOptions = TFlags<TQuickScrollBoxOption>;

}  // namespace zazodi
