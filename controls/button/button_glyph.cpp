// Which strip a button shows, and how large.
#include <algorithm>
#include <vector>

#include "controls/button/custom_quick_btn.h"
#include "controls/core/control_tools.h"
#include "graphics/dibmp_list.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

constexpr int kLeastBlendDepth = 24;

bool HasPixels(const TDIBmp* strip) {
    return strip && !strip->GetEmpty();
}

// A chain that runs in a circle ends before the first button that would come again.
const TCustomQuickBtn* EndOfSourceChain(const TCustomQuickBtn* button) {
    std::vector chain{button};
    for (auto* next = button->SourceButton(); next && std::ranges::count(chain, next) == 0; next = next->SourceButton())
        chain.push_back(next);
    return chain.back();
}

}  // namespace

TDIBmp& TCustomQuickBtn::Glyph() {
    if (!glyph_.Get())
        glyph_.CreateOwn().OnChange = [this] { ComputeGlyphStates(); };
    return *glyph_.Get();
}

void TCustomQuickBtn::SetGlyph(const TDIBmp* value) {
    if (TDIBmp* const strip = glyph_.Get())
        strip->Assign(value);
}

void TCustomQuickBtn::DropGlyph() {
    glyph_ = {};
}

void TCustomQuickBtn::SetBmpList(TDIBmpList* value) {
    bmp_list_ = value;
    if (value) {
        FreeNotification(value);
        if (!Designing())
            glyph_.Borrow(*value);
    }
    ComputeGlyphStates();
}

void TCustomQuickBtn::SetSourceButton(TCustomQuickBtn* value) {
    source_button_ = value;
    if (value && value != this)
        FreeNotification(value);
}

void TCustomQuickBtn::ApplySourceButton() {
    const TCustomQuickBtn* const source = EndOfSourceChain(this);
    if (source == this)
        return;
    glyph_.Borrow(source->glyph_);
    GlyphSize = source->GlyphSize;
    glyph_states_ = source->ov_index_ == ov_index_ ? source->glyph_states_ : TGlyphStates::Of(options_);
}

int TCustomQuickBtn::NumGlyphs() const {
    const TDIBmp* const strip = glyph_.Get();
    return strip ? strip->GetFrameCount() : 1;
}

void TCustomQuickBtn::SetNumGlyphs(int value) {
    if (TDIBmp* const strip = glyph_.Own())
        strip->SetOVCount(value);
    Invalidate();
}

void TCustomQuickBtn::ComputeGlyphStates() {
    glyph_states_ = TGlyphStates::Of(options_);
    if (TDIBmp* const strip = glyph_.Get(); HasPixels(strip)) {
        ComputeGlyphSize();
        const bool blends = fx_type_ == FX_Blend || fx_type_ == FX_HRasterBlend;
        if (blends && !Designing() && strip->BitCount() < kLeastBlendDepth)
            strip->SetBitCount(kLeastBlendDepth);
        if (style_ == FS_Bitmap && options_.Has(tbAutoSize))
            SetBounds(Left(), Top(), GlyphSize.Width, GlyphSize.Height);
        ShrinkToGlyph();
    }
    Invalidate();
}

void TCustomQuickBtn::ComputeGlyphSize() {
    const TDIBmp& strip = *glyph_.Get();
    const auto to_control = [&](int pixels) {
        return static_cast<int>(MulDiv64(pixels, Metrics().PPI, strip.EffectiveDPI()));
    };
    GlyphSize = {to_control(strip.GetFrameWidth()), to_control(strip.Height())};
}

// A button that is nothing but its glyph need not have its parent painted beneath it. It goes on taking the mouse
// where it did.
void TCustomQuickBtn::ShrinkToGlyph() {
    const bool frameless = style_ == FS_Bitmap || style_ == FS_Transparent || style_ == FS_VectorTransparent;
    const bool only_glyph = frameless && Caption().empty() && !options_.HasAny({tbShowPressed, tbBorder});
    if (!only_glyph || !options_.Has(tbTransparent) || Designing())
        return;
    TRect glyph = GetGlyphRect(GetControlRect(this));
    glyph.Right = std::min(glyph.Right, Width());
    glyph.Bottom = std::min(glyph.Bottom, Height());
    if (glyph.Empty())
        return;

    SetOption(tbTransparent, false);
    SetStyle(FS_Bitmap);
    SetTransparent(glyph_.Get()->DrawMode == dmAlphaBlend);
    ClientArea = GetControlRect(this).Moved(-glyph.TopLeft());
    shrunk_to_glyph_ = true;
    SetBoundsRect(glyph.Moved(Left(), Top()));
}

void TCustomQuickBtn::UpdateClientRect() {
    if (!shrunk_to_glyph_)
        TCustomSelector::UpdateClientRect();
}

}  // namespace zazodi
