/*
 * Lays out and paints the arrow that marks a button's drop-down menu. Construction does the
 * geometry: the style and room decide size, gap and angle, then one of three placements sets the
 * center and takes the arrow's share off the caption's rectangle. Painting snaps that center to
 * the pixel grid and adds the bounce. Alpha, breadth and direction of the bounce are still read
 * from the button at that point, so the button must outlive this object and should not change in
 * between.
 */
#include "controls/button/drop_arrow.h"

#include <cmath>

#include "controls/button/custom_quick_btn.h"
#include "controls/frames/arrow_glyph.h"
#include "controls/metrics/ui_settings.h"
#include "graphics/fonts/quick_font.h"

namespace zazodi {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

// Unscaled sizes.
constexpr float kLargestVectorArrow = 9;
constexpr float kLargeArrow = 8;
constexpr float kSmallArrow = 6;
constexpr float kRoomForLargeArrow = 16;
constexpr float kGap = 4;
// Paint uses at most half of this, so the arrow strays no further than 1.65 unscaled units.
constexpr float kBounce = 3.3f;

// A vector arrow lies this share of its size further on, and narrows by this much as the FX rises.
constexpr double kVectorLead = 0.09;
constexpr double kVectorNarrowing = 0.1;

constexpr int kRestingAlpha = 112;
// At full FX the alpha is 112 + 132 = 244.
constexpr int kAlphaGain = 132;

// The FX turns a vector arrow towards the side on which the menu will open.
double VectorArrowAngle(const TCustomQuickBtn& button) {
    const bool turns = FancyAnimations >= 1 && button.TextAlign() != ttaBitmapTop;
    // Counted in quarter turns, 0 points right, 3 down and 5 up. As the FX rises, Popup_Right goes
    // from 3 to 4, Popup_Top from 4 to 5, and the others from 0 to -1, which is down again.
    // Without the turn the arrow has its final angle from the start.
    const double turn = kQuarterTurn * (turns ? button.GetFXLevel() : 1);
    if (button.PopupAlign == Popup_Right)
        return 3 * kQuarterTurn + turn;
    return button.PopupAlign == Popup_Top ? 4 * kQuarterTurn + turn : -turn;
}

}  // namespace

TDropArrow::TDropArrow(const TCustomQuickBtn& button, const TFrameRect& content)
    : button_(button),
      vector_(IsVectorStyle(button.Style())),
      captioned_(!button.Caption().empty()),
      content_right_(content.Right),
      caption_rect_(content) {
    ChooseShape(content);
    if (!captioned_) {
        PlaceAlone(content);
        return;
    }
    button.TextAlign() == ttaBitmapTop ? PlaceBelowCaption(content) : PlaceBesideCaption(content);
    // The placements worked with the size as chosen. From here on it is an even whole number: 9
    // becomes 10.
    size_ = 2 * Round((size_ + 1) * 0.5);
    if (vector_)
        center_.Y = Round(center_.Y - kTiny);
}

void TDropArrow::ChooseShape(const TFrameRect& content) {
    const TDispMetrics& metrics = button_.Metrics();
    if (vector_) {
        size_ = Round(std::min(button_.QuickFont()->GetCapHeight() + 1, metrics.ScaleFloat(kLargestVectorArrow)));
        gap_ = button_.Spacing();
        angle_ = VectorArrowAngle(button_);
    } else {
        // A content of exactly the limit still gets the small arrow.
        const bool roomy = content.Height() > metrics.ScaleFloat(kRoomForLargeArrow);
        size_ = metrics.ScaleFloat(roomy ? kLargeArrow : kSmallArrow);
        gap_ = metrics.ScaleRound(kGap);
        angle_ = 3 * kQuarterTurn;
    }
}

void TDropArrow::PlaceAlone(const TFrameRect& content) {
    // The - 1 gives the middle in pixel indices: a content from 0 to 20 has its center at 9.5,
    // between pixels 9 and 10.
    center_ = {(content.Left + content.Right - 1) * 0.5, (content.Top + content.Bottom - 1) * 0.5};
}

void TDropArrow::PlaceBelowCaption(const TFrameRect& content) {
    center_ = {(content.Left + content.Right) * 0.5, content.Bottom - size_ * 0.5 - button_.Spacing()};
    // With a bottom of 60, a spacing of 4 and a size of 8, the center lies at 52 and the caption
    // ends at 48, one spacing above it.
    caption_rect_.Bottom -= static_cast<float>(2 * button_.Spacing() + size_ * 0.5);
}

void TDropArrow::PlaceBesideCaption(const TFrameRect& content) {
    const TDispMetrics& metrics = button_.Metrics();
    const int right = Round(content.Right) - gap_;
    center_ = {static_cast<double>(right - Round((size_ + 1) * 0.5)), (content.Top + content.Bottom - 1) * 0.5};

    if (button_.TextAlign() == ttaRight) {
        caption_rect_.Right = static_cast<float>(right - Round(size_ + 1) - metrics.IntScale);
        return;
    }
    // A caption on the left keeps the whole width until the arrow slides in with the FX.
    const double slid_in = button_.TextAlign() == ttaLeft ? 1 - std::pow(1.0 - button_.GetFXLevel(), 3) : 1;
    // At an FX level of 0.5, slid_in is already 1 - 0.125 = 0.875, so the caption gives way fast
    // at first and gently at the end.
    caption_rect_.Right -= static_cast<float>((Round(size_) + gap_ - metrics.LineWidth) * slid_in);
}

bool TDropArrow::ShowsBeside(double text_right) const {
    // A caption above the arrow cannot run into it sideways, so its width does not matter.
    const bool below_caption = captioned_ && button_.TextAlign() == ttaBitmapTop;
    return below_caption || button_.FXProgress() > 0 || content_right_ - size_ > text_right;
}

// Moved along the arrow's direction, so that its back lies on a pixel's edge.
TPointF TDropArrow::SnappedCenter() const {
    const double lead = vector_ ? size_ * kVectorLead : 0;
    const auto shift = [&](double center) {
        // For an arrow of size 6 that points down from a center.Y of 10.5 without lead, back is
        // 9.5. kTiny tips that half down to 9, the shift is -0.5, and the arrow is drawn at 10.
        const double back = center + lead - size_ * 0.25 + 0.5;
        return lead + Round(back - kTiny) - back;
    };
    // Sine and cosine leave an upright or level arrow unmoved across its direction; in mid-turn
    // both axes take a part of the shift.
    return {center_.X + std::sin(angle_ + kQuarterTurn) * shift(center_.X),
            center_.Y + std::cos(angle_ + kQuarterTurn) * shift(center_.Y)};
}

int TDropArrow::Alpha() const {
    if (button_.Options().Has(tbShowDisabled))
        return kRestingAlpha;
    // A vector arrow without a caption is the button's whole content, so it does not wait for the
    // FX to reach full strength.
    const int progress = vector_ && !captioned_ ? kFullFX : button_.FXProgress();
    return kRestingAlpha + progress * kAlphaGain / kFullFX;
}

void TDropArrow::Paint(TDIB& target, TColor color, float blink) const {
    TPointF center = SnappedCenter();
    // Zero at a blink of 0 and 1, and largest at 0.5. It is added after the snapping, which would
    // otherwise turn the smooth movement into whole-pixel jumps.
    const double bounce = (0.5 - std::abs(blink - 0.5)) * button_.Metrics().ScaleFloat(kBounce);
    (button_.PopupAlign == Popup_Right ? center.X : center.Y) += bounce;
    const double breadth = vector_ ? 1 - kVectorNarrowing * button_.GetFXLevel() : 1;
    DrawArrowGlyph(target, static_cast<float>(center.X), static_cast<float>(center.Y), static_cast<float>(size_),
                   static_cast<float>(breadth), 0, static_cast<float>(angle_), ToPixel(color).WithAlpha(Alpha()),
                   TArrowFlag::ExactSize);
}

}  // namespace zazodi
