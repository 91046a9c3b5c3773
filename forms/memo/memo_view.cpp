// TQuickCustomMemo: when and where its text is laid out, and zooming.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "forms/memo/quick_memo.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

constexpr int kLeastWrapWidth = 32;
constexpr float kSmallestZoom = 8;
constexpr float kLargestZoom = 32;

}  // namespace

// --- Layout

TQFFlags TQuickCustomMemo::TextFlags() const {
    TQFFlags flags = QFL_NoPrefix | (Editing() ? QFL_Editing : 0);
    flags |= alignment_ == taRightJustify ? QFL_Right : alignment_ == taCenter ? QFL_HCenter : QFL_Left;
    if (options_.Has(qmSingleLine))
        return flags | QFL_VCenter;
    if (!options_.HasAny({qmWordBreak, qmCharBreak}))
        return flags;
    flags |= options_.Has(qmWordBreak) ? QFL_WordBreak : QFL_CharBreak;
    return options_.Has(qmFillWidth) && !Editing() ? flags | QFL_FillWidth | QFL_Justify : flags;
}

TMemoLayoutParams TQuickCustomMemo::LayoutParams() const {
    const TRect view{0, CaptionRect().Bottom, ClientWidth(), ClientHeight()};
    TMemoLayoutParams params{
        .Area = view.Grown(-text_margins_.X, -text_margins_.Y), .Flags = TextFlags(), .ScrollerWidth = VScrollerSize()};
    params.LineHeight = std::max(1, params.SingleLine() ? params.Area.Height() : QuickFont()->GetLinePitch());
    if (params.Wraps())
        params.Area.Right = std::max(params.Area.Right, text_margins_.X + VScrollerSize() + kLeastWrapWidth);
    return params;
}

void TQuickCustomMemo::UpdateLayout() {
    if (!QuickFont() || Loading() || Destroying())
        return;
    const TKeepAlive keep(this);
    TDisplayText display(Text(), options_);
    if (OnGetDisplayText) {
        std::wstring shown = display.Shown();
        if (!Fire(OnGetDisplayText, shown))
            return;
        display.Substitute(std::move(shown));
    }
    layout_ = TMemoLayout(*QuickFont(), std::move(display), LayoutParams());
    remembered_x_.reset();
    UpdateExtents();
    PlaceSystemCaret();
    InvalidateView();
}

void TQuickCustomMemo::UpdateExtents() {
    const int bottom = layout_.Bottom() + text_margins_.Y;
    const int height = Editing() ? bottom : std::min(bottom, layout_.BoxBottom());
    SetHMax(layout_.Params().Wraps() ? kNoScroller : layout_.Right() + text_margins_.X);
    SetVMax(layout_.Params().SingleLine() ? kNoScroller : height);
}

void TQuickCustomMemo::UpdateFontOffset() {
    TQuickFont& font = *QuickFont();
    const bool spaced = font.YSpacing != 1;
    const bool centred = options_.Has(qmAutoYOffset) && !options_.Has(qmSingleLine);
    if (!spaced && !centred)
        return;
    const double line_height = font.GetLineHeight();
    const double leading = spaced ? font.GetLinePitch() - line_height : 0;
    const double capitals = centred ? font.GetCapCenter2() - line_height : 0;
    font.YOffset = std::ceil((leading - capitals) / 2 - 0.5);
}

int TQuickCustomMemo::PositionAt(TPoint point) const {
    const TPoint at = point + ScrollPos();
    const int pos = layout_.PositionAt({static_cast<double>(at.X), static_cast<double>(at.Y)});
    // The first half of a surrogate pair has all of its width, so a hit between the two lies behind the pair.
    return NextCharacter(Text(), pos - 1);
}

// --- What calls for a new layout

void TQuickCustomMemo::Loaded() {
    const TKeepAlive keep(this);
    TVectorPanel::Loaded();
    UpdateFontOffset();
    UpdateLayout();
}

void TQuickCustomMemo::Resize() {
    const TKeepAlive keep(this);
    UpdateLayout();
    TVectorPanel::Resize();
}

void TQuickCustomMemo::CreateWnd() {
    const TKeepAlive keep(this);
    TVectorPanel::CreateWnd();
    UpdateLayout();
}

void TQuickCustomMemo::UpdateCaptionRect() {
    const TKeepAlive keep(this);
    const int old_bottom = CaptionRect().Bottom;
    TVectorPanel::UpdateCaptionRect();
    if (CaptionRect().Bottom != old_bottom)
        UpdateLayout();
}

void TQuickCustomMemo::CMFontChanged(TMessage& message) {
    TVectorPanel::CMFontChanged(message);
    if (!QuickFont())
        return;
    UpdateFontOffset();
    UpdateLayout();
}

void TQuickCustomMemo::ChangeScale(int m, int d) {
    const TKeepAlive keep(this);
    const auto scaled = [=](int length) { return static_cast<int>(MulDiv64(length, m, d)); };
    text_margins_ = {scaled(text_margins_.X), scaled(text_margins_.Y)};
    TVectorPanel::ChangeScale(m, d);
    UpdateLayout();
}

// --- Scrolling and zooming

void TQuickCustomMemo::ScrollerChanged(TComponent* sender) {
    const TKeepAlive keep(this);
    TVectorPanel::ScrollerChanged(sender);
    // The faded margins do not move with the text.
    if (options_.HasAny({qmVFadeOut, qmHFadeOut}))
        InvalidateView();
    PlaceSystemCaret();
}

void TQuickCustomMemo::Zoom(float delta, TPoint point) {
    if (!CanZoom())
        return;
    const TKeepAlive keep(this);
    const float old_height = QuickFont()->Height();
    const float wanted = delta > kAbsoluteZoom - 1 ? delta - kAbsoluteZoom : old_height + delta;
    const float height = std::clamp(wanted, kSmallestZoom, Metrics().ScaleFloat(kLargestZoom));
    if (height == old_height)
        return;

    const int pos = PositionAt(point);
    const TPoint old_point = point + ScrollPos();
    const TPointF before = layout_.PointOf(pos);
    QuickFont()->SetHeight(height);
    const TPointF after = layout_.PointOf(pos);

    const double growth = height / old_height;
    ScrollTo(trHorizontal, Round(after.X + (old_point.X - before.X) * growth) - point.X, smClampToMoveRange);
    ScrollTo(trVertical, Round(after.Y + (old_point.Y - before.Y) * growth) - point.Y, smClampToMoveRange);
    StopScrollerSmoothing();
}

}  // namespace zazodi
