// TCustomVectorPanel: making its scrollers, and laying them out.
#include <algorithm>

#include "forms/panel/vector_panel.h"
#include "framework/drawing/colors.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

constexpr int kSmoothingMs = 350;
constexpr int kInertiaMs = 1500;
constexpr float kMoveSpeed = 2;
constexpr int kLineSize = 32;
constexpr int kLinesPerPage = 4;

constexpr int kLeastThickness = 4;
// In thicknesses: a scroller that is no longer than this is hidden.
constexpr double kLeastLength = 1.5;
// In 256ths of the colour's luma.
constexpr int kFlatButtonLighten = 192;

constexpr TTrackBarOrientation OtherAxis(TTrackBarOrientation axis) {
    return axis == trHorizontal ? trVertical : trHorizontal;
}

// Even a size of 0 gets a thickness here, so the layout has a rectangle to work with;
// PlaceScroller hides such a scroller.
constexpr int Thickness(int scroller_size) {
    return std::max(scroller_size, kLeastThickness);
}

// Range is how far the content reaches beyond the view, and 0 means that there is nothing to
// scroll.
struct TScrollerPlace {
    TRect Bounds;
    int Range = 0;
};

// By axis. The horizontal scroller runs the whole width, and the vertical one ends at it. `overlap` is how far a
// scroller's own border reaches under that of its neighbour.
std::array<TScrollerPlace, 2> LayOutScrollers(const TCustomVectorPanel& panel, int overlap, bool bordered) {
    const bool reversed = panel.ScrollOptions.Has(sbReversedPosition);
    const TRect client = panel.ClientRect();
    const TRect frame = bordered ? client.Grown(overlap, overlap) : client;
    const TRect band = panel.CaptionRect();
    const int top = band.Empty() ? frame.Top : band.Bottom;

    // A collapsing panel may have less room below its band than the scroller wants: with a height
    // of 30, a band of 24 and a size of 16, 6 remain.
    const int height = std::max(0, std::min(Thickness(panel.HScrollerSize()), panel.Height() - band.Bottom));
    const int width = Thickness(panel.VScrollerSize());
    TScrollerPlace across{Bounds(frame.Left, reversed ? band.Bottom : frame.Bottom - height, frame.Width(), height)};
    TScrollerPlace down{Bounds(reversed ? frame.Left : frame.Right - width, top, width, 0)};

    // Each scroller takes room from the other's view, so this works out the horizontal range for a
    // given right edge, and from it the vertical scroller's range and extent.
    const auto fit_left_of = [&](int view_right) {
        across.Range = panel.HScroller() ? std::max(0, panel.HMax() - view_right) : 0;
        const bool takes_room = across.Range > 0 && panel.HScrollerSize() > 0;
        const int view_bottom = takes_room && !reversed ? across.Bounds.Top : client.Bottom;
        down.Range = panel.VScroller() ? std::max(0, panel.VMax() - view_bottom) : 0;
        down.Bounds.Top = takes_room && reversed ? across.Bounds.Bottom - overlap : top;
        down.Bounds.Bottom = std::max(down.Bounds.Top, view_bottom + overlap);
    };
    fit_left_of(client.Right);
    // The first pass assumed the full width. Take a client of 200 by 100, sizes of 16, no overlap,
    // HMax 195 and VMax 150: the first pass gives ranges of 0 and 50, the second, with 184 left,
    // gives 11 and 66. Two passes are enough, since a narrower view can only raise both ranges.
    // Reversed scrollers leave the right and bottom edges of the view alone and need just one.
    if (down.Range > 0 && !reversed)
        fit_left_of(down.Bounds.Left);
    return {across, down};
}

}  // namespace

// --- Scrollers on demand

void TCustomVectorPanel::SetMax(TAxis axis, int value) {
    // The value is stored even during destruction, but no scroller is made or changed then.
    if (std::exchange(axes_[axis].Max, value) != value && !Destroying())
        ManageScroller(axis);
}

void TCustomVectorPanel::ManageScroller(TAxis axis) {
    // An alignment may change the automatic extents, and so come back here.
    const ScopedAlignLock lock(*this);
    // A negative maximum means no scroller at all. With 0 there is one, but it stays hidden for
    // want of a range.
    if (axes_[axis].Max < 0)
        FreeScroller(axis);
    else if (Scroller(axis))
        Scroller(axis)->SetMinMax(0, axes_[axis].Max);
    else
        CreateScroller(axis);
    ArrangeContent();
    // ArrangeContent also links them, but it returns early while the panel has no window handle.
    LinkScrollers();
}

void TCustomVectorPanel::CreateScroller(TAxis axis) {
    auto* const scroller = Create<TQuickScrollBoxScroller>(this);
    // Stored before SetParent, because CMControlChange has to recognise the scroller when it
    // arrives as a new child, and ConfigureScroller looks it up by its axis.
    axes_[axis].Scroller = scroller;
    scroller->ControlStyle.Include(csNoDesignVisible);
    scroller->SetNoScroll(true);
    scroller->SetOptions(scroller->Options() - nbHideArrows + nb1To1KnobWidth);
    scroller->SetSmoothingTime(kSmoothingMs);
    scroller->MoveSpeed = kMoveSpeed;
    if (Transparent())
        scroller->MakeTransparent(/*solid=*/true);
    scroller->SetParent(this);
    scroller->BringToFront();
    scroller->SetOrientation(axis);
    scroller->SetMinMax(0, axes_[axis].Max);
    scroller->MoveTo(axes_[axis].Pos, /*notify=*/false);
    ConfigureScroller(axis);
    // Connected last, so that none of the steps above can reach ScrollerChanged.
    scroller->OnChange = [this](TComponent* sender) { ScrollerChanged(sender); };
}

void TCustomVectorPanel::FreeScroller(TAxis axis) {
    TQuickScrollBoxScroller* const scroller = Scroller(axis);
    if (!scroller)
        return;
    const TKeepAlive keep(scroller);
    // OnChange is still connected, so the content moves back to its start through ScrollerChanged
    // before the scroller goes. Handlers run on the way, hence the keep-alive.
    scroller->MoveTo(0, /*notify=*/true);
    scroller->StopSmoothing(/*notify=*/true);
    scroller->Free();
}

void TCustomVectorPanel::LinkScrollers() {
    for (const TAxis axis : kAxes) {
        // A hidden neighbour is unlinked, so this has to run again whenever the visibility of
        // either scroller may have changed.
        if (Scroller(axis))
            Scroller(axis)->LinkedScroller = IsScrollerVisible(OtherAxis(axis)) ? Scroller(OtherAxis(axis)) : nullptr;
    }
}

void TCustomVectorPanel::CMControlChange(TMessage& message) {
    TExtraQuickCustomControl::CMControlChange(message);
    const auto* const child = reinterpret_cast<TControl*>(message.WParam);
    if (child == HScroller() || child == VScroller() || Destroying())
        return;
    // A child that has just been added may lie above the scrollers, so they are raised again.
    for (const TAxis axis : kAxes) {
        if (Scroller(axis))
            Scroller(axis)->BringToFront();
    }
}

bool TCustomVectorPanel::IsScrollerVisible(TAxis axis) const {
    return Scroller(axis) && Scroller(axis)->Visible();
}

bool TCustomVectorPanel::IsScrollerUsable(TAxis axis) const {
    // Being visible is not required: a scroller of size 0 is hidden, yet ScrollIntoView can still
    // move the content with it.
    return Scroller(axis) && Scroller(axis)->MoveMin() < Scroller(axis)->MoveMax();
}

// --- Their look

void TCustomVectorPanel::SetScrollerSizes(int horizontal, int vertical) {
    const TKeepAlive keep(this);
    // Both sizes are stored before anything is arranged, since the layout of each scroller depends
    // on the other's.
    axes_[trHorizontal].ScrollerSize = horizontal;
    axes_[trVertical].ScrollerSize = vertical;
    ArrangeContent();
    ConfigureScrollers();
}

void TCustomVectorPanel::SetScrollerColor(TColor value) {
    if (std::exchange(scroller_color_, value) != value)
        ConfigureScrollers();
}

void TCustomVectorPanel::SetScrollerBtnStyle(TBtnFrameStyle value) {
    if (std::exchange(scroller_btn_style_, value) == value)
        return;
    // The frame style also decides whether the scrollers overlap their neighbours and the border,
    // so the layout has to follow.
    ConfigureScrollers();
    ArrangeContent();
}

void TCustomVectorPanel::SetScrollerStyle(TQuickScrollerStyle value) {
    if (std::exchange(scroller_style_, value) == value)
        return;
    ConfigureScrollers();
    ArrangeContent();
}

void TCustomVectorPanel::ConfigureScrollers() {
    for (const TAxis axis : kAxes)
        ConfigureScroller(axis);
}

void TCustomVectorPanel::ConfigureScroller(TAxis axis) {
    TQuickScrollBoxScroller* const scroller = Scroller(axis);
    if (!scroller)
        return;
    // An arrow then fits the corner that it shares with the other scroller.
    const int other_size = axes_[OtherAxis(axis)].ScrollerSize;
    // With a neighbour of size 2 the arrow is 4 wide, as that neighbour is laid out; without one
    // it takes this scroller's own size.
    scroller->SetArrowsWidth(other_size > 0 ? Thickness(other_size) : axes_[axis].ScrollerSize);
    scroller->SetBtnStyle(scroller_btn_style_);
    scroller->SetStyle(scroller_style_);
    const bool flat = scroller->BtnStyle() == FS_TeskFlat2;
    scroller->SetOptions(scroller->Options().With(nbNotPressed, flat));
    scroller->SetColor(flat ? ShadeByLuma(ColorToRGB(scroller_color_), kFlatButtonLighten) : scroller_color_);
}

void TCustomVectorPanel::InvalidateScrollers() {
    for (const TAxis axis : kAxes) {
        if (Scroller(axis))
            Scroller(axis)->Invalidate();
    }
}

// --- Their places and ranges

void TCustomVectorPanel::ArrangeContent() {
    if (!HandleAllocated() || Destroying())
        return;
    // Moving the scrollers and changing the padding both ask for an alignment, so the lock is held
    // to the end of the method.
    const ScopedAlignLock lock(*this);
    // Scrollers with a frame overlap by one line, so that two borders do not show side by side.
    // The frameless styles have nothing to hide.
    const bool frameless = scroller_btn_style_ == FS_VectorTransparent || scroller_btn_style_ == FS_Transparent;
    const auto places = LayOutScrollers(*this, frameless ? 0 : Metrics().LineWidth, border_style_ != bsNone);
    for (const TAxis axis : kAxes)
        PlaceScroller(axis, places[axis].Bounds, places[axis].Range);
    LinkScrollers();
    // Padding comes last because it is read off the scrollers' final bounds.
    if (ScrollOptions.Has(sbAutoPadding))
        PadForScrollers();
}

void TCustomVectorPanel::PlaceScroller(TAxis axis, const TRect& bounds, int range) {
    TQuickScrollBoxScroller* const scroller = Scroller(axis);
    if (!scroller)
        return;
    const TKeepAlive keep(scroller);
    const bool paged = ScrollOptions.Has(sbPages);
    const int size = axes_[axis].ScrollerSize;
    const int length = axis == trVertical ? bounds.Height() : bounds.Width();

    scroller->SetOptions(scroller->Options().With({nbElastic, nbAutoElastic}, ScrollOptions.Has(sbElastic)));
    // This replaces the full extent that ManageScroller set: content 150 high in a view of 84
    // scrolls from 0 to 66.
    scroller->SetMinMax(0, range);
    scroller->SetBoundsRect(bounds);
    // A scroller of size 16 shows only when it is longer than 24.
    scroller->SetVisible(range > 0 && size > 0 && length > kLeastLength * size);
    scroller->SetInertiaTime(ScrollOptions.Has(sbInertia) ? kInertiaMs : 0);
    scroller->SetOptions(
        scroller->Options().With(nbPages, paged).With(nbEndless, paged && ScrollOptions.Has(sbEndless)));
    // Two arrows have to fit into the length: at a size of 16 and a length of 30, each gets 15.
    if (!paged)
        scroller->SetArrowsWidth(std::min(Thickness(size), length / 2));
    // With pages, a line step and a page step both cover the whole length; otherwise they are 32
    // and 128.
    scroller->SetLineSize(paged ? length : kLineSize);
    scroller->SetPageSize(paged ? length : kLinesPerPage * kLineSize);
    // The setters above may notify, and a handler may have begun to free the scroller.
    if (!scroller->Destroying())
        Fire(OnAdjustScroller, scroller);
}

void TCustomVectorPanel::PadForScrollers() {
    const bool reversed = ScrollOptions.Has(sbReversedPosition);
    // Starts from the present padding, so a side without a scroller keeps its own. A vertical
    // scroller that begins at 184 in a panel 200 wide gives 16 on the right.
    TRect padding = Padding();
    if (const TControl* const down = VScroller(); down && reversed)
        padding.Left = down->BoundsRect().Right;
    else if (down)
        padding.Right = Width() - down->Left();
    if (const TControl* const across = HScroller(); across && reversed)
        padding.Top = across->BoundsRect().Bottom;
    else if (across)
        padding.Bottom = Height() - across->Top();
    SetPadding(padding);
}

}  // namespace zazodi
