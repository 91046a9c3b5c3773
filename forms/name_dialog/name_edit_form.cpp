// TNameEditForm: its size and place, its keys and its presets.
#include "forms/name_dialog/name_edit_form.h"

#include "controls/button/sys_btn.h"
#include "controls/label/quick_label.h"
#include "controls/metrics/ui_settings.h"
#include "forms/dialogs/new_caption.h"
#include "forms/memo/quick_memo.h"
#include "forms/name_dialog/icon_table.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"

namespace zazodi {
namespace {

// Taken when the caller passes a font height of 0.
constexpr int kDefaultFontHeight = 19;
// The name gets this many line heights of room: a line of 24 pixels makes it 168 wide.
constexpr int kWidthInLineHeights = 7;
constexpr double kColorBtnAspect = 0.85;
// How far the bar reaches left of its margin, and at most into the first colour button.
constexpr int kBarOutdent = 2;
constexpr int kBarOverlap = 8;
// The cursor lies this far inside the bottom-right corner.
constexpr float kCursorInset = 9;

constexpr int kInactiveTextLift = 64;
constexpr int kMenuLift = 164;
constexpr int kPresetsMenuAlpha = 250;

constexpr wchar_t kPairedColor1Hint[] = L"|^d^^F2 / F3^Select color (Shift + right click to copy color 2)";

}  // namespace

void TNameEditForm::FormCreate() {
    ApplyFrameKind(fkThin);
    Options.Include(wpNoFocusAnim);
    NewCaption->SetTextInactiveColor(ColorAdd(Color(), kInactiveTextLift));
    // The active colour is read from the caption's font first, because the loop below hands it on
    // to the three buttons.
    NewCaption->SetTextActiveColor(NewCaption->QuickFont()->Color());
    for (TSysBtn* const button : {MenuBtn, OkBtn, CloseBtn})
        button->QuickFont()->SetColor(NewCaption->TextActiveColor());
    // PlaceCaptionBar sets the bar's bounds by hand, which an alignment would override.
    NewCaption->SetAlign(alNone);
}

// A finger would rather choose than type.
void TNameEditForm::FormActivate() {
    if (InputDeviceMode == idTouch && MenuBtn->Visible())
        MenuBtn->OpenPopup(false);
}

// Visibility is settled first, because the later steps and Arrange go by Visible() and not by the
// flags. The layout comes after the fonts and captions that it has to measure.
void TNameEditForm::Prepare(const TNameColor& value, TColor color2, int font_height, TNameEditFlags flags) {
    NameEdit->QuickFont()->SetHeight(static_cast<float>(font_height == 0 ? kDefaultFontHeight : font_height));
    NameEdit->SetText(value.Name);
    NameEdit->SelectAll();

    NameEdit->SetVisible(!flags.Has(nefHideEdit));
    SearchLabel->SetVisible(flags.Has(nefSearchLabel));
    IconBtn->SetVisible(value.Icon != kHiddenIcon);
    Color1Btn->SetVisible(value.Color != kHiddenColor);
    // The second button appears only beside the first, which is why code that finds it visible may
    // rely on both.
    Color2Btn->SetVisible(Color1Btn->Visible() && flags.Has(nefSecondColor));
    MenuBtn->SetVisible(flags.Has(nefPresets));

    if (IconBtn->Visible()) {
        IconBtn->QuickFont()->SetName(kIconFontFile);
        FillIconMenu();
        SetIcon(value.Icon);
    }
    if (Color1Btn->Visible()) {
        // The colour is set before the menu is filled, since FillColorMenu gives the first
        // button's colour to unused recent entries.
        SetColor(value.Color, kFirstColor);
        FillColorMenu();
    }
    if (Color2Btn->Visible()) {
        // As this comes after the first colour, the selection in the edit ends up in the shade of
        // color2.
        SetColor(color2, kSecondColor);
        Color1Btn->Hint = kPairedColor1Hint;
    }
    if (MenuBtn->Visible())
        FillPresetsMenu();

    Arrange();
    AdoptPopupMetrics(this);
}

// --- Size and place

void TNameEditForm::Arrange() {
    const int line = Round(NameEdit->QuickFont()->GetLineHeight());
    const int height = NameEdit->Top() + line + NameEdit->Margins().Bottom - GetContentRect().Top;
    int width = NameEdit->Visible() ? kWidthInLineHeights * line : CloseBtn->BoundsRect().Right;
    for (TQuickBtn* const button : {Color2Btn, Color1Btn}) {
        if (button->Visible()) {
            width += height;
            button->SetAlign(alRight);
        }
    }
    ResetMinMax();
    SetContentBounds(MaxInt, MaxInt, width, height);
    FixSizeToContent();

    for (TSysBtn* const button : {MenuBtn, OkBtn}) {
        TRect margins = button->Margins();
        margins.Right = -1;
        button->SetMargins(margins);
    }
    // By their right edges, or a button that grows would overtake its neighbour.
    for (TQuickBtn* const button : {Color2Btn, Color1Btn}) {
        // A button 40 high becomes 34 wide. A hidden one shrinks to nothing at the right edge of
        // the content, so that its Left still gives PlaceCaptionBar a usable limit.
        const int button_width = button->Visible() ? Round(kColorBtnAspect * button->Height()) : 0;
        const int right = button->Visible() ? button->BoundsRect().Right : GetContentRect().Right;
        button->SetBounds(right - button_width, button->Top(), button_width, button->Height());
    }
    // Last, because it reads the final place of Color1Btn.
    PlaceCaptionBar(width);
}

void TNameEditForm::PlaceCaptionBar(int content_width) {
    const int margin = NewCaption->Margins().Left;
    // The bar shares one row of pixels with the bottom of the edit. Without the edit, it ends
    // level with the first colour button.
    const int top =
        NameEdit->Visible() ? NameEdit->BoundsRect().Bottom - 1 : Color1Btn->BoundsRect().Bottom - NewCaption->Height();
    // The nearer of two limits wins: the content's width or the first colour button. With a margin
    // of 4 and that button at 180, the second gives 180 + 8 - 4 = 184, and the bar runs from 2 to
    // 186.
    const int width =
        std::min(content_width + NewCaption->TextRightGap + kBarOutdent, Color1Btn->Left() + kBarOverlap) - margin;
    NewCaption->SetBounds(margin - kBarOutdent, top, width, NewCaption->Height());
    NewCaption->SetTextLeft(CloseBtn->BoundsWithMargins().Right);
}

// The anchor is a point on the screen, and the offset is the point of the form that should lie on
// it. For given coordinates that is the left edge at mid-height of the edit; at the cursor it is
// near the bottom-right corner, and y is ignored.
void TNameEditForm::PlaceAt(int x, int y) {
    TPoint anchor{x, y};
    TPoint offset{0, Round(NameEdit->Height() * 0.5) + NameEdit->Margins().Top};
    if (x == kAtCursor) {
        POINT cursor;
        // Without a cursor position there is no anchor, so the form is centred and its bounds stay
        // as they are.
        if (!GetCursorPos(&cursor)) {
            Position = poScreenCenter;
            return;
        }
        const int inset = Metrics().ScaleRound(kCursorInset);
        anchor = ToPoint(cursor);
        offset = {Width() - inset, Height() - inset};
    }
    const int gap = WindowBorder().Top + 1;
    const TRect area = Screen->MonitorFromPoint(anchor).WorkareaRect.Grown(-gap, -gap);
    // Of a form that is too large, the top left stays in view.
    const auto fit = [](int at, int offset, int size, int low, int high) {
        // Clamps the anchor and then takes the offset off. With an area from 0 to 1920, a form 300
        // wide and no offset, 1900 becomes 1620. A form 2000 wide would get -80, which the outer
        // max lifts to 0; hence the order of min and max.
        return std::max(std::min(at, high - size + offset), low + offset) - offset;
    };
    SetBounds(fit(anchor.X, offset.X, Width(), area.Left, area.Right),
              fit(anchor.Y, offset.Y, Height(), area.Top, area.Bottom), Width(), Height());
}

// --- Keys

void TNameEditForm::NameEditKeyDown(WORD& key, TShiftState shift) {
    // Shift means the second colour only while that button is shown; otherwise it is ignored and
    // the first colour changes.
    const bool second = shift.Has(ssShift) && Color2Btn->Visible();
    switch (key) {
    case VK_RETURN:
        ModalResult = mrOk;
        break;
    // Stands in for a right click. With Shift the second button copies the first colour, and
    // without it the first draws a random one.
    case VK_F2:
        if (second)
            Color2BtnMouseDown(mbRight, ssShift);
        else if (Color1Btn->Visible())
            Color1BtnMouseDown(mbRight, {});
        break;
    case VK_F3:
        // An unused first entry has already been replaced by FillColorMenu, which runs whenever
        // this button is visible.
        if (Color1Btn->Visible())
            SetColor(RecentColors.front(), second ? kSecondColor : kFirstColor);
        break;
    case VK_F5:
        // An icon without a name leaves the text alone, but the key still counts as handled.
        if (const std::wstring name = IconName(Icon()); !name.empty())
            NameEdit->SetText(name);
        break;
    default:
        return;
    }
    key = 0;
}

// --- Menus

bool TNameEditForm::PickFromMenuOf(TQuickBtn& button) {
    if (!button.Visible())
        return false;
    // The form may be destroyed while messages are pumped, and its fields are read afterwards.
    const TKeepAlive keep(this);
    button.OpenPopup(true);
    // The chosen item is clicked by a posted message.
    Application->ProcessMessages();
    // The click handlers set chosen_. "More colors..." runs its dialog inside the pump above, so
    // its outcome is known here as well.
    return chosen_ && !Destroying();
}

void TNameEditForm::DressMenu(TQuickMenuProp& props, int alpha) const {
    props.SetColorScheme(ColorAdd(Color(), kMenuLift), NameEdit->QuickFont()->Color());
    // The scheme's own choice, lighter still than the light selection, could not be read.
    props.SelTextColor = props.Color;
    props.Alpha = alpha;
}

void TNameEditForm::DressGridMenu(TQuickMenuProp& props, float zoom, int alpha) const {
    // The cells are measured from Props.Zoom, so a limit applied by the caller shrinks the whole
    // grid and not only the text.
    props.SetZoom(zoom);
    DressMenu(props, alpha);
    props.ItemMargins = {};
    props.NarrowGutterWidth = props.NarrowArrowWidth = props.ColumnGap = 0;
}

void TNameEditForm::FillPresetsMenu() {
    for (const TNameColor& preset : RecentNames) {
        // The colour alone tells whether an entry is in use; its name and icon are not looked at.
        if (preset.Color == kUnusedRecent)
            continue;
        auto* const item = Create<TQuickMenuItem>(PresetsMenu);
        item->Caption = preset.Name;
        item->Flags = qmfNormalCaption;
        // The preset is captured by value, so the item keeps its own copy whatever happens to
        // RecentNames.
        item->OnClick = [this, preset](TComponent*) { PresetClick(preset); };
        PresetsMenu->Items()->Add(item);
    }
}

void TNameEditForm::PresetsMenuOpenWindow(TQuickMenuLevel& window) const {
    DressMenu(window.Props, kPresetsMenuAlpha);
}

// Answers the whole question with one click: it takes over what the preset has, leaves the colour
// or icon that it lacks as it was, and closes with mrOk.
void TNameEditForm::PresetClick(const TNameColor& preset) {
    if (preset.Color != kHiddenColor)
        SetColor(preset.Color, kFirstColor);
    if (preset.Icon != kHiddenIcon)
        SetIcon(preset.Icon);
    NameEdit->SetText(preset.Name);
    ModalResult = mrOk;
}

}  // namespace zazodi
