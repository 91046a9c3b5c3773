/*
 * Builds a row of controls at the bottom of the classic dialog's window and works it through
 * subclassing. SubclassProcedure hears the frame, for resizing, and the panel, whose WM_COMMAND
 * and WM_DRAWITEM messages go to PanelMessage and from there to the handlers. The handlers change
 * items_, a copy that the dialog reads back through Items when it closes, and refresh the combo
 * box with ShowItems. An index in the combo box is therefore also an index in items_. The
 * constructor creates the controls before it lays them out, fills them and starts to listen.
 */
#include "plugin/favorites/favorites_strip.h"

#include "framework/components/guard.h"
#include "framework/system/files.h"
#include "plugin/favorites/fav_open_dialog.h"

#include <commctrl.h>
#include <dlgs.h>
#include <windowsx.h>

namespace zazodi {
namespace {

constexpr wchar_t kFontName[] = L"Microsoft Sans Serif";
// Passed negated to CreateFontW, which then takes it as the height of the characters and not of
// the whole cell.
constexpr int kFontHeight = 11;

// The panel is wider than any dialog, and starts this far above the bottom.
constexpr TSize kPanelSize{30000, 41};
// 3 less than the panel's height of 41, so its last rows fall below the client area and are not
// seen.
constexpr int kPanelRise = 38;
constexpr TSize kButtonSize{29, 22};
constexpr int kButtonPitch = 32;
constexpr int kItemHeight = 16;
constexpr int kDroppedHeight = 10 * kItemHeight;
constexpr int kGlyphWidth = 21;

// The dialog's own controls.
constexpr int kFileTypeLabel = stc2;
constexpr int kFileTypeCombo = cmb1;
constexpr int kFileNameCombo = cmb13;
constexpr int kFileNameEdit = edt1;

TRect BoundsInParent(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return ToRect(r);
}

void Place(HWND control, int left, int top, TSize size) {
    SetWindowPos(control, nullptr, left, top, size.Width, size.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

constexpr int CenteredTop(int height) {
    return (kPanelSize.Height - height) / 2;
}

std::wstring WindowText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

// The bitmap holds the normal glyph and then the disabled one.
void DrawGlyphButton(const DRAWITEMSTRUCT& item, const wchar_t* bitmap_name) {
    const bool pressed = item.itemState & ODS_SELECTED;
    RECT r = item.rcItem;
    DrawFrameControl(item.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    const UniqueHandle<HIMAGELIST, ImageList_Destroy> glyphs(
        ImageList_LoadImageW(ModuleInstance(), bitmap_name, kGlyphWidth, 0, CLR_DEFAULT, IMAGE_BITMAP, 0));
    if (int width = 0, height = 0; ImageList_GetIconSize(glyphs.get(), &width, &height))
        ImageList_Draw(glyphs.get(), item.itemState & ODS_DISABLED ? 1 : 0, item.hDC,
                       (r.left + r.right - width) / 2 + pressed, (r.top + r.bottom - height) / 2 + pressed,
                       ILD_TRANSPARENT);
}

}  // namespace

TFavoritesStrip::TFavoritesStrip(TFavOpenDialog& dialog)
    : dialog_(dialog),
      items_(dialog.Favorites()),
      font_(CreateFontW(-kFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, kFontName)),
      frame_(GetParent(dialog.Handle())) {
    // WS_EX_CONTROLPARENT lets the Tab key of the dialog reach the controls inside the panel.
    panel_ = CreateWindowExW(WS_EX_CONTROLPARENT, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                             frame_, reinterpret_cast<HMENU>(idPanel), ModuleInstance(), nullptr);
    if (!panel_)
        throw EOutOfResources(L"Cannot create a window");
    // Above the template's window, which spans the whole dialog.
    SetWindowPos(dialog.Handle(), panel_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    AddControl(idLabel, WC_STATICW, L"Favorites :", SS_LEFTNOWORDWRAP | SS_CENTERIMAGE);
    // Without CBS_HASSTRINGS the combo box would not keep the texts that DrawComboItem asks for.
    // There is no CBS_SORT, which would break the match between its order and items_.
    AddControl(idCombo, WC_COMBOBOXW, L"",
               WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    AddControl(idAdd, WC_BUTTONW, L"", BS_OWNERDRAW);
    AddControl(idRemove, WC_BUTTONW, L"", BS_OWNERDRAW);
    // An index of -1 stands for the closed field, 0 for the rows of the list. WM_MEASUREITEM went
    // to the panel while the combo box was created, and that is not subclassed yet, so the heights
    // are set here.
    ComboBox_SetItemHeight(Control(idCombo), -1, kItemHeight);
    ComboBox_SetItemHeight(Control(idCombo), 0, kItemHeight);

    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, L"", WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, frame_,
                               nullptr, ModuleInstance(), nullptr);
    AddHint(idAdd, L"Set as favorite");
    AddHint(idRemove, L"Remove from favorites");

    LayOut();
    ShowItems();
    // Comes last, so that messages find the strip complete. Both windows share the procedure,
    // which tells them apart by handle.
    for (const HWND window : {frame_, panel_})
        SetWindowSubclass(window, SubclassProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

// SubclassProcedure takes itself off on WM_NCDESTROY, so a failed removal means that the frame is
// gone, along with its child panel and owned tooltip. Otherwise the subclassing ends before the
// windows do, and font_ is released after the controls that use it.
TFavoritesStrip::~TFavoritesStrip() {
    // They may all have gone with the dialog already.
    if (RemoveWindowSubclass(frame_, SubclassProcedure, 0)) {
        RemoveWindowSubclass(panel_, SubclassProcedure, 0);
        DestroyWindow(tooltip_);
        DestroyWindow(panel_);
    }
}

// --- The controls

void TFavoritesStrip::AddControl(TControlId id, const wchar_t* class_name, const wchar_t* text, DWORD style) {
    const HWND control = CreateWindowExW(0, class_name, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, kDroppedHeight,
                                         panel_, reinterpret_cast<HMENU>(id), ModuleInstance(), nullptr);
    SetWindowFont(control, font_.get(), FALSE);
}

// The button must exist, since its handle is the tool's id. TTF_SUBCLASS lets the tooltip watch
// the button's mouse messages itself.
void TFavoritesStrip::AddHint(TControlId id, const wchar_t* hint) {
    // The shorter record is the one that every version of the common controls knows.
    const TTTOOLINFOW tool{.cbSize = static_cast<UINT>(TTTOOLINFOW_V1_SIZE),
                           .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                           .hwnd = panel_,
                           .uId = reinterpret_cast<UINT_PTR>(Control(id)),
                           .lpszText = const_cast<wchar_t*>(hint)};
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Each control lines up with one of the dialog's own.
void TFavoritesStrip::LayOut() {
    const TRect label = BoundsInParent(GetDlgItem(frame_, kFileTypeLabel));
    const TRect combo = BoundsInParent(GetDlgItem(frame_, kFileTypeCombo));
    const TRect ok = BoundsInParent(GetDlgItem(frame_, IDOK));
    RECT client{};
    GetClientRect(frame_, &client);

    Place(panel_, 0, client.bottom - kPanelRise, kPanelSize);
    Place(Control(idLabel), label.Left, CenteredTop(kItemHeight) - 1, {combo.Left - label.Left, kItemHeight});
    // The measured height is that of the closed field, the one to be centred, while the height set
    // here includes the open list.
    Place(Control(idCombo), combo.Left, CenteredTop(BoundsInParent(Control(idCombo)).Height()),
          {combo.Width(), kDroppedHeight});
    Place(Control(idAdd), ok.Left, CenteredTop(kButtonSize.Height), kButtonSize);
    Place(Control(idRemove), ok.Left + kButtonPitch, CenteredTop(kButtonSize.Height), kButtonSize);
}

void TFavoritesStrip::ShowItems() {
    const HWND combo = Control(idCombo);
    ComboBox_ResetContent(combo);
    for (const std::wstring& path : items_)
        ComboBox_AddString(combo, dialog_.FavoriteText(path).c_str());
    // Selects nothing in an empty list. Being set by the program, it sends no notification and so
    // starts no GoToSelected.
    ComboBox_SetCurSel(combo, 0);
    EnableWindow(Control(idRemove), items_.Count() > 0);
}

void TFavoritesStrip::DrawComboItem(const DRAWITEMSTRUCT& item) const {
    const bool selected = item.itemState & ODS_SELECTED;
    const ScopedSaveDC saved(item.hDC);
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An empty combo box draws with an item of -1, for which the length is CB_ERR, so only the
    // background is painted.
    const int length = ComboBox_GetLBTextLen(item.hwndItem, item.itemID);
    if (length <= 0)
        return;
    // The control also writes a terminating null, which lands on the string's own terminator.
    std::wstring text(length, L'\0');
    ComboBox_GetLBText(item.hwndItem, item.itemID, text.data());
    RECT r = item.rcItem;
    ++r.left;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, text.c_str(), length, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// --- Messages

LRESULT CALLBACK TFavoritesStrip::SubclassProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                                    DWORD_PTR self) {
    TFavoritesStrip& strip = *reinterpret_cast<TFavoritesStrip*>(self);
    if (window == strip.panel_ && (msg == WM_COMMAND || msg == WM_DRAWITEM)) {
        Guarded([&] { strip.PanelMessage({msg, wparam, lparam}); });
        // TRUE tells the control that its drawing is done; WM_COMMAND gets 0.
        return msg == WM_DRAWITEM;
    }
    if (msg == WM_NCDESTROY)
        RemoveWindowSubclass(window, SubclassProcedure, 0);
    const bool frame_sized = msg == WM_SIZE && window == strip.frame_;
    // The dialog moves its own controls here, and LayOut measures them afterwards. After other
    // messages strip is not touched, as the dialog may have closed.
    const LRESULT result = DefSubclassProc(window, msg, wparam, lparam);
    if (frame_sized)
        strip.LayOut();
    return result;
}

void TFavoritesStrip::PanelMessage(const TMessage& message) {
    if (message.Msg == WM_DRAWITEM) {
        const DRAWITEMSTRUCT& item = *message.LParamAs<DRAWITEMSTRUCT>();
        if (item.CtlID == idCombo)
            return DrawComboItem(item);
        return DrawGlyphButton(item, item.CtlID == idAdd ? L"FAVFOLD" : L"FAVREMOV");
    }
    if (dialog_.Destroying())
        return;
    switch (message.WParam) {
    case MAKEWPARAM(idAdd, BN_CLICKED):
        return AddCurrentFolder();
    case MAKEWPARAM(idRemove, BN_CLICKED):
        return RemoveSelected();
    case MAKEWPARAM(idCombo, CBN_SELENDOK):
        return GoToSelected();
    }
}

void TFavoritesStrip::EnableAdding() {
    EnableWindow(Control(idAdd), TRUE);
}

// Both buttons hand the focus on, since one that is disabled while it has it would leave the keyboard dead.
void TFavoritesStrip::AddCurrentFolder() {
    SetFocus(Control(idCombo));
    const std::wstring folder = dialog_.FolderPath();
    if (!DirectoryExists(folder) && !FileExists(folder))
        return;
    dialog_.AddFavorite(items_, folder, true);
    ShowItems();
    // Stays disabled until DoFolderChange calls EnableAdding.
    EnableWindow(Control(idAdd), FALSE);
}

void TFavoritesStrip::RemoveSelected() {
    SetFocus(Control(idCombo));
    if (const int index = ComboBox_GetCurSel(Control(idCombo)); index >= 0)
        items_.Delete(index);
    ShowItems();
    // Enables adding again, as the removed folder may be the one on view.
    dialog_.DoFolderChange();
}

// The dialog has no command for changing the folder, but does so when one is entered as the file name.
void TFavoritesStrip::GoToSelected() {
    // Without a selection the folder is empty and the test below ends the method.
    const int index = ComboBox_GetCurSel(Control(idCombo));
    const std::wstring folder = index < 0 ? L"" : items_[index] + L'\\';
    if (!DirectoryExists(folder))
        return;
    dialog_.AddFavorite(items_, folder, true);
    ShowItems();

    // A handler of the folder change may close the dialog, so no member is used from here on.
    const HWND name_combo = GetDlgItem(frame_, kFileNameCombo);
    const HWND name_box = name_combo ? name_combo : GetDlgItem(frame_, kFileNameEdit);
    // Kept to put back what the user had typed. SendMessageW returns after the dialog has dealt
    // with the folder, so the text is restored only then.
    const std::wstring typed = WindowText(name_box);
    SetWindowTextW(name_box, folder.c_str());
    SendMessageW(frame_, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(frame_, IDOK)));
    SetWindowTextW(name_box, typed.c_str());
}

}  // namespace zazodi
