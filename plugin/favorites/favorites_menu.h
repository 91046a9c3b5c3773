#pragma once

#include "framework/dialogs/file_open_dialog.h"
#include "framework/system/ole.h"

struct IFileDialogCustomize;

namespace zazodi {

class TFavOpenDialog;

class TFavFileOpenDialog : public TFileOpenDialog {
public:
    using TFileOpenDialog::SelectionChange;
};

// The "Favorites" menu of an item-based dialog that is about to be shown. While it lives it hears that dialog's
// notifications and passes them on to the parent dialog.
class TFavoritesMenu {
public:
    static constexpr DWORD MenuId = 1900;
    static constexpr DWORD FirstFavoriteId = MenuId + 1;

    TFavoritesMenu(TFavOpenDialog& parent, TFavFileOpenDialog& dialog);
    ~TFavoritesMenu();

private:
    class TFileDialogEvents;

    void Rebuild();
    DWORD AddItem(const std::wstring& text);
    void ItemSelected(DWORD id);
    void FolderChanged();
    void SelectionChanged();

    TFavOpenDialog& parent_dialog_;
    TFavFileOpenDialog& dialog_;
    UniqueInterface<IFileDialog> internal_dialog_intf_;
    UniqueInterface<IFileDialogCustomize> customize_;
    DWORD events_cookie_ = 0;
    // Without a trailing backslash, like the favourites; empty outside the file system.
    std::wstring current_folder_;
    DWORD action_item_id_ = 0;
    DWORD last_item_id_ = MenuId;
};

}  // namespace zazodi
