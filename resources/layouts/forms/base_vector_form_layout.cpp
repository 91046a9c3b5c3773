// The layout of TCZBaseVectorForm.
#include <functional>

#include "controls/button/sys_btn.h"
#include "forms/dialogs/base_vector_form.h"
#include "forms/dialogs/new_caption.h"
#include "graphics/fonts/quick_font.h"

namespace zazodi {
namespace {

constexpr TSize kClientSize{322, 253};
constexpr int kBarHeight = 26;
// Fills the bar exactly: 26 less the padding of 1 and 2 and the button's margins of 1 and 1.
constexpr int kButtonSize = 21;

// Red is in the lowest byte, as in a Windows COLORREF: kOrange is red 255, green 150, blue 55.
constexpr TColor kBackground{0x3B3731};
constexpr TColor kText{0xD3CFC9};
constexpr TColor kInactiveText{0x938F89};
constexpr TColor kOrange{0x3796FF};
constexpr TColor kBlue{0xFEB438};

TNewCaption* AddCaptionBar(TCustomForm* form) {
    auto* const bar = Create<TNewCaption>(form);
    bar->SetBounds(0, 0, kClientSize.Width, kBarHeight);
    bar->SetMargins({});
    bar->SetAlignWithMargins(true);
    bar->SetPadding({1, 1, 1, 2});
    bar->SetParent(form);
    bar->SetStyle(CS_Sober);
    bar->SetTextActiveColor(kText);
    bar->SetTextInactiveColor(kInactiveText);
    bar->SetTextLeft(4);
    bar->TextRightGap = 18;
    bar->QuickFont()->SetName(L"P_LargeTitleBar");
    return bar;
}

TSysBtn* AddButton(TNewCaption* bar, int left, TSysCommand command, const wchar_t* hint, TColor color,
                   const wchar_t* font) {
    // The form owns the button, as it owns the bar, although the bar is the button's parent.
    auto* const button = Create<TSysBtn>(bar->Owner());
    button->SetBounds(left, 2, kButtonSize, kButtonSize);
    button->SetMargins({0, 1, 0, 1});
    button->SetAlignWithMargins(true);
    // Every button starts hidden, and ReadLayout turns on CloseBtn alone.
    button->SetVisible(false);
    button->SetParent(bar);
    button->SetSysCommand(command);
    // The text after the upright bar is the long hint, the part that GetLongHint takes. Nothing
    // stands before it, so the short hint is empty.
    button->Hint = hint;
    button->SetColor(color);
    // Comes before the font is named, so that the button keeps its own font and does not follow
    // the bar's.
    button->SetParentFont(false);
    button->QuickFont()->SetName(font);
    button->QuickFont()->SetColor(kText);
    button->SetStyle(FS_SoberOutlineTransparent);
    button->SetAllCorners(BC_Bean);
    button->SetFXType(FX_Blend);
    button->FXWhen = FX_OnOver;
    button->SetHotMargins(true);
    button->SetCursor(crHandPoint);
    return button;
}

TSysBtn* AddMenuButton(TNewCaption* bar) {
    // There is no system command here; the left mouse button opens the popup below the button.
    TSysBtn* const button = AddButton(bar, 1, scNone, L"|Options", kOrange, L"P_LargeTitleBar");
    button->SetAlign(alLeft);
    // Replaces the margins from AddButton, to leave one pixel free on the right.
    button->SetMargins({0, 1, 1, 1});
    button->SetOptions({tbDirectClick, tbTransparent, tbDownArrow});
    button->SetSpacing(5);
    button->PopupAlign = Popup_Bottom;
    button->PopupButton = mbLeft;
    return button;
}

// `place` counts from the right end, starting at 1.
TSysBtn* AddGlyphButton(TNewCaption* bar, int place, TSysCommand command, const wchar_t* glyph, const wchar_t* hint,
                        TColor color) {
    // The 1 is the bar's padding on the right. Place 1 starts at 322 - 1 - 21 = 300, and place 4
    // at 237.
    TSysBtn* const button =
        AddButton(bar, kClientSize.Width - 1 - place * kButtonSize, command, hint, color, L"P_OVGlyphs");
    button->SetAlign(alRight);
    // The caption is a single letter that picks a picture from the glyph font, so it depends on
    // the font name given above.
    button->SetCaption(glyph);
    button->SetOptions(tbTransparent);
    button->SetSpacing(1);
    return button;
}

}  // namespace

void TCZBaseVectorForm::ReadLayout() {
    // The inherited layout goes first, so that the settings below have the last word.
    TVectorForm::ReadLayout();
    SetBorderIcons({});
    // The form has no system frame; the caption bar made below takes the place of the title bar.
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetClientSize(kClientSize.Width, kClientSize.Height);
    SetColor(kBackground);
    SetGlassFrame({.SheetOfGlass = true});
    Touch.SetTabletOptions(toFlickFallbackKeys);
    OnAlignInsertBefore = FormAlignInsertBefore;
    OnAlignPosition = std::bind_front(&TCZBaseVectorForm::FormAlignPosition, this);

    // The bar must exist before the buttons, which take their owner and parent from it.
    NewCaption = AddCaptionBar(this);
    MenuBtn = AddMenuButton(NewCaption);
    CaptionizeBtn = AddGlyphButton(NewCaption, 4, scCaptionize, L"q", L"|Captionize", kBlue);
    MinBtn = AddGlyphButton(NewCaption, 3, scMinimize, L"n", L"|Minimize", kBlue);
    MaxBtn = AddGlyphButton(NewCaption, 2, scMaximize, L"o", L"|Maximize / restore", kBlue);
    CloseBtn = AddGlyphButton(NewCaption, 1, scClose, L"m", L"|^^Escape^Close", kOrange);
    CloseBtn->AccelKey = VK_ESCAPE;
    CloseBtn->SetVisible(true);
}

}  // namespace zazodi
