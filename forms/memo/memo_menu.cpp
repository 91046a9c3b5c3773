/*
 * Builds the memo's context menu, whose items call straight back into the memo. SetUp creates the
 * items and keeps pointers to those whose state varies. UpdateItems sets these from the memo when
 * the menu pops up, so between two openings they may lag behind it. The character map is started
 * as a separate program, and a failure to start it goes unnoticed.
 */
#include "forms/memo/memo_menu.h"

#include <algorithm>

#include "controls/menu/menu_builder.h"
#include "controls/menu/quick_popup_menu.h"
#include "forms/memo/quick_memo.h"
#include "framework/drawing/clipboard.h"

namespace zazodi {
namespace {

// By its full path: a bare name is also looked for in the current folder, where anyone may have left a file.
void StartCharacterMap() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // 0 means failure. A length of MAX_PATH or more is the size that would have been needed, and
    // the buffer then holds no path.
    if (length == 0 || length >= MAX_PATH)
        return;
    const std::wstring program = std::wstring(folder) + L"\\charmap.exe";
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started;
    if (CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, folder, &startup, &started)) {
        // Closing the handles does not end the program; it only lets the system free its records
        // once it has ended.
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
    }
}

// About the caret, or the nearest point to it that is in view.
void ZoomOneStep(TQuickCustomMemo& memo, bool in) {
    const TRect view = memo.GetInnerViewRect();
    const TRect caret = memo.CaretRect();
    const auto step = static_cast<float>(memo.Metrics().LineWidth);
    // A caret at 450 in a view from 0 to 300 gives 300. Unlike std::clamp, this order also has a
    // defined result, the left or top edge, when a view has shrunk until its edges cross.
    memo.Zoom(in ? step : -step, {std::max(view.Left, std::min(caret.Left, view.Right)),
                                  std::max(view.Top, std::min(caret.Top, view.Bottom))});
}

class TMemoMenu final : public TQuickPopupMenu {
public:
    explicit TMemoMenu(TQuickCustomMemo& memo) : memo_(memo) {}

protected:
    void SetUp() override {
        TQuickPopupMenu::SetUp();
        undo_ = Add(L"Undo", L"Ctrl+Z", [this](TComponent*) { memo_.Undo(); });
        Add(L"-");
        cut_ = Add(L"Cut", L"Ctrl+X", [this](TComponent*) { memo_.CutOrClear(/*copy=*/true); });
        copy_ = Add(L"Copy", L"Ctrl+C", [this](TComponent*) { memo_.CopySelection(); });
        paste_ = Add(L"Paste", L"Ctrl+V", [this](TComponent*) { memo_.PasteFromClipboard(); });
        clear_ = Add(L"Clear", L"Ctrl+Del", [this](TComponent*) { memo_.CutOrClear(/*copy=*/false); });
        Add(L"-");
        Add(L"Select all", L"Ctrl+A", [this](TComponent*) { memo_.SelectAll(); });
        Add(L"-");
        character_map_ = Add(L"Character map", L"Ctrl+M", [](TComponent*) { StartCharacterMap(); });
        Add(L"-");
        // AutoCheck has already flipped the check mark when this runs, so it shows the mode that
        // is wanted, not the present one.
        edit_ =
            Add(L"Edit", L"Ctrl+E", [this](TComponent*) { memo_.SetEditMode(edit_->Checked() ? qmFull : qmReadOnly); });
        edit_->AutoCheck = true;

        const auto zoom = [this](TComponent* item) { ZoomOneStep(memo_, item->Tag != 0); };
        view_ = Add(L"-View");
        zoom_in_ = Add(L"Zoom in", L"Ctrl+Up", zoom);
        // The two zoom items share one handler, which tells them apart by this; zooming out keeps
        // 0.
        zoom_in_->Tag = 1;
        zoom_out_ = Add(L"Zoom out", L"Ctrl+Down", zoom);
        OnPopup = [this](TComponent*) { UpdateItems(); };
    }

private:
    TMenuItem* Add(const wchar_t* caption, const wchar_t* shortcut = L"", TNotifyEvent on_click = {}) {
        TMenuItem* const item = AddMenuItem(Items(), -1, caption, std::move(on_click));
        item->ShortCut = TextToShortCut(shortcut);
        return item;
    }

    void UpdateItems() {
        const bool editing = memo_.Editing();
        undo_->Enabled = memo_.CanUndo();
        // Both remove the selection, so they need something selected that may be copied as well as
        // a memo being edited.
        cut_->Enabled = clear_->Enabled = editing && memo_.CanCopy();
        copy_->Enabled = memo_.CanCopy();
        paste_->Enabled = editing && Clipboard().HasText();
        character_map_->Visible = editing;
        // Goes by the access mode and not by Editing(), or the item would vanish once editing is
        // switched off and could not bring it back.
        edit_->Visible = memo_.AccessMode() == qmFull && !memo_.Options().Has(qmSingleLine);
        edit_->SetChecked(editing);
        view_->Visible = zoom_in_->Visible = zoom_out_->Visible = memo_.CanZoom();
    }

    TQuickCustomMemo& memo_;
    TMenuItem* undo_ = nullptr;
    TMenuItem* cut_ = nullptr;
    TMenuItem* copy_ = nullptr;
    TMenuItem* paste_ = nullptr;
    TMenuItem* clear_ = nullptr;
    TMenuItem* character_map_ = nullptr;
    TMenuItem* edit_ = nullptr;
    TMenuItem* view_ = nullptr;
    TMenuItem* zoom_in_ = nullptr;
    TMenuItem* zoom_out_ = nullptr;
};

}  // namespace

TPopupMenu* CreateMemoMenu(TQuickCustomMemo& memo) {
    // The memo is passed twice: as the owner, and as the argument of the constructor.
    return Create<TMemoMenu>(&memo, memo);
}

}  // namespace zazodi
