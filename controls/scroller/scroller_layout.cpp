// Where the scroller's arrows, track and knob lie.
#include <algorithm>
#include <cmath>

#include "controls/metrics/ui_settings.h"
#include "controls/scroller/scroller_buttons.h"
#include "framework/drawing/colors.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

constexpr TSize kDefaultSize{200, 17};

// The least width of the knob lies between these two, as the track allows.
constexpr float kCrampedKnobWidth = 11;
constexpr float kRoomyKnobWidth = 22;
constexpr int kNumberMargins = 16;
constexpr float kKnobWidthGranule = 3;
// In lines.
constexpr int kLeastSelectionWidth = 3;

constexpr float kMouseHitMargin = 2;
constexpr float kTouchHitMargin = 24;

// Keeps lengths that follow from a range within what pixel arithmetic can hold.
constexpr double kMostPixels = 1 << 20;

// The clamp comes before the conversion to int, so a range of 1e12 gives 1048576 pixels instead of
// overflowing.
int RoundToPixels(double length) {
    return Round(std::clamp(length, -kMostPixels, kMostPixels));
}

}  // namespace

void TQuickScroller::SetUp() {
    TQuickBorderedControl::SetUp();
    ControlStyle = ControlStyle - TControlStyle{csAcceptsControls, csSetCaption} + csDesignInteractive;
    SetQuickFlags(QuickFlags() + TQuickFlags{qfBuffered, qfTouchTarget});
    CreateQuickFont();
    // Layout and StyleButtons return at once while knob_ is null, so the knob has to exist before
    // the colour and bounds are set. The font is made earlier still, as NaturalKnobWidth measures
    // with it.
    knob_ = Create<TQuickScrollerHandle>(this, *this);
    SetColor(clSilver);
    SetBounds(Left(), Top(), kDefaultSize.Width, kDefaultSize.Height);
    Layout();
}

void TQuickScroller::TearDown() {
    if (drag_.Mode != TDragMode::None)
        EndDrag({});
    TQuickBorderedControl::TearDown();
}

void TQuickScroller::Loaded() {
    // The base class goes first, because Layout does nothing as long as Loading() holds.
    TQuickBorderedControl::Loaded();
    options_.Include({nbPaint_Arrows, nbPaint_Handle});
    Layout();
}

void TQuickScroller::CreateWnd() {
    TQuickBorderedControl::CreateWnd();
    Layout();
}

void TQuickScroller::Resize() {
    Layout();
    TQuickBorderedControl::Resize();
}

void TQuickScroller::CMEnabledChanged(TMessage& message) {
    TQuickBorderedControl::CMEnabledChanged(message);
    Layout();
}

void TQuickScroller::CMTextChanged(TMessage& message) {
    TQuickBorderedControl::CMTextChanged(message);
    knob_->SetCaption(Text());
}

void TQuickScroller::SetOrientation(TTrackBarOrientation value) {
    if (std::exchange(orientation_, value) == value)
        return;
    StyleButtons();
    Layout();
}

void TQuickScroller::SetOptions(TNumBarOptions value) {
    if (value == options_)
        return;
    // What the old set had and the new one lacks; std::exchange hands back the old set.
    const TNumBarOptions removed = std::exchange(options_, value) - value;
    if (removed.Has(nbCanSelect))
        sel_min_ = 0;
    if (removed.Has(nbShowNumber))
        knob_->SetCaption(Text());
    // The arrows are made the first time they are wanted. Setting nbHideArrows later hides them
    // but keeps the objects.
    if (!value.Has(nbHideArrows) && !arrows_[0])
        CreateArrows();
    Layout();
}

void TQuickScroller::CreateArrows() {
    // Both arrows are made before any styling, since StyleButtons stops at the first null entry.
    for (TQuickScrollerBtn*& arrow : arrows_)
        arrow = Create<TQuickScrollerBtn>(this, *this);
    StyleButtons();
}

void TQuickScroller::SetArrowsWidth(int value) {
    if (std::exchange(arrows_width_, value) != value)
        Layout();
}

void TQuickScroller::ChangeScale(int m, int d) {
    const int line = Metrics().LineWidth;
    // An arrow's border line does not scale, only the rest: 17 with a line of 1 becomes 16 * 2 + 1
    // = 33 at double scale. The result is held in a local across the base call, because any Layout
    // run meanwhile rewrites arrows_width_ under nbPages and nbArrowsOnly.
    const int arrows_width = static_cast<int>(MulDiv64(arrows_width_ - line, m, d)) + line;
    TQuickBorderedControl::ChangeScale(m, d);
    arrows_width_ = arrows_width;
    if (options_.Has(nbArrowsOnly)) {
        // The two arrows share one line in the middle, so widths of 33 make a length of 65, and
        // Layout gets 33 back from (65 + 1) / 2.
        const int length = 2 * arrows_width - line;
        IsVertical() ? SetHeight(length) : SetWidth(length);
    }
    Layout();
}

TRect TQuickScroller::Span(int start, int end) const {
    return IsVertical() ? TRect{0, start, Thickness(), end} : TRect{start, 0, end, Thickness()};
}

TRect TQuickScroller::GetContentRect() const {
    const int arrow = ArrowsShown() ? arrows_width_ : 0;
    // The end is held at or after the start, so arrows that together exceed the scroller leave an
    // empty rectangle, not an inverted one.
    return Span(arrow, std::max(arrow, AxisLength() - arrow));
}

bool TQuickScroller::ArrowsShown() const {
    return arrows_[0] && Enabled() && !options_.Has(nbHideArrows);
}

int TQuickScroller::PageCount() const {
    constexpr double kMostPages = 1 << 14;
    // The last page starts at given_max_, hence the one added: a maximum of 300 with pages of 100
    // gives 4. A page size of zero or less counts as one page, and the clamp bounds the loop over
    // the page dots.
    return page_size_ > 0 ? Round(std::clamp(given_max_ / page_size_, 0.0, kMostPages)) + 1 : 1;
}

// Works from the outside in: arrow width, arrows, track, then knob. Each step reads what the one
// before has stored, so the order matters. UpdateKnobWidth comes last because it fires events and
// may return early.
void TQuickScroller::Layout() {
    if (!knob_ || Loading() || Destroying())
        return;
    const TKeepAlive keep(this);
    const int line = Metrics().LineWidth;
    const bool paged = options_.Has(nbPages);
    geometry_.PageWidth = paged ? Thickness() : 0;
    const int pages_length = PageCount() * geometry_.PageWidth;
    if (paged)
        arrows_width_ = std::max(0, (AxisLength() - pages_length) / 2);
    if (options_.Has(nbArrowsOnly))
        arrows_width_ = (AxisLength() + line) / 2;
    LayOutArrows();

    // The track is measured for the knob without its border, which PlaceKnob lets stick out by a
    // line. With arrows of 17, a line of 1 and a framed knob it starts at 18, so the knob's border
    // begins at 17, where the arrow ends. Out of a length of 200 that leaves 200 - 36 = 164.
    geometry_.TrackStart = ArrowsShown() ? arrows_width_ + (KnobHasFrame() ? line : 0) : line;
    const int length = paged ? pages_length - (KnobHasFrame() ? 0 : 2 * line) : AxisLength() - 2 * geometry_.TrackStart;
    geometry_.TrackLength = std::max(0, length);
    Invalidate();
    UpdateKnobWidth();
}

void TQuickScroller::LayOutArrows() {
    for (TQuickScrollerBtn* const arrow : arrows_) {
        // Tested on each pass, since an OnRelease handler run for the first arrow may begin to
        // destroy the scroller.
        if (!arrow || Destroying())
            return;
        const int start = arrow->Index() == 0 ? 0 : AxisLength() - arrows_width_;
        arrow->SetBoundsRect(Span(start, start + arrows_width_));
        arrow->SetVisible(ArrowsShown());
        // Last, because disabling a held arrow fires OnRelease.
        arrow->SetEnabled(Enabled());
    }
}

int TQuickScroller::LeastKnobWidth() const {
    if (options_.Has(nbReversed))
        return 0;
    // Two thirds of the room, held between the two limits. At scale 1 with a line of 1, a track of
    // 16 gives 18 * 2 / 3 = 12, and one of 164 gives 22. A track of 10 gives 11, more than its own
    // length, and UpdateKnobWidth then hides the knob.
    const int share = Round((geometry_.TrackLength + 2 * Metrics().LineWidth) * 2 / 3.0);
    return std::clamp(share, Metrics().ScaleRound(kCrampedKnobWidth), Metrics().ScaleRound(kRoomyKnobWidth));
}

int TQuickScroller::NaturalKnobWidth() const {
    if (options_.Has(nbPages))
        return geometry_.PageWidth;
    const int room = geometry_.TrackLength + 2 * Metrics().LineWidth;
    const double range = move_max_ - move_min_;
    // With nb1To1KnobWidth the knob leaves one free pixel per unit: room for 166 and a range of
    // 100 make it 66 wide. Otherwise it takes its share of range + 1 units, and the lower bound of
    // 1 keeps a negative range from dividing by zero.
    const int base =
        options_.Has(nb1To1KnobWidth) ? room - RoundToPixels(range) : Round(room / std::max(range + 1, 1.0));
    if (!options_.Has(nbShowNumber))
        return std::max(base, LeastKnobWidth());
    // Measured over min_ and max_, not the narrower move range, because the number shown may come
    // from an elastic zone.
    const std::wstring widest = std::to_wstring(Round64(std::max(std::abs(min_), std::abs(max_))));
    const int number_width = QuickFont()->TextExtent(widest).Width + kNumberMargins;
    return std::max(base, Metrics().ScaleRound(static_cast<float>(number_width)));
}

void TQuickScroller::UpdateKnobWidth() {
    if (Loading() || Destroying())
        return;
    const TKeepAlive keep(this);
    const bool selects = options_.Has(nbCanSelect);
    const int borders = 2 * Metrics().LineWidth;
    geometry_.KnobInnerWidth = 0;
    if (!selects) {
        int width = NaturalKnobWidth();
        if (!Fire(OnSetKnobWidth, width))
            return;
        // The cap follows the event, so a handler cannot make the knob longer than the track and
        // its borders.
        width = std::min(width, geometry_.TrackLength + borders);
        if (options_.Has(nbSnapKnobWidth) && style_ == ssDefault) {
            const int granule = Metrics().ScaleRound(kKnobWidthGranule);
            // Rounds down, so the cap still holds. With borders of 2 and a granule of 3, a width
            // of 23 becomes 25 / 3 * 3 - 2 = 22. A tiny width can turn negative here, hence the
            // lower bound of 0 below.
            width = (width + borders) / granule * granule - borders;
        }
        geometry_.KnobWidth = std::max(0, width);
        geometry_.KnobInnerWidth = geometry_.KnobWidth - borders;
    }
    knob_->SetVisible(selects || (Enabled() && geometry_.TrackLength > LeastKnobWidth()));
    // The position is applied again even though it is unchanged, as its pixel depends on the
    // geometry just stored.
    MoveTo(position_, true);
}

void TQuickScroller::PlaceKnob() {
    if (Loading() || Destroying())
        return;
    const int line = Metrics().LineWidth;
    // Unlike std::clamp, this is defined even if move_min_ exceeds move_max_; it then gives
    // move_max_.
    const double start = std::min(std::max(position_, move_min_), move_max_);
    int inner_left = ValueToPixel(start);
    int hit_margin = 0;
    if (options_.Has(nbCanSelect)) {
        const int least = kLeastSelectionWidth * line;
        // Pulls the left edge back so that the least width still fits at the end. With a line of 1
        // and a track from 18 to 182, a start at 181 moves to 179, and an empty span gets a knob
        // of 3 + 2 = 5 pixels.
        inner_left = std::min(inner_left, geometry_.TrackStart + geometry_.TrackLength - least);
        const int inner_right = ValueToPixel(std::min(start + sel_length_, move_max_));
        geometry_.KnobWidth = std::max(least, inner_right - inner_left) + 2 * line;
        hit_margin = Metrics().ScaleRound(InputDeviceMode == idTouch ? kTouchHitMargin : kMouseHitMargin);
    }
    geometry_.KnobLeft = inner_left - line;
    knob_->SetMargins({hit_margin, hit_margin, hit_margin, hit_margin});
    knob_->SetHotMargins(hit_margin > 0);
    if (options_.Has(nbShowNumber))
        knob_->SetCaption(std::to_wstring(Round64(position_)));
    MoveKnob(Span(geometry_.KnobLeft, geometry_.KnobLeft + geometry_.KnobWidth));
}

void TQuickScroller::MoveKnob(const TRect& bounds) {
    // A move too small to change a pixel ends here without repainting.
    if (bounds == knob_->BoundsRect())
        return;
    if (style_ == ssDefault) {
        // The pattern of the track beyond the knob moves with it.
        InvalidateAreaInRoot(GetContentRect());
    } else if (btn_style_ == FS_TeskFlat2) {
        const int line = Metrics().LineWidth;
        for (const TRect& area : {knob_->BoundsRect(), bounds})
            InvalidateAreaInRoot(area.Grown(line, line));
    }
    knob_->SetBoundsRect(bounds);
}

}  // namespace zazodi
