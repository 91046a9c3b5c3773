/*
 * Finds a button's glyph strip and paints the frame, or the mix of two frames, that suits the
 * button's state. A holder yields its own strip, that of a list, or one that another holder owns.
 * The button's options tell how far each state's frame lies behind the normal one, and the painter
 * adds that distance to the normal frame's place. The FX type then decides between a cross-fade, a
 * moving band and a plain switch of frames.
 */
#include "controls/button/glyph_strip.h"

#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "graphics/dibmp_list.h"
#include "graphics/scratch_pool.h"

namespace zazodi {
namespace {

constexpr int kOpaque = 255;

// The frames of a strip, cut to the room that the button has for them, and the place where they go.
class TGlyphPainter {
public:
    TGlyphPainter(TDIBmp& strip, TDIB& target, const TRect& rect, int index)
        : strip_(strip), target_(target), at_(rect.TopLeft()) {
        // An index past the end of the strip falls back to the first frame. The frame is also cut
        // to the button's room, and since the other frames are this one moved sideways, they are
        // cut alike.
        const int left = strip.FrameBounds(index).Left;
        normal_ = Bounds(left < strip.Width() ? left : 0, 0, std::min(strip.GetFrameWidth(), rect.Width()),
                         std::min(strip.Height(), rect.Height()));
    }

    void Paint(int state) const { strip_.DrawTo(target_, at_.X, at_.Y, Frame(state)); }

    // `level` runs from 0, the normal frame, to kFullAlpha.
    void CrossFade(int state, int level) const {
        if (level <= 0 || level >= kFullAlpha) {
            Paint(level <= 0 ? 0 : state);
        } else if (strip_.DrawMode == dmAlphaBlend && strip_.BitCount() == 32) {
            const TRect area = Bounds(0, 0, normal_.Width(), normal_.Height());
            // Both frames are mixed in a scratch bitmap and reach the target in a single draw.
            // Drawn one after the other, their translucent pixels would cover the target twice.
            const ScratchDIB mix = BorrowScratchDIB(area.Right, area.Bottom, true);
            strip_.ComposeTo(strip_, Frame(state).Left, 0, *mix, 0, 0, normal_, TAlphaType::Over, kOpaque - level,
                             kOpaque);
            mix->DrawPremulTo(target_, at_.X, at_.Y, area);
        } else {
            strip_.CopyRectTo(target_, at_.X, at_.Y, normal_);
            strip_.BlendRectTo(target_, at_.X, at_.Y, Frame(state), level);
        }
    }

    // The state's frame shows through the normal one in a band that travels down as `level` rises to 1.
    void SweepBand(int state, double level) const {
        strip_.CopyRectTo(target_, at_.X, at_.Y, normal_);
        const TRect frame = Frame(state);
        for (int y = 0; level > 0 && y < frame.Height(); ++y) {
            const TRect row{frame.Left, y, frame.Right, y + 1};
            if (const int alpha = BandAlpha(y, frame.Height(), level); alpha >= kOpaque)
                strip_.CopyRectTo(target_, at_.X, at_.Y + y, row);
            else
                strip_.BlendRectTo(target_, at_.X, at_.Y + y, row, alpha);
        }
    }

private:
    static int BandAlpha(int row, int height, double level) {
        // The phase runs from 0 to 1 across the band, and the band is strongest at 0.5. In a frame
        // of 20 rows that is row 16 at a level of 0.5 and row 4 at a level of 1, where rows from
        // 12 on get an alpha of 0.
        const double phase = std::clamp(row * 5.0 / (4.0 * height) - (1 - level) * 1.5 + 0.25, 0.0, 1.0);
        // 3 to the power of the sine lies between 1 and 3, so the band's middle gets level * 255
        // and its edges fade to 0.
        return Round((std::pow(3, std::sin(phase * std::numbers::pi)) - 1) * level * 0.5 * kOpaque);
    }

    // The normal frame stands in for one that the strip is too short to hold.
    TRect Frame(int state) const {
        // Widened to 64 bits, so that a large state times a wide frame cannot overflow before the
        // comparison.
        const std::int64_t shift = std::int64_t{state} * strip_.GetFrameWidth();
        return normal_.Left + shift < strip_.Width() ? normal_.Moved(static_cast<int>(shift), 0) : normal_;
    }

    TDIBmp& strip_;
    TDIB& target_;
    TPoint at_;
    TRect normal_;
};

}  // namespace

// Null when there is no strip or its lender has dropped it. The lock ends on return, so the
// pointer holds only as long as the owner keeps the strip.
TDIBmp* TGlyphHolder::Get() const {
    return own_ ? own_.get() : list_ ? &list_->Glyph() : of_button_.lock().get();
}

TDIBmp& TGlyphHolder::CreateOwn() {
    *this = {};
    own_ = std::make_shared<TDIBmp>();
    return *own_;
}

void TGlyphHolder::Borrow(TDIBmpList& list) {
    *this = {};
    list_ = &list;
}

// Keeps only a weak reference to a strip that the lender owns. A lender that itself borrows passes
// on its own source, so no chain of holders arises.
void TGlyphHolder::Borrow(const TGlyphHolder& lender) {
    *this = lender;
    if (own_)
        of_button_ = std::exchange(own_, nullptr);
}

TGlyphStates TGlyphStates::Of(TTransBtnOptions options) {
    int frames = 0;
    const auto next_if = [&](TTransBtnOption option) { return options.Has(option) ? ++frames : 0; };
    // The braces evaluate from left to right, which fixes the order of the frames. With a down and
    // a hover glyph but no disabled one, Down is 1, Disabled 0 and OnOver 2.
    TGlyphStates states{next_if(tbHasDownGlyph), next_if(tbHasDisabledGlyph), next_if(tbHasOnOverGlyph)};
    if (!options.Has(tbHasDownGlyph))
        states.Down = states.OnOver;
    return states;
}

void PaintGlyphStrip(TDIBmp& strip, TDIB& target, const TRect& rect, const TGlyphLook& look) {
    if (strip.GetEmpty() || rect.Empty())
        return;
    const TGlyphPainter painter(strip, target, rect, look.Index);
    // A disabled button whose strip has no frame for that is painted like an enabled one.
    const bool shows_disabled = !look.Enabled && look.States.Disabled != 0;
    const int state = shows_disabled ? look.States.Disabled : look.States.Down;
    const int progress = shows_disabled ? kFullFX : look.Progress;

    // The divisor is a whole number, so kFullFX must not be smaller than kFullAlpha. CrossFade
    // takes any level from kFullAlpha up as the state's frame alone.
    if (look.FXType == FX_Blend)
        painter.CrossFade(state, progress / (kFullFX / kFullAlpha));
    else if (look.FXType == FX_HRasterBlend)
        painter.SweepBand(state, static_cast<double>(progress) / kFullFX);
    else
        painter.Paint(shows_disabled || look.Down ? state : look.Hover ? look.States.OnOver : 0);
}

}  // namespace zazodi
