// A button's properties and life. Its glyph, FX, input, popups and painting have files of their own.
#include "controls/button/custom_quick_btn.h"

#include "controls/frames/borders.h"
#include "framework/drawing/colors.h"
#include "graphics/dibmp_list.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

constexpr int kDefaultSize = 32;

}  // namespace

void TCustomQuickBtn::SetUp() {
    TCustomSelector::SetUp();
    // With a maximum of 1, Value can mirror the two states of the button.
    SetMax(1);
    SetDefaultValue(0);
    SetQuickFlag(qfBuffered, true);
    ControlStyle.Exclude({csClickEvents, csDoubleClicks});
    SetBounds(0, 0, kDefaultSize, kDefaultSize);
    CreateQuickFont();
    UpdateShades();
}

void TCustomQuickBtn::Loaded() {
    TCustomSelector::Loaded();
    if (Designing()) {
        options_.Exclude(tbTrashGlyph);
        // The designer keeps the empty strip of a vector style and resets it to a single frame; at
        // run time the glyph is dropped below.
        if (TDIBmp* const strip = glyph_.Get(); strip && strip->GetEmpty() && IsVectorStyle(style_)) {
            strip->DrawMode = dmNormal;
            strip->SetOVCount(1);
        }
    } else {
        // Runs before DropGlyph, as a vector style has no use for a borrowed glyph either.
        ApplySourceButton();
        ApplyDownArrowDefaults();
        Canvas()->FreeUnusedResources();
        if (IsVectorStyle(style_))
            DropGlyph();
    }
    if (OnGetText)
        SetValue(Value());
}

void TCustomQuickBtn::Notification(TComponent* component, TOperation operation) {
    TCustomSelector::Notification(component, operation);
    if (operation != opRemove)
        return;
    // Both pointers refer to components that may be freed before the button, so they are cleared
    // here. The type is spelled out for ChangeLook because nullptr would not match the T deduced
    // from the member.
    if (component == bmp_list_)
        ChangeLook<TDIBmpList*>(bmp_list_, nullptr);
    if (component == source_button_)
        ChangeLook<TCustomQuickBtn*>(source_button_, nullptr);
}

void TCustomQuickBtn::ChangeScale(int m, int d) {
    TCustomSelector::ChangeScale(m, d);
    // An unchanged scale leaves spacing and glyph alone; 144/96 turns a spacing of 4 into 6.
    if (m == d)
        return;
    spacing_ = static_cast<int>(MulDiv64(spacing_, m, d));
    if (bmp_list_) {
        bmp_list_->SetDPI(Metrics().PPI);
        SetBmpList(bmp_list_);
    } else if (TDIBmp* const strip = glyph_.Get()) {
        strip->SetDPI(Metrics().PPI);
        ComputeGlyphSize();
    }
}

void TCustomQuickBtn::UpdateValue(int value, bool notify) {
    SetDownAndClick(value > 0, notify);
}

void TCustomQuickBtn::SetDownAndClick(bool value, bool notify) {
    if (value == down_)
        return;
    // SetDown can run handlers, such as OnGetText in a check box, that free the button. The guard
    // covers the test of Destroying and the click after it.
    const TKeepAlive keep(this);
    SetDown(value);
    if (notify && !Destroying())
        Click();
}

void TCustomQuickBtn::CopyDownToValue() {
    // An equal Value ends it here, so OnGetText does not fire again for the same state.
    if (Value() == int{down_} || Destroying())
        return;
    // Stored before the handler runs, which is passed the new Value and a copy of the caption to
    // edit.
    StoreValue(down_);
    const TKeepAlive keep(this);
    if (std::wstring text = Caption(); OnGetText && Fire(OnGetText, Value(), text))
        SetCaption(std::move(text));
}

// A frame with soft or shaped edges never covers the whole rectangle, whatever the options say.
bool TCustomQuickBtn::SeesThrough() const {
    return options_.Has(tbTransparent) || style_ == FS_Transparent || IsVectorStyle(style_);
}

void TCustomQuickBtn::SetOptions(TTransBtnOptions value) {
    // Taken before the change, since SetTransparent is called only when the answer differs
    // afterwards.
    const bool saw_through = SeesThrough();
    // Replaced only when the options that determine them change, so other options leave the
    // current glyph states alone.
    if (const auto states = TGlyphStates::Of(value); states != TGlyphStates::Of(options_))
        glyph_states_ = states;
    ChangeLook(options_, value);
    if (SeesThrough() != saw_through)
        SetTransparent(SeesThrough());
}

void TCustomQuickBtn::SetStyle(TBtnFrameStyle value) {
    const bool saw_through = SeesThrough();
    ChangeLook(style_, value);
    SetQuickFlag(qfNoCanvasDC, IsVectorStyle(value));
    if (SeesThrough() != saw_through)
        SetTransparent(SeesThrough());
}

void TCustomQuickBtn::ApplyDownArrowDefaults() {
    if (!options_.Has(tbDownArrow))
        return;
    // An FX that is already chosen keeps its settings; tbOnOver is taken out in either case.
    if (fx_type_ == FX_None) {
        SetFXType(FX_Color);
        FXWhen = FX_OnOver;
        FXAttack = kDefaultFXAttack;
        FXRelease = kDefaultFXRelease;
    }
    options_.Exclude(tbOnOver);
}

void TCustomQuickBtn::SetBorderStyle(TQuickBorderStyle value) {
    // bsUnknown is ignored and leaves the extended style as it is.
    if (value != bsUnknown)
        SetBorderStyleEx(BorderStyleToEx(value));
}

void TCustomQuickBtn::SetCorner(TShapeCorner corner, TBtnCornerStyle value) {
    ChangeLook(corners_[corner], value);
}

void TCustomQuickBtn::UpdateShades() {
    InitColorShades(shades_, ColorToRGB(Color()), kDefaultBevelDepth);
}

void TCustomQuickBtn::CMColorChanged(TMessage& message) {
    // The shades come first, so that the base class handles the message with the new ones in
    // place.
    UpdateShades();
    TCustomSelector::CMColorChanged(message);
}

void TCustomQuickBtn::CMTextChanged(TMessage&) {
    Invalidate();
}

}  // namespace zazodi
