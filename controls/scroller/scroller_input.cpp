// How the mouse, its wheel and the keys move a scroller.
#include <algorithm>
#include <cmath>

#include "base/scope_exit.h"
#include "controls/core/control_input.h"
#include "controls/scroller/scroller_buttons.h"
#include "controls/value/relative_drag.h"

namespace zazodi {
namespace {

constexpr TScrollerMoveFlags kDragFlags{smSmooth, smSample};

// A line that is this share of the range or more is step enough for one wheel message.
constexpr double kCoarseLineShare = 1.0 / 16;
// Keeps the zoom factor of a selection finite.
constexpr double kMostDoublings = 256;

}  // namespace

void TQuickScroller::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    TQuickBorderedControl::MouseDown(button, shift, x, y);
    MouseDownAt(button, shift, {x, y}, TZone::Track);
}

// Presses on the track, the knob and the arrows meet here, with the position in scroller
// coordinates. While a drag runs, further buttons are ignored.
void TQuickScroller::MouseDownAt(TMouseButton button, TShiftState shift, TPoint pos, TZone zone) {
    if (Destroying() || drag_.Mode != TDragMode::None || (button == mbRight && PopupMenu()))
        return;
    const TKeepAlive keep(this);
    if (TabStop && CanFocus())
        SetFocus();
    // Moving the focus runs handlers, which may have destroyed the scroller.
    if (Destroying())
        return;
    if (button == mbX1 || button == mbX2) {
        // X1 goes left or down, as it does on a wheel.
        PressArrow((button == mbX1) == IsVertical() ? 1 : 0);
        return;
    }

    const int pixel = Along(pos);
    const bool relative = button == mbMiddle || shift.Has(ssAlt);
    const bool selects = options_.Has(nbCanSelect) && !relative;
    if (selects && button == mbRight && shift.Has(ssCtrl)) {
        // Both ends are the same value, which asks for a selection of no length at the pointer.
        SetSelection(PixelToValue(pixel), PixelToValue(pixel), true, smRelease);
        return;
    }
    BeginMouseCapture(this);
    if (Destroying())
        return EndMouseCapture(this);
    // Filled after the capture is taken, so a capture change on the way finds no drag to end. The
    // fields not named fall back to their defaults, including the sideways sum.
    drag_ = {.Zone = zone, .LastPixel = pixel};
    if (selects && (button == mbRight || shift.Has(ssCtrl))) {
        drag_.Mode = TDragMode::NewSelection;
        drag_.Anchor = PixelToValue(pixel);
    } else if (relative || button == mbRight) {
        BeginRelativeMove(shift, pos);
    } else {
        BeginKnobDrag(shift, pixel);
    }
    // The relative drag may have refused to start, and then the capture must be given back.
    if (drag_.Mode == TDragMode::None) {
        EndMouseCapture(this);
        return;
    }
    if (!options_.Has(nbNotPressed))
        knob_->ShowDragged();
    // Follows once without waiting for a mouse move, so a press on the track acts immediately.
    FollowDrag(shift, pixel);
}

void TQuickScroller::PressArrow(int index) {
    if (!ArrowsShown())
        return;
    TQuickScrollerBtn* const arrow = arrows_[index];
    const TKeepAlive keep(arrow);
    // The arrow gets the capture so that the button's release reaches it and stops the repeat.
    BeginMouseCapture(arrow);
    arrow->MouseDown(mbLeft, ssLeft, 0, 0);
}

void TQuickScroller::BeginRelativeMove(TShiftState shift, TPoint pos) {
    if (!BeginRelativeDrag(this, ClientToScreen(pos), shift))
        return;
    drag_.Mode = TDragMode::Relative;
    drag_.StartLength = sel_length_;
    // A linked pair only pans, so it starts from the position. A zoom needs the centre of the
    // selection.
    drag_.Anchor = LinkedScroller ? position_ : position_ + sel_length_ / 2;
    // MoveAnchorBy works on the linked scroller's own anchor, though that scroller's Mode stays
    // None.
    if (LinkedScroller)
        LinkedScroller->drag_.Anchor = LinkedScroller->position_;
}

void TQuickScroller::BeginKnobDrag(TShiftState shift, int pixel) {
    const int line = Metrics().LineWidth;
    // Keeps the grabbed point under the pointer. With the knob at 40, a line of 1 and a press at
    // 50 the offset is -9, so a pointer at 60 asks for pixel 51, ten further than the inner edge
    // at 41.
    drag_.GrabOffset = geometry_.KnobLeft + line - pixel;
    if (drag_.Zone == TZone::StartEdge) {
        drag_.Mode = TDragMode::StartEdge;
        drag_.Anchor = position_ + sel_length_;
    } else if (drag_.Zone == TZone::EndEdge) {
        drag_.Mode = TDragMode::EndEdge;
        drag_.Anchor = position_;
        // Shifts the reference from the inner left edge to the inner right edge.
        drag_.GrabOffset += geometry_.KnobWidth - 2 * line;
    } else {
        drag_.Mode = TDragMode::Knob;
        const bool slides = options_.Has(drag_.Zone == TZone::Knob ? nbSlideKnob : nbSlideKnobOnly);
        // Without sliding, the middle of the knob goes to the pointer.
        if (!slides || shift.Has(ssCtrl))
            drag_.GrabOffset = -geometry_.KnobInnerWidth / 2;
    }
}

void TQuickScroller::MouseMove(TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    FollowDrag(shift, Along({x, y}));
    if (!Destroying())
        TQuickBorderedControl::MouseMove(shift, x, y);
}

void TQuickScroller::FollowDrag(TShiftState shift, int pixel) {
    const ScopedValue following(following_drag_, true);
    const double value = PixelToValue(pixel + drag_.GrabOffset);
    switch (drag_.Mode) {
    case TDragMode::None:
        return;
    case TDragMode::Knob:
        return FollowKnobDrag(shift, pixel);
    case TDragMode::Relative:
        return FollowRelativeDrag(shift);
    case TDragMode::NewSelection:
        return SetSelection(drag_.Anchor, value, true);
    case TDragMode::StartEdge:
        // The edge stops sel_min_ short of the fixed end and cannot cross it. With the anchor at
        // 80 and sel_min_ at 10, a pointer at 75 still gives 70.
        return SetSelection(std::min(value, drag_.Anchor - sel_min_), drag_.Anchor, true);
    case TDragMode::EndEdge:
        return SetSelection(drag_.Anchor, std::max(value, drag_.Anchor + sel_min_), true);
    }
}

void TQuickScroller::FollowKnobDrag(TShiftState shift, int pixel) {
    // Shift inverts the option, whichever way it is set.
    const bool incremental = options_.Has(nbIncrementalScroll) != shift.Has(ssShift);
    const bool before_knob = pixel >= arrows_width_ && pixel < geometry_.KnobLeft;
    const bool after_knob = pixel >= geometry_.KnobLeft + geometry_.KnobWidth && pixel < AxisLength() - arrows_width_;
    if (incremental && drag_.Zone == TZone::Track && ArrowsShown() && (before_knob || after_knob)) {
        // Cleared before the arrow takes the capture, or the capture change would end this drag
        // and release the value. EndDrag then does nothing, so the knob's look is reset here.
        drag_.Mode = TDragMode::None;
        knob_->ShowReleased(shift.Has(ssTouch));
        PressArrow(after_knob ? 1 : 0);
    } else if (options_.Has(nbReversed)) {
        // One unit per pixel, against the pointer: from position 50, a move from pixel 100 to 104
        // gives 46.
        MoveTo(position_ - (pixel - std::exchange(drag_.LastPixel, pixel)), true, kDragFlags);
    } else {
        MoveTo(PixelToValue(pixel + drag_.GrabOffset), true, kDragFlags);
    }
}

void TQuickScroller::FollowRelativeDrag(TShiftState shift) {
    GetRelativeDragDelta();
    const int along = Along(DragDelta);
    const int across = IsVertical() ? DragDelta.X : DragDelta.Y;
    if (LinkedScroller) {
        LinkedScroller->MoveAnchorBy(across);
        MoveAnchorBy(along);
    } else if (options_.Has(nbCanSelect)) {
        // Ctrl holds the centre still while zooming. Moving down widens a horizontal selection,
        // moving left a vertical one.
        ZoomSelection(shift.Has(ssCtrl) ? 0 : along, IsVertical() ? -across : across);
    } else {
        MoveAnchorBy(along);
    }
}

void TQuickScroller::MoveAnchorBy(int pixels) {
    // The anchor keeps fractions between moves: at a MoveSpeed of 0.25, four moves of one pixel
    // add up to 1.
    drag_.Anchor -= static_cast<double>(pixels) * MoveSpeed;
    MoveTo(drag_.Anchor, true, kDragFlags);
}

void TQuickScroller::ZoomSelection(int along, int across) {
    drag_.SidewaysPixels += across;
    // The length comes from the starting length and the whole sideways path, so going back
    // restores it. At a MoveSpeed of 0.01, 100 pixels double a length of 10 to 20, and -100 pixels
    // halve it to 5.
    const double factor = std::exp2(std::min(drag_.SidewaysPixels * MoveSpeed, kMostDoublings));
    const double half = std::max(drag_.StartLength * factor, sel_min_) / 2;
    // Panning is proportional to the selection's size, so a narrow one moves finely; a quarter of
    // the range is the cap.
    const double centre = drag_.Anchor - along * std::min(half, (max_ - min_) / 4) * MoveSpeed;
    // The centre may pass either end by half a length, where the selection still touches the
    // range.
    drag_.Anchor = std::min(std::max(centre, min_ - half), max_ + half);
    SetSelection(drag_.Anchor - half, drag_.Anchor + half, true,
                 TScrollerMoveFlags{}.With(smSmooth, smoothing_time_ < 0));
}

void TQuickScroller::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    EndDrag(shift);
    if (!Destroying())
        TQuickBorderedControl::MouseUp(button, shift, x, y);
}

void TQuickScroller::WMCaptureChanged(TMessage& message) {
    // The message names the window that gains the capture; if that is this window, the drag goes
    // on.
    if (reinterpret_cast<HWND>(message.LParam) != WindowHandle())
        EndDrag(PointerShiftState());
    TQuickBorderedControl::WMCaptureChanged(message);
}

void TQuickScroller::EndDrag(TShiftState shift) {
    // Clearing the mode first makes a nested call return above, for instance when giving up the
    // capture below brings another capture change. The release thus happens once per drag.
    const TDragMode mode = std::exchange(drag_.Mode, TDragMode::None);
    if (mode == TDragMode::None)
        return;
    if (mode == TDragMode::Relative) {
        EndRelativeDrag();
        // The linked scroller never had a drag mode of its own, so nothing else would release it.
        if (LinkedScroller)
            LinkedScroller->ReleaseDrag();
    }
    if (!Destroying()) {
        knob_->ShowReleased(shift.Has(ssTouch));
        if (options_.Has(nbUpdateOnChange))
            Update();
    }
    ReleaseDrag();
    EndMouseCapture(this);
}

void TQuickScroller::StepByArrow(int index) {
    // Arrow 1 increases the value, unless nbReversed swaps the two.
    const bool increases = (index == 1) != options_.Has(nbReversed);
    // Also when a drag has just handed its press over: arrows do wrap an endless scroller.
    const TKeepAlive keep(this);
    const ScopedValue not_following(following_drag_, false);
    MoveTo(position_ + (increases ? 1 : -1) * std::abs(line_size_), true, smSmooth);
}

// Positive towards Min.
double TQuickScroller::WheelDistance(int wheel_delta) const {
    const double line = std::abs(line_size_);
    // Here a message counts as one step, however large its delta. With max_ at 100, a line of 6.25
    // or more qualifies.
    if (options_.Has(nbPages) || line_size_ >= max_ * kCoarseLineShare || line_size_ < 0)
        return wheel_delta > 0 ? line : wheel_delta < 0 ? -line : 0;
    // This value stands if the system call fails.
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // Multiplying before dividing keeps partial notches: with three lines of 1, a delta of 120
    // gives 3 and a delta of 40 gives 1.
    return (lines == WHEEL_PAGESCROLL ? page_size_ : lines * line) * wheel_delta / WHEEL_DELTA;
}

bool TQuickScroller::DoMouseWheel(TShiftState shift, int wheel_delta, TPoint) {
    const TKeepAlive keep(this);
    const double distance = WheelDistance(shift.Has(ssDouble) ? -wheel_delta : wheel_delta);
    if (ArrowsShown() && distance != 0)
        arrows_[distance > 0 ? 0 : 1]->FlashFX(true);
    // A wheel has no button to let go, so each message carries its own release.
    MoveTo(position_ - distance, true, {smSmooth, smRelease});
    return true;
}

std::optional<double> TQuickScroller::TargetOfKey(WORD key) const {
    switch (key) {
    case VK_LEFT:
        return position_ - std::abs(line_size_);
    case VK_RIGHT:
        return position_ + std::abs(line_size_);
    case VK_PRIOR:
        return position_ - page_size_;
    case VK_NEXT:
        return position_ + page_size_;
    case VK_HOME:
        // Home and End aim at the full range, elastic zones included; the release after the key
        // comes up can bring the value back.
        return min_;
    case VK_END:
        return max_;
    case VK_INSERT:
        return (min_ + max_) / 2;
    default:
        return std::nullopt;
    }
}

void TQuickScroller::KeyDown(WORD& key, TShiftState shift) {
    const TKeepAlive keep(this);
    // The base class goes first and may change the key, which is only then looked up.
    TQuickBorderedControl::KeyDown(key, shift);
    if (const std::optional<double> target = TargetOfKey(key)) {
        key = 0;
        // Stays set while the key repeats, so a held key ends in a single release.
        key_move_ = true;
        MoveTo(*target, true, smSmooth);
    }
}

void TQuickScroller::KeyUp(WORD& key, TShiftState shift) {
    const TKeepAlive keep(this);
    // Looked up before the base class, which gets the key by reference and may clear it.
    const bool ours = TargetOfKey(key).has_value();
    TQuickBorderedControl::KeyUp(key, shift);
    if (ours)
        EndKeyMove();
}

void TQuickScroller::EndKeyMove() {
    if (std::exchange(key_move_, false))
        ReleaseDrag();
}

void TQuickScroller::WMSetFocus(TMessage& message) {
    TQuickBorderedControl::WMSetFocus(message);
    Invalidate();
}

void TQuickScroller::WMKillFocus(TMessage& message) {
    TQuickBorderedControl::WMKillFocus(message);
    Invalidate();
    // The key-up will go to whichever window has the focus next, so the move ends now.
    EndKeyMove();
}

}  // namespace zazodi
