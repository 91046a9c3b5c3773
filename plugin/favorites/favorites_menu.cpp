/*
 * Adds a favourites menu to the shell's item-based dialog and keeps it in step with the folder
 * shown. The shell calls TFileDialogEvents, which forwards to the menu, which in turn changes the
 * parent's favourites, moves the dialog to a folder or passes the event to the parent. Items get
 * consecutive ids from FirstFavoriteId in the order of the favourites, and the id leads from a
 * chosen item back to its folder. A change of folder, or of the favourites through this menu,
 * rebuilds the items.
 */
#include "plugin/favorites/favorites_menu.h"

#include "framework/components/guard.h"
#include "framework/system/text.h"
#include "plugin/favorites/fav_open_dialog.h"
#include "runtime/tools/string_tools.h"

#include <shobjidl.h>

namespace zazodi {
namespace {

constexpr wchar_t kMenuLabel[] = L"Favorites";
constexpr wchar_t kSeparator[] = L"________________________";
constexpr wchar_t kAddAction[] = L"Add this folder to favorites";
constexpr wchar_t kRemoveAction[] = L"Remove this folder from favorites";

template <typename Interface>
UniqueInterface<Interface> InterfaceOf(IUnknown* object) {
    auto found =
        ReceiveInterface<Interface>([&](Interface** out) { return object->QueryInterface(IID_PPV_ARGS(out)); });
    if (!found)
        throw EOutOfResources(L"The file dialog cannot be customised");
    return found;
}

}  // namespace

class TFavoritesMenu::TFileDialogEvents final : public TInterfacedObject<IFileDialogEvents, IFileDialogControlEvents> {
public:
    explicit TFileDialogEvents(TFavoritesMenu& menu) : menu_(menu) {}

    STDMETHODIMP OnItemSelected(IFileDialogCustomize*, DWORD control, DWORD item) override {
        return control == MenuId ? Deliver([&] { menu_.ItemSelected(item); }) : E_NOTIMPL;
    }
    STDMETHODIMP OnFolderChange(IFileDialog*) override {
        return Deliver([&] { menu_.FolderChanged(); });
    }
    STDMETHODIMP OnSelectionChange(IFileDialog*) override {
        return Deliver([&] { menu_.SelectionChanged(); });
    }

    STDMETHODIMP OnTypeChange(IFileDialog*) override { return E_INVALIDARG; }
    STDMETHODIMP OnFolderChanging(IFileDialog*, IShellItem*) override { return E_NOTIMPL; }
    STDMETHODIMP OnFileOk(IFileDialog*) override { return E_NOTIMPL; }
    STDMETHODIMP OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) override { return E_NOTIMPL; }
    STDMETHODIMP OnShareViolation(IFileDialog*, IShellItem*, FDE_SHAREVIOLATION_RESPONSE*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP OnButtonClicked(IFileDialogCustomize*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP OnCheckButtonToggled(IFileDialogCustomize*, DWORD, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP OnControlActivating(IFileDialogCustomize*, DWORD) override { return E_NOTIMPL; }

private:
    HRESULT Deliver(auto action) const {
        if (!menu_.parent_dialog_.Destroying())
            Guarded(action);
        return S_OK;
    }

    TFavoritesMenu& menu_;
};

TFavoritesMenu::TFavoritesMenu(TFavOpenDialog& parent, TFavFileOpenDialog& dialog)
    : parent_dialog_(parent),
      dialog_(dialog),
      internal_dialog_intf_(InterfaceOf<IFileDialog>(dialog.Dialog())),
      customize_(InterfaceOf<IFileDialogCustomize>(dialog.Dialog())) {
    customize_->AddMenu(MenuId, kMenuLabel);
    Rebuild();
    // Advise takes its own reference, so the object outlives this local. It refers to the menu
    // without owning it and must be taken off before the menu ends.
    const UniqueInterface<TFileDialogEvents> events(new TFileDialogEvents(*this));
    internal_dialog_intf_->Advise(events.get(), &events_cookie_);
}

// Uses nothing but its own interface, because dialog_ may be gone already when Execute tidies up.
TFavoritesMenu::~TFavoritesMenu() {
    internal_dialog_intf_->Unadvise(events_cookie_);
}

void TFavoritesMenu::Rebuild() {
    for (; last_item_id_ >= FirstFavoriteId; --last_item_id_)
        customize_->RemoveControlItem(MenuId, last_item_id_);
    const TStrings& favorites = parent_dialog_.Favorites();
    for (const std::wstring& path : favorites)
        AddItem(parent_dialog_.FavoriteText(path));
    // Visible but not enabled, so the line cannot be chosen.
    if (favorites.Count() > 0)
        customize_->SetControlItemState(MenuId, AddItem(kSeparator), CDCS_VISIBLE);
    // Outside the file system the folder is empty; the add action is shown then, and AddFavorite
    // ignores the empty path.
    action_item_id_ = AddItem(favorites.IndexOf(current_folder_) < 0 ? kAddAction : kRemoveAction);
}

// Returns the new id. "R&B" goes in as "R&&B" and is read as "R&B".
DWORD TFavoritesMenu::AddItem(const std::wstring& text) {
    // A menu would take a single ampersand for the mark of a hot key.
    customize_->AddControlItem(MenuId, ++last_item_id_, ReplaceAll(text, L"&", L"&&").c_str());
    return last_item_id_;
}

// Ids that are no favourite fall outside 0 to Count - 1 and are ignored; one below FirstFavoriteId
// becomes negative by the cast.
void TFavoritesMenu::ItemSelected(DWORD id) {
    const TStrings& favorites = parent_dialog_.Favorites();
    if (id == action_item_id_) {
        parent_dialog_.ToggleFavorite(current_folder_);
        Rebuild();
    } else if (const int index = static_cast<int>(id - FirstFavoriteId); index >= 0 && index < favorites.Count()) {
        dialog_.SetFolder(favorites[index] + L'\\');
    }
}

void TFavoritesMenu::FolderChanged() {
    current_folder_ = dialog_.FolderPath();
    ExcludeTrailingSlash(current_folder_);
    Rebuild();
    parent_dialog_.DoFolderChange();
}

// dialog_ handles the change first, and the parent has the new name before its own handlers run.
void TFavoritesMenu::SelectionChanged() {
    dialog_.SelectionChange();
    parent_dialog_.FileName = dialog_.FileName;
    parent_dialog_.DoSelectionChange();
}

}  // namespace zazodi
