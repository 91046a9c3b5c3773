// TNameEditForm: the icon button and its menu.
#include "controls/button/sys_btn.h"
#include "forms/dialogs/new_caption.h"
#include "forms/name_dialog/icon_table.h"
#include "forms/name_dialog/name_edit_form.h"
#include "framework/forms/screen.h"
#include "framework/system/text.h"
#include "graphics/dib.h"

namespace zazodi {
namespace {

// Of the button's font, which also sizes the arrow that stands in for no icon.
constexpr float kIconHeight = 16;
constexpr float kArrowHeight = 26;

// The cell and the glyph are in units of zoom 1, so that both grow together.
constexpr int kCellSize = 44;
constexpr int kMenuIconHeight = 32;
constexpr int kMenuIconAlpha = 248;
constexpr int kMenuAlpha = 250;
// Marks the items that are headings, which can be hovered but give no icon.
constexpr int kHeaderTag = -1;

// An eighth for every hundred pixels keeps the longest column on the screen.
float LargestZoom() {
    // A desktop 1080 high gives Round(10.8) = 11 eighths, a zoom of 1.375, and one of 2160 gives
    // 2.75.
    return Round(Screen->DesktopHeight() * 0.01) * 0.125f;
}

void MeasureIcon(TComponent*, TCanvas&, int& width, int& height) {
    width = height = Round(CurrentMenuWindow->Props.Zoom * kCellSize);
}

}  // namespace

int TNameEditForm::Icon() const {
    // The button's Tag is the only place where the current code is kept; SetIcon writes it.
    return static_cast<int>(IconBtn->Tag);
}

void TNameEditForm::SetIcon(int code) {
    // Codes up to kNoIcon have no glyph, so the button shows its down arrow at a larger size. The
    // Tag keeps the code exactly as given, and Icon() returns it.
    const bool shown = code > kNoIcon;
    IconBtn->Tag = code;
    IconBtn->SetCaption(shown ? std::wstring(1, IconGlyph(code)) : L"");
    IconBtn->SetOption(tbDownArrow, !shown);
    IconBtn->QuickFont()->SetHeight(Metrics().ScaleFloat(shown ? kIconHeight : kArrowHeight));
}

void TNameEditForm::FillIconMenu() {
    icon_font_.SetName(kIconFontFile);
    for (const TMixerIcon& icon : IconTable()) {
        TMenuItem* const item = IconMenu->CreateMenuItem();
        IconMenu->Items()->Add(item);
        // Codes below kNoIcon are headings in the table. They get no click handler, and only a
        // column heading starts a new column.
        if (icon.Code < kNoIcon) {
            item->Tag = kHeaderTag;
            item->Caption = FromUtf8(icon.Name);
            item->Break = icon.Code == kIconColumnHeader ? mbBarBreak : mbNone;
            continue;
        }
        item->Tag = icon.Code;
        item->Caption = std::wstring(1, IconGlyph(icon.Code));
        item->Hint = FromUtf8(icon.Name);
        item->OnClick = [this](TComponent* sender) { IconClick(*sender); };
        item->OnMeasureItem = MeasureIcon;
        // The item is captured because DrawIcon needs its Caption, which the plain TComponent of
        // the handler does not give.
        item->OnDrawItem = [this, item](TComponent*, TCanvas& canvas, const TRect& rect, bool hovered) {
            DrawIcon(*item, *static_cast<TQuickControlCanvasEx&>(canvas).DIB, rect, hovered);
        };
    }
}

void TNameEditForm::DrawIcon(const TMenuItem& item, TDIB& target, const TRect& rect, bool hovered) const {
    const TQuickMenuStyle& style = CurrentMenuWindow->Props;
    target.DrawText(icon_font_, item.Caption, rect, QFL_HCenter | QFL_VCenter,
                    ToPixel(hovered ? style.SelTextColor : style.TextColor).Opaque(), kMenuIconAlpha);
}

// Shifts the point by the distance from the bottom of IconBtn to the top of MenuBtn inside the
// caption bar, and left by the offset of MenuBtn.
void TNameEditForm::IconBtnBeforePopup(TPoint& point) const {
    point.X -= MenuBtn->Left();
    point.Y += NewCaption->Top() + MenuBtn->Top() - IconBtn->BoundsRect().Bottom;
}

void TNameEditForm::IconMenuPopup() {
    saved_icon_ = Icon();
    // Goes through all items, so the mark from an earlier opening is cleared while the current
    // icon gets it.
    for (TMenuItem* const item : IconMenu->Items()->Items())
        item->SetDefault(item->Tag == saved_icon_ && !item->IsLine());
}

void TNameEditForm::IconMenuOpenWindow(TQuickMenuLevel& window) {
    DressGridMenu(window.Props, std::min(window.Props.Zoom, LargestZoom()), kMenuAlpha);
    // Must follow DressGridMenu, which may have lowered the zoom. At 1.25 the glyphs are 40 high
    // in cells of 55.
    icon_font_.SetHeight(Round(window.Props.Zoom * kMenuIconHeight));
}

// Previews the hovered icon on the button, and brings the saved one back over a heading or no
// item.
void TNameEditForm::IconMenuSelectItem(const TMenuItem* item) {
    if (!Destroying())
        SetIcon(item && item->Tag != kHeaderTag ? static_cast<int>(item->Tag) : saved_icon_);
}

void TNameEditForm::IconClick(const TComponent& item) {
    SetIcon(static_cast<int>(item.Tag));
    // Tells PickFromMenuOf that the icon on the button is a choice and not just a preview.
    chosen_ = true;
}

}  // namespace zazodi
