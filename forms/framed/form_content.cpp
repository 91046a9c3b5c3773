// TCustomWPForm: the size and place of the content, rolling up and maximising.
#include <algorithm>

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "forms/framed/custom_wp_form.h"
#include "forms/framed/insets.h"
#include "runtime/tools/number_tools.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

int Quantise(int size, int step, int minimum, int maximum) {
    return ClampInt(size - (size - minimum) % std::max(step, 1), minimum, maximum);
}

TSize WithBorder(TPoint content_size, const TRect& border) {
    const TSize extent = BorderExtent(border);
    return {content_size.X + extent.Width, content_size.Y + extent.Height};
}

// The window around this content. A coordinate of MaxInt is taken from `corner`.
TRect WindowAround(int x, int y, int width, int height, const TRect& border, TPoint corner) {
    const TSize size = WithBorder({width, height}, border);
    return Bounds(x == MaxInt ? corner.X : x - border.Left, y == MaxInt ? corner.Y : y - border.Top, size.Width,
                  size.Height);
}

}  // namespace

// --- Size limits

void TCustomWPForm::SetMinMax(const TRect& value) {
    const int unbounded = Metrics().ScaleRound(kUnboundedSize);
    min_max_ = {value.Left, value.Top, std::min(value.Right, unbounded), std::min(value.Bottom, unbounded)};
    CaptionSize = value.TopLeft();
}

void TCustomWPForm::ResetMinMax() {
    SetMinMax({0, 0, MaxInt, MaxInt});
}

void TCustomWPForm::FixSizeToContent() {
    const auto [width, height] = GetContentRect().Size();
    min_max_ = {width, height, width, height};
}

int TCustomWPForm::QuantiseWidth(int width) const {
    return Quantise(width, SizingSnap.X, min_max_.Left, min_max_.Right);
}

int TCustomWPForm::QuantiseHeight(int height) const {
    return Quantise(height, SizingSnap.Y, min_max_.Top, min_max_.Bottom);
}

TSize TCustomWPForm::SmallestWindowSize() const {
    return WithBorder(CaptionSize, nc_border_);
}

TSize TCustomWPForm::LargestWindowSize() const {
    // SetDirectMinMax takes any maximum, and the border still has to fit on top.
    constexpr int kBeyondAnyScreen = MaxInt / 2;
    return WithBorder({std::min(min_max_.Right, kBeyondAnyScreen), std::min(min_max_.Bottom, kBeyondAnyScreen)},
                      nc_border_);
}

bool TCustomWPForm::CanResize(int& width, int& height) {
    const bool allowed = TForm::CanResize(width, height);
    if (!(WidthFixed() && HeightFixed()) && !Scaling()) {
        width = ClampInt(width, SmallestWindowSize().Width, LargestWindowSize().Width);
        height = ClampInt(height, SmallestWindowSize().Height, LargestWindowSize().Height);
    }
    return allowed;
}

void TCustomWPForm::WMGetMinMaxInfo(TMessage& message) {
    TForm::WMGetMinMaxInfo(message);
    if (Scaling())
        return;
    MINMAXINFO& info = *message.LParamAs<MINMAXINFO>();
    info.ptMinTrackSize = {SmallestWindowSize().Width, SmallestWindowSize().Height};
    info.ptMaxTrackSize = {LargestWindowSize().Width, LargestWindowSize().Height};
}

// --- The content's place

TRect TCustomWPForm::GetContentRect() const {
    return GetClientRect();
}

TRect TCustomWPForm::GetContentBounds() const {
    return InsideBorder(BoundsRect(), nc_border_);
}

void TCustomWPForm::SetContentBounds(int x, int y, int width, int height) {
    SetBoundsRect(WindowAround(x, y, width, height, nc_border_, BoundsRect().TopLeft()));
}

TWindowState TCustomWPForm::GetRestoredContentBounds(TRect& bounds) const {
    if (IsPlacementMaximized()) {
        bounds = InsideBorder(ToRect(Placement().rcNormalPosition), window_border_);
        return wsMaximized;
    }
    bounds = GetContentBounds();
    if (Captionized())
        bounds = Bounds(bounds.Left, bounds.Top, expanded_size_.Width, expanded_size_.Height);
    return wsNormal;
}

void TCustomWPForm::SetRestoredContentBounds(int x, int y, int width, int height) {
    if (IsPlacementMaximized()) {
        WINDOWPLACEMENT placement = Placement();
        const TPoint corner = ToRect(placement.rcNormalPosition).TopLeft();
        placement.rcNormalPosition = ToRECT(WindowAround(x, y, width, height, window_border_, corner));
        SetPlacement(placement);
        return;
    }
    const TKeepAlive keep(this);
    const TWindowState state = WindowState();
    TSize size{width, height};
    if (Captionized())
        expanded_size_ = std::exchange(size, GetContentRect().Size());
    SetContentBounds(x, y, size.Width, size.Height);
    SetWindowState(state);
}

// Without a window, that of a hidden one in the normal state.
WINDOWPLACEMENT TCustomWPForm::Placement() const {
    WINDOWPLACEMENT placement{.length = sizeof placement};
    if (HandleAllocated())
        GetWindowPlacement(WindowHandle(), &placement);
    return placement;
}

// Leaves the window's state and visibility as they are.
void TCustomWPForm::SetPlacement(WINDOWPLACEMENT placement) {
    placement.showCmd = Showing() ? SW_SHOWNA : SW_HIDE;
    SetWindowPlacement(WindowHandle(), &placement);
}

bool TCustomWPForm::IsPlacementMaximized() const {
    return Placement().showCmd == SW_SHOWMAXIMIZED;
}

// --- Rolling up and maximising

bool TCustomWPForm::Captionized() const {
    return CaptionSize.Y < min_max_.Top && GetContentRect().Height() <= CaptionSize.Y;
}

void TCustomWPForm::StoreExpandedSize() {
    if (!Captionized())
        expanded_size_ = GetContentRect().Size();
}

void TCustomWPForm::Captionize(bool value, bool keep_right) {
    if (value == Captionized())
        return;
    const TKeepAlive keep(this);
    SetMaximized(false);
    if (value)
        StoreExpandedSize();
    const TSize size = value ? TSize{CaptionSize.X, CaptionSize.Y} : expanded_size_;
    SetContentBounds(keep_right ? GetContentBounds().Right - size.Width : MaxInt, MaxInt, size.Width, size.Height);
}

void TCustomWPForm::SetMaximized(bool value) {
    if (value == Maximized())
        return;
    const TKeepAlive keep(this);
    const ScopedValue keep_expanded_size(expanded_size_, TSize(expanded_size_));
    const TWeakRef<TWinControl> locked = Visible() ? Parent() : nullptr;
    if (locked)
        LockRedraw(*locked);
    const ScopeExit unlock([&] {
        if (locked)
            UnlockRedraw(*locked, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    });
    SetWindowState(value ? wsMaximized : wsNormal);
}

}  // namespace zazodi
