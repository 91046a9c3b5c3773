#pragma once

#include <memory>

#include "framework/dialogs/open_dialog.h"

namespace zazodi {

class TFavFileOpenDialog;
class TFavoritesMenu;
class TFavoritesStrip;

// Whether the shell's item-based dialog is used in place of the classic one.
inline bool UseVistaDialog = false;

void StartFavOpenDialog();

// An open dialog that offers favourite folders: as a menu in the item-based dialog, as a strip below the classic one.
// They last as long as this object.
class TFavOpenDialog : public TOpenDialog {
public:
    TFavOpenDialog();

    // False also when the dialog has been freed meanwhile.
    bool Execute() override;
    void DoFolderChange() override;
    // The folder that the classic dialog shows.
    using TOpenDialog::FolderPath;

    // Folders, without a trailing backslash.
    const TStrings& Favorites() const { return favorites_; }
    // With `propagate` the associated dialog gets them too.
    void SetFavorites(const TStrings& list, bool propagate = true);
    // Puts the folder first or last in `list`, once, and drops from the end what exceeds MaxCount.
    void AddFavorite(TStrings& list, std::wstring path, bool at_top) const;
    // Adds the folder at the end, or removes it when it is there already.
    void ToggleFavorite(const std::wstring& path);
    // What the user reads for a favourite.
    std::wstring FavoriteText(const std::wstring& path) const;

    // A dialog whose favourites are taken when this one opens and written back when it closes.
    TFavOpenDialog* Associated() const { return associated_; }
    void SetAssociated(TFavOpenDialog* dialog);

    // The extension of a filter, counted from 1; empty for one with several masks.
    std::wstring GetFilter(int index) const;
    // Gives a name without extension that of the chosen filter, or else DefaultExt.
    std::wstring FixExtension(const std::wstring& name) const;

    int MaxCount = 16;
    bool ShowFullPath = false;
    // The dialog starts in the first favourite.
    bool SetInitDirFrom1st = false;

protected:
    ~TFavOpenDialog() override;

    virtual void PrepareVistaDialog();
    virtual void DialogShow();
    virtual void DialogClose();

    void DoShow() override;
    void DoClose() override;

    // The item-based dialog, during Execute.
    TFavFileOpenDialog* InternalDialog = nullptr;

private:
    bool ExecuteVistaDialog();

    TStringList favorites_;
    TWeakRef<TFavOpenDialog> associated_;
    // One of the two exists while the dialog is open.
    std::unique_ptr<TFavoritesMenu> menu_;
    std::unique_ptr<TFavoritesStrip> strip_;
};

}  // namespace zazodi
