// The layout of TNameEditForm.
#include "controls/button/sys_btn.h"
#include "controls/label/quick_label.h"
#include "forms/dialogs/new_caption.h"
#include "forms/memo/quick_memo.h"
#include "forms/name_dialog/icon_table.h"
#include "forms/name_dialog/name_edit_form.h"

namespace zazodi {
namespace {

// The bounds below are worked out for this size. Across the width, the second colour button at 200
// is 30 wide with a right margin of 3, which gives exactly 233. Down the height, the colour
// buttons take 3 + 69 + 3 = 75.
constexpr TSize kClientSize{233, 75};
constexpr int kIconBtnSize = 29;
constexpr int kBarHeight = 26;
// The controls of the name's line leave the strip below it to the caption bar.
constexpr int kAboveLine = 4;
// 26 - 1 = 25, so a control with this bottom margin may reach one pixel into the bar's height.
constexpr int kBelowLine = kBarHeight - 1;

// A TColor holds blue in the high byte and red in the low one. kOrange, 0x3796FF, is therefore red
// FF, green 96, blue 37.
constexpr TColor kBackground{0x2B2721};
constexpr TColor kNameText{0xEAE6E0};
constexpr TColor kDimText{0x938F89};
constexpr TColor kOrange{0x3796FF};
constexpr TColor kSlate{0x666057};

constexpr TQuickPopupOptions kGridMenuOptions{poHideGutter, poHideSubArrows, poMultiAlphaBlend, poScrollOnMouseWheel};

// With the menu's own options.
TQuickPopupMenu* AddMenu(TCustomForm* form) {
    auto* const menu = Create<TQuickPopupMenu>(form);
    // Keeps a right click from opening the menu by itself. The buttons open their menus with the
    // left button instead, through PopupButton.
    menu->AutoPopup = false;
    // With both settings manual, the menu adds no accelerator keys to captions and drops no
    // separators, so items show just as they were added.
    menu->AutoHotkeys = maManual;
    menu->AutoLineReduction = maManual;
    return menu;
}

// Used for the icon and colour menus. The presets menu comes straight from AddMenu and keeps its
// default options.
TQuickPopupMenu* AddGridMenu(TCustomForm* form) {
    TQuickPopupMenu* const menu = AddMenu(form);
    menu->SetOptions(kGridMenuOptions);
    return menu;
}

// The form owns the control, while the parent only shows it; for the OK button the two can differ.
// The margins count only because SetAlignWithMargins is on, and only once the caller or later code
// aligns the control.
template <typename T>
T* AddControl(TCustomForm* form, TWinControl* parent, const TRect& bounds, const TRect& margins, const wchar_t* font) {
    auto* const control = Create<T>(form);
    control->SetBoundsRect(bounds);
    control->SetMargins(margins);
    control->SetAlignWithMargins(true);
    control->SetParent(parent);
    // Without this the control would follow its parent's font, and the name set next belongs to
    // this control alone.
    control->SetParentFont(false);
    control->QuickFont()->SetName(font);
    return control;
}

// The look shared by the icon button and the OK button. It leaves the font's size and colour and
// the button options to the caller, since the two differ there.
void DressSysBtn(TSysBtn& button, TSysCommand command, const wchar_t* glyph, const wchar_t* hint) {
    button.SetAlign(alLeft);
    button.SetSysCommand(command);
    button.SetCaption(glyph);
    button.Hint = hint;
    button.SetColor(kOrange);
    button.SetStyle(FS_SoberOutlineTransparent);
    button.SetAllCorners(BC_Bean);
    button.SetFXType(FX_Blend);
    button.FXWhen = FX_OnOver;
    button.SetHotMargins(true);
    button.SetCursor(crHandPoint);
}

// A left click opens the menu below the button instead of running a system command, hence scNone.
// Its margins of 2 above and 24 below make it start 2 px higher and end 1 px lower than the label
// and the edit, which use 4 and 25.
TSysBtn* AddIconButton(TCustomForm* form, TPopupMenu* menu) {
    auto* const button = AddControl<TSysBtn>(form, form, Bounds(2, 2, kIconBtnSize, kIconBtnSize),
                                             {2, kAboveLine - 2, 0, kBelowLine - 1}, L"P_OVGlyphs");
    DressSysBtn(*button, scNone, L"\u00A3", L"|^^F5^Icon");
    button->QuickFont()->SetColor(kNameText);
    button->SetOptions({tbDirectClick, tbTransparent});
    button->SetPopupMenu(menu);
    button->PopupButton = mbLeft;
    button->PopupAlign = Popup_Bottom;
    return button;
}

TQuickLabel* AddSearchLabel(TCustomForm* form) {
    // The left edge follows from the icon button: 2 + 29 = 31, plus this label's left margin of 4,
    // gives 35.
    auto* const label = AddControl<TQuickLabel>(form, form, Bounds(35, kAboveLine, 20, kIconBtnSize),
                                                {4, kAboveLine, 0, kBelowLine}, L"P_OVGlyphs");
    label->SetAlign(alLeft);
    // A hidden control takes no room in the alignment, so the edit starts right after the icon
    // button until the label is shown.
    label->SetVisible(false);
    label->SetOptions({loHCenter, loVCenter, loNoMoveUp, loTransparent});
    label->SetCaption(L"\uF05B");
    label->QuickFont()->SetColor(kDimText);
    return label;
}

TQuickEdit* AddNameEdit(TCustomForm* form) {
    auto* const edit = AddControl<TQuickEdit>(form, form, Bounds(57, kAboveLine, 100, kIconBtnSize),
                                              {2, kAboveLine, 3, kBelowLine}, L"P_Large");
    // Takes the width that the visible aligned controls leave over, so showing or hiding the
    // search label or a colour button resizes the edit.
    edit->SetAlign(alClient);
    edit->QuickFont()->SetColor(kNameText);
    edit->SetOptions({qmSingleLine, qmNoUnfocus});
    edit->SetTransparent(true);
    edit->SetBorderStyle(bsNone);
    edit->SetSelColor(ToPixel(kSlate).Opaque());
    edit->SetText(L"Name");
    edit->TabStop = true;
    edit->SetTabOrder(0);
    return edit;
}

// It is aligned when it is shown.
TQuickBtn* AddColorButton(TCustomForm* form, int which, int left, const TRect& margins, TPopupMenu* menu,
                          const wchar_t* hint) {
    auto* const button = AddControl<TQuickBtn>(form, form, Bounds(left, 3, 30, 69), margins, L"Vidav fonts");
    // Tells the two colour buttons apart in ColorBtnBeforePopup, which serves both and gets the
    // sender.
    button->Tag = which;
    button->Hint = hint;
    button->QuickFont()->SetHeight(9);
    button->SetStyle(FS_ColorBtn);
    button->SetOptions(tbTransparent);
    button->SetColor(kSlate);
    button->SetCursor(crHandPoint);
    button->SetPopupMenu(menu);
    // The left button opens the menu, which leaves the right one to the OnMouseDown handlers, such
    // as for copying color 1 with Shift + right click.
    button->PopupButton = mbLeft;
    return button;
}

// Copies parent, bounds, margins, options and spacing from the neighbour, so it must run before
// the neighbour is changed. Its align comes from DressSysBtn.
TSysBtn* AddOkButton(TCustomForm* form, TSysBtn& neighbour) {
    auto* const button =
        AddControl<TSysBtn>(form, neighbour.Parent(), neighbour.BoundsRect(), neighbour.Margins(), kIconFontFile);
    DressSysBtn(*button, scModalOk, L"b", L"|Accept");
    button->QuickFont()->SetHeight(20);
    button->SetOptions(neighbour.Options());
    button->SetSpacing(neighbour.Spacing());
    button->SetOVIndex(16);
    // Enter accepts the dialog even while the name edit has the focus.
    button->AccelKey = VK_RETURN;
    return button;
}

}  // namespace

void TNameEditForm::ReadLayout() {
    // Has to come first: NewCaption, MenuBtn, CloseBtn and OkBtn's model are used below without
    // being created in this method.
    TCZBaseVectorForm::ReadLayout();
    SetClientSize(kClientSize.Width, kClientSize.Height);
    SetColor(kBackground);
    // The form gets key presses before the focused edit does, so NameEditKeyDown can act on
    // shortcuts while the user types.
    KeyPreview = true;

    ColMenu = AddGridMenu(this);
    IconMenu = AddGridMenu(this);
    PresetsMenu = AddMenu(this);

    IconBtn = AddIconButton(this, IconMenu);
    SearchLabel = AddSearchLabel(this);
    NameEdit = AddNameEdit(this);
    SetActiveControl(NameEdit);

    Color1Btn = AddColorButton(this, kFirstColor, 167, {0, 3, 3, 3}, ColMenu, L"|^^F2 / F3^Select color");
    // The arrow corners are on the sides where the two buttons meet: right on this one, left on
    // Color2Btn.
    Color1Btn->SetCorner(scTopRight, BC_Arrow_Out_H);
    Color1Btn->SetCorner(scBottomRight, BC_Arrow_Out_H);
    Color2Btn = AddColorButton(this, kSecondColor, 200, {0, 3, 3, 3}, ColMenu,
                               L"|^d^^F2 / F3^Select color 2 (Shift + right click to copy color 1)");
    Color2Btn->SetCorner(scTopLeft, BC_Arrow_Out_H);
    Color2Btn->SetCorner(scBottomLeft, BC_Arrow_Out_H);
    // Until it is shown there is a single colour button, and Color2Btn takes no room in the line.
    Color2Btn->SetVisible(false);

    NewCaption->SetHeight(kBarHeight);
    // The bar is transparent; its colour shows only in the colour menu's plus sign.
    NewCaption->SetColor(kDimText);
    NewCaption->QuickFont()->SetName(L"P_TitleBar");
    NewCaption->SetTextLeft(45);
    MenuBtn->Hint = L"|Presets";
    MenuBtn->SetPopupMenu(PresetsMenu);
    // Made before CloseBtn gets its new margins below, so OkBtn keeps the ones CloseBtn had from
    // the base layout.
    OkBtn = AddOkButton(this, *CloseBtn);
    CloseBtn->SetAlign(alLeft);
    CloseBtn->SetMargins({0, 1, 3, 1});
    // Aligned controls line up in the order of their places.
    MenuBtn->SetLeft(0);
    // Each button starts at the right edge of the one before, which gives the order menu, OK,
    // close. Every edge is read after the button it belongs to has been placed, so these lines
    // must stay in sequence.
    OkBtn->SetLeft(MenuBtn->BoundsRect().Right);
    CloseBtn->SetLeft(OkBtn->BoundsRect().Right);

    ConnectEvents();
}

// Dereferences the buttons and menus, so it may run only after ReadLayout has created them all.
void TNameEditForm::ConnectEvents() {
    OnCreate = [this](TComponent*) { FormCreate(); };
    OnActivate = [this](TComponent*) { FormActivate(); };
    OnKeyDown = [this](TComponent*, WORD& key, TShiftState shift) { NameEditKeyDown(key, shift); };

    // The point is passed by reference, so the handler can move the place where the menu opens.
    IconBtn->BeforePopup = [this](TComponent*, TPoint& point) { IconBtnBeforePopup(point); };
    IconMenu->OnPopup = [this](TComponent*) { IconMenuPopup(); };
    IconMenu->OnOpenWindow = [this](TComponent*, TQuickMenuLevel* window) { IconMenuOpenWindow(*window); };
    IconMenu->OnSelectItem = [this](TComponent*, TMenuItem* item) { IconMenuSelectItem(item); };

    Color1Btn->BeforePopup = [this](TComponent* sender, TPoint& point) { ColorBtnBeforePopup(*sender, point); };
    Color2Btn->BeforePopup = Color1Btn->BeforePopup;
    Color1Btn->OnMouseDown = [this](TComponent*, TMouseButton button, TShiftState shift, int, int) {
        Color1BtnMouseDown(button, shift);
    };
    Color2Btn->OnMouseDown = [this](TComponent*, TMouseButton button, TShiftState shift, int, int) {
        Color2BtnMouseDown(button, shift);
    };
    ColMenu->OnPopup = [this](TComponent*) { ColMenuPopup(); };
    ColMenu->OnOpenWindow = [this](TComponent*, TQuickMenuLevel* window) { ColMenuOpenWindow(*window); };
    ColMenu->OnSelectItem = [this](TComponent*, TMenuItem* item) { ColMenuSelectItem(item); };

    PresetsMenu->OnOpenWindow = [this](TComponent*, TQuickMenuLevel* window) { PresetsMenuOpenWindow(*window); };
}

}  // namespace zazodi
