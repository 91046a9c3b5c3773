// TNameEditForm: the colour buttons and their menu.
#include "controls/button/quick_btn.h"
#include "controls/metrics/ui_settings.h"
#include "forms/dialogs/new_caption.h"
#include "forms/memo/quick_memo.h"
#include "forms/name_dialog/color_swatches.h"
#include "forms/name_dialog/name_edit_form.h"
#include "forms/name_dialog/palette.h"
#include "framework/dialogs/color_dialog.h"
#include "framework/forms/screen.h"
#include "framework/system/numbers.h"
#include "runtime/tools/random.h"

namespace zazodi {
namespace {

// Lifts the caption bar's colour a little, so that the sign of "More colors..." stands out from
// it.
constexpr int kSignLift = 16;
constexpr float kTouchZoom = 1.5f;
// What the menu needs of the work area, each way, for each unit of zoom.
constexpr float kRoomPerZoom = 400;
constexpr int kOpaqueMenu = 255;

// An item's Tag is its colour. That of "More colors..." is negated: it is only the colour of the sign.
bool OffersColor(const TComponent& item) {
    // Zero passes as well, so black is on offer. Negation marks an item only if its colour is not
    // 0, because -0 is still 0.
    return item.Tag >= 0;
}

TColor ItemColor(const TComponent& item) {
    return TColor(static_cast<std::uint32_t>(std::abs(item.Tag)));
}

std::wstring ColorHint(TColor color) {
    // Drops the first two hex digits, which are the high byte when the number is written with
    // eight, and keeps the rest.
    return L"Color " + IntToHex(color.Value).substr(2);
}

void DrawColorItem(TComponent* item, TCanvas& canvas, const TRect& rect, bool hovered) {
    const auto paint = OffersColor(*item) ? PaintSwatch : PaintMoreColorsSign;
    paint(*static_cast<TQuickControlCanvasEx&>(canvas).DIB, rect, CurrentMenuWindow->Props,
          ColorToRGB(ItemColor(*item)), hovered);
}

}  // namespace

void TNameEditForm::SetColor(TColor color, int which) {
    // The button keeps the colour as given, while the edit shows only its shade. Both buttons
    // share that one selection, so it follows whichever was set last.
    ColorBtn(which).SetColor(color);
    NameEdit->SetSelColor(ToPixel(SelectionShade(ColorToRGB(color))).Opaque());
}

// --- The menu

void TNameEditForm::FillColorMenu() {
    // The order of the items is part of the contract: RandomColor, ColorBtnBeforePopup and
    // MeasureSwatch all go by position. A new item must not shift the others without their
    // constants.
    TMenuItem& more = AddColorItem(ColorAdd(NewCaption->Color(), kSignLift), L"More colors...");
    more.Tag = -more.Tag;
    // Black is only a placeholder, as ColorBtnBeforePopup puts a fresh random colour in this Tag
    // before the menu is shown.
    AddColorItem(clBlack, L"Random color");
    for (int number = 1; TColor & recent : RecentColors) {
        // The loop holds a reference, so an unused entry is filled in RecentColors itself and not
        // just in the menu. That needs the first button to have its colour already, which Prepare
        // sees to.
        if (recent == kUnusedRecent)
            recent = Color1Btn->Color();
        AddColorItem(recent, L"Most recently used color " + std::to_wstring(number++));
    }
    for (int i = 0; i < kPaletteSize; ++i) {
        const TColor color = PaletteColor(i);
        // Items 0, 25, 50 and so on start a new column, which gives each hue a column of its own.
        AddColorItem(color, ColorHint(color)).Break = i % kShadesPerHue == 0 ? mbBarBreak : mbNone;
    }
}

TMenuItem& TNameEditForm::AddColorItem(TColor color, const std::wstring& hint) {
    auto* const item = Create<TQuickMenuItem>(ColMenu);
    item->Tag = color.Value;
    item->Hint = hint;
    item->Flags = qmfNoAnim;
    item->OnClick = [this](TComponent* sender) { ColorClick(*sender); };
    item->OnDrawItem = DrawColorItem;
    // The count is captured before the item is added, so it equals the item's own position. The
    // zoom is read when the menu measures, after ColMenuOpenWindow has settled it.
    item->OnMeasureItem = [this, index = ColMenu->Items()->Count()](TComponent*, TCanvas&, int& width, int& height) {
        const TSize size = MeasureSwatch(index, CurrentMenuWindow->Props.Zoom, Color1Btn->Height());
        width = size.Width;
        height = size.Height;
    };
    ColMenu->Items()->Add(item);
    return *item;
}

// One of the palette, or the oldest of the recent ones.
TColor TNameEditForm::RandomColor() const {
    // A draw of 0 hits the item just before the palette, which is the last recent colour; 1 to 525
    // hit the palette. The colours are read from the menu, so FillColorMenu must have run.
    return ItemColor(*ColMenu->Items()->Items(kFirstPaletteItem - 1 + Random(kPaletteSize + 1)));
}

void TNameEditForm::ColorBtnBeforePopup(const TComponent& button, TPoint& point) {
    color_target_ = static_cast<int>(button.Tag);
    point.Y -= QuickMenuProp->BorderWidth;
    // Drawn once per opening, so the sample in the menu, the preview under the mouse and the click
    // all give the same random colour.
    ColMenu->Items()->Items(kRandomColorItem)->Tag = RandomColor().Value;
}

// ColMenuSelectItem goes back to these colours when the preview ends, and PickFromMenuOf reads
// chosen_ once the menu is done.
void TNameEditForm::ColMenuPopup() {
    saved_color1_ = Color1Btn->Color();
    saved_color2_ = Color2Btn->Color();
    chosen_ = false;
}

void TNameEditForm::ColMenuOpenWindow(TQuickMenuLevel& window) const {
    const TRect area = Screen->MonitorFromPoint(ColMenu->PopupPoint).WorkareaRect;
    // A work area of 1920 by 1040 allows 1040 / 400 = 2.6, and a small one still gets 1. The wish
    // of a touch user for at least 1.5 is held to this limit too.
    const float fitting = std::max(std::min(area.Width(), area.Height()) / kRoomPerZoom, 1.0f);
    const float wanted = InputDeviceMode == idTouch ? std::max(window.Props.Zoom, kTouchZoom) : window.Props.Zoom;
    DressGridMenu(window.Props, std::min(wanted, fitting), kOpaqueMenu);
}

// Previews the hovered colour on the button that opened the menu. With no item, or over "More
// colors...", the saved colour returns.
void TNameEditForm::ColMenuSelectItem(const TMenuItem* item) {
    if (Destroying())
        return;
    const TColor saved = color_target_ == kSecondColor ? saved_color2_ : saved_color1_;
    SetColor(item && OffersColor(*item) ? ItemColor(*item) : saved, color_target_);
}

void TNameEditForm::ColorClick(const TComponent& item) {
    // The colour dialog runs a message loop in which the form may be destroyed, yet chosen_ is
    // written after it.
    const TKeepAlive keep(this);
    if (OffersColor(item))
        SetColor(ItemColor(item), color_target_);
    // A cancelled dialog leaves chosen_ false, so that PickFromMenuOf reports no choice.
    chosen_ = OffersColor(item) || RunColorDialog(color_target_);
}

// --- The other mouse buttons

void TNameEditForm::Color1BtnMouseDown(TMouseButton button, TShiftState shift) {
    // Without a second button there is nothing to copy from, so a right click with Shift then
    // draws a random colour, as it does without Shift.
    ColorBtnMouseDown(kFirstColor, button, shift.Has(ssShift) && Color2Btn->Visible());
}

void TNameEditForm::Color2BtnMouseDown(TMouseButton button, TShiftState shift) {
    ColorBtnMouseDown(kSecondColor, button, shift.Has(ssShift));
}

// The right button copies the other colour or draws a random one, and the middle button opens the
// dialog. Other buttons do nothing here.
void TNameEditForm::ColorBtnMouseDown(int which, TMouseButton button, bool copy) {
    const int other = which == kFirstColor ? kSecondColor : kFirstColor;
    if (button == mbRight)
        SetColor(copy ? ColorBtn(other).Color() : RandomColor(), which);
    else if (button == mbMiddle)
        RunColorDialog(which);
}

bool TNameEditForm::RunColorDialog(int which) {
    const TKeepAlive keep(this);
    const auto dialog = CreateUnique<TColorDialog>();
    dialog->FullOpen = true;
    dialog->Color = ColorToRGB(Color1Btn->Color());
    // The sixteen custom colours start with the dialog's own colour and go round the hues from
    // there, at its lightness and saturation.
    dialog->CustomColors = HueCircle(dialog->Color);
    // Destroying is asked after Execute, since the form can go while the dialog is open, and its
    // buttons must not be touched then.
    if (!dialog->Execute() || Destroying())
        return false;
    SetColor(dialog->Color, which);
    return true;
}

}  // namespace zazodi
