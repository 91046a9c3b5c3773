/*
 * Runs an open dialog that offers favourite folders, either through the shell's item-based dialog
 * or through the classic one. DoShow leads to DialogShow, which takes over the associated dialog's
 * list and builds a menu or a strip, and DoClose leads to DialogClose, which collects the list and
 * hands it back. The menu edits favorites_ directly, while the strip edits a copy that is read
 * back on closing. StartFavOpenDialog has to run before Execute for the item-based dialog to be
 * considered.
 */
#include "plugin/favorites/fav_open_dialog.h"

#include "base/scope_exit.h"
#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "plugin/favorites/favorites_menu.h"
#include "plugin/favorites/favorites_strip.h"
#include "runtime/os_functions.h"
#include "runtime/tools/string_tools.h"

#include <shellapi.h>

namespace zazodi {
namespace {

constexpr wchar_t kClassicTemplate[] = L"MYDLGO";
constexpr int kLastVersionWithoutItemDialog = 5;
// As in "C:\".
constexpr std::size_t kDriveRootLength = 3;

constexpr std::pair<TOpenOption, TFileDialogOption> kItemDialogOptions[] = {
    {ofReadOnly, fdoNoReadOnlyReturn},
    {ofOverwritePrompt, fdoOverWritePrompt},
    {ofNoChangeDir, fdoNoChangeDir},
    {ofNoValidate, fdoNoValidate},
    {ofAllowMultiSelect, fdoAllowMultiSelect},
    {ofExtensionDifferent, fdoStrictFileTypes},
    {ofPathMustExist, fdoPathMustExist},
    {ofFileMustExist, fdoFileMustExist},
    {ofCreatePrompt, fdoCreatePrompt},
    {ofShareAware, fdoShareAware},
    {ofNoReadOnlyReturn, fdoNoReadOnlyReturn},
    {ofNoTestFileCreate, fdoNoTestFileCreate},
    {ofNoDereferenceLinks, fdoNoDereferenceLinks},
    {ofDontAddToRecent, fdoDontAddToRecent},
    {ofForceShowHidden, fdoForceShowHidden}};

// Reads pairs of description and mask, so "Text|*.txt|All|*.*" gives two types. It stops at an
// empty description, and a last piece without a partner is dropped.
std::vector<TFileType> FileTypesOf(const std::wstring& filter) {
    const std::vector<std::wstring> pieces = SplitText(filter, L'|');
    std::vector<TFileType> types;
    for (std::size_t i = 0; i + 1 < pieces.size() && !pieces[i].empty(); i += 2)
        types.push_back({pieces[i], pieces[i + 1]});
    return types;
}

// The error mode keeps the system from showing its own message box for a drive that is not ready.
// Empty on failure, which makes FavoriteText fall back to the path.
std::wstring ShellDisplayName(const std::wstring& path) {
    const ScopedErrorMode quiet(SEM_FAILCRITICALERRORS);
    SHFILEINFOW info{};
    return SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME) ? info.szDisplayName : L"";
}

}  // namespace

void StartFavOpenDialog() {
    UseVistaDialog = WindowsVersion.Major > kLastVersionWithoutItemDialog;
}

TFavOpenDialog::TFavOpenDialog() {
    // The strip counts on a template window: it takes the parent of Handle as the visible dialog.
    Template = kClassicTemplate;
}

// Defined here, where the menu and strip classes are complete, as their unique_ptr members need.
TFavOpenDialog::~TFavOpenDialog() = default;

// --- The favourites

void TFavOpenDialog::AddFavorite(TStrings& list, std::wstring path, bool at_top) const {
    ExcludeTrailingSlash(path);
    // With MaxCount below 1 the loop further down would go on deleting from an empty list.
    if (path.empty() || MaxCount < 1)
        return;
    if (const int index = list.IndexOf(path); index >= 0)
        list.Delete(index);
    // Room is made before inserting: with 16 entries and a MaxCount of 16 the last one goes, and
    // the new one ends up at index 0 or 15.
    while (list.Count() >= MaxCount)
        list.Delete(list.Count() - 1);
    list.Insert(at_top ? 0 : list.Count(), std::move(path));
}

void TFavOpenDialog::ToggleFavorite(const std::wstring& path) {
    if (const int index = favorites_.IndexOf(path); index >= 0)
        favorites_.Delete(index);
    else
        AddFavorite(favorites_, path, false);
}

void TFavOpenDialog::SetFavorites(const TStrings& list, bool propagate) {
    // `list` may be our own.
    TStringList accepted;
    for (int i = 0; i < std::min(list.Count(), MaxCount); ++i)
        AddFavorite(accepted, list[i], false);
    favorites_.Assign(accepted);
    // Passing false stops two dialogs that are associated with each other from calling back and
    // forth without end.
    if (propagate && associated_)
        associated_->SetFavorites(favorites_, false);
}

void TFavOpenDialog::SetAssociated(TFavOpenDialog* dialog) {
    if (dialog != this)
        associated_ = dialog;
}

std::wstring TFavOpenDialog::FavoriteText(const std::wstring& path) const {
    const std::wstring folder = path + L'\\';
    // A root is shown by its shell name even with ShowFullPath: "C:" becomes "C:\", whose 3
    // characters are not more than kDriveRootLength.
    const std::wstring name = ShowFullPath && folder.size() > kDriveRootLength ? L"" : ShellDisplayName(folder);
    return name.empty() ? folder : name;
}

// --- File names

std::wstring TFavOpenDialog::GetFilter(int index) const {
    const std::vector<TFileType> types = FileTypesOf(Filter);
    if (index < 1 || index > std::ssize(types))
        return {};
    const std::wstring& mask = types[index - 1].FileMask;
    const std::wstring extension = ExtractFileExt(mask);
    // "*.txt" gives ".txt", while "*.*" and "*.jpg;*.png" give nothing.
    return mask.find(L';') == mask.npos && extension.find_first_of(L"*?") == extension.npos ? extension : L"";
}

std::wstring TFavOpenDialog::FixExtension(const std::wstring& name) const {
    if (name.empty() || !ExtractFileExt(name).empty())
        return name;
    if (const std::wstring extension = GetFilter(FilterIndex); !extension.empty())
        return name + extension;
    // "song" with a DefaultExt of "txt" or ".txt" becomes "song.txt".
    return name + (DefaultExt.empty() || DefaultExt.starts_with(L'.') ? L"" : L".") + DefaultExt;
}

// --- Running the dialog

bool TFavOpenDialog::Execute() {
    // Declared first and so released last: tidy can still reset members after the dialog was freed
    // while open.
    const TKeepAlive keep(this);
    // The menu holds on to the shell's dialog a little longer than that runs.
    const ScopedOle ole;
    // DialogClose is left out when the dialog is freed while open, or fails.
    const ScopeExit tidy([this] {
        menu_.reset();
        strip_.reset();
    });
    if (SetInitDirFrom1st && favorites_.Count() > 0) {
        InitialDir = favorites_[0];
        // A bare drive would stand for the folder last used on it.
        if (InitialDir.size() < kDriveRootLength)
            IncludeTrailingSlash(InitialDir);
    }
    return UseVistaDialog ? ExecuteVistaDialog() : TOpenDialog::Execute();
}

bool TFavOpenDialog::ExecuteVistaDialog() {
    const auto dialog = CreateUnique<TFavFileOpenDialog>();
    const ScopedValue internal(InternalDialog, dialog.get());
    // Browsing overwrites FileName through the menu's SelectionChanged, so the first name is kept
    // for a cancelled dialog.
    const std::wstring first_name = FileName;
    PrepareVistaDialog();
    const bool confirmed = dialog->Execute();
    if (!Destroying())
        DoClose();
    if (!confirmed || Destroying()) {
        FileName = first_name;
        return false;
    }
    // Comes before FixExtension, which looks up the extension of the type chosen here.
    FilterIndex = dialog->FileTypeIndex;
    FileName = FixExtension(dialog->FileName);
    Files.Assign(dialog->Files);
    return true;
}

void TFavOpenDialog::PrepareVistaDialog() {
    TFileOpenDialog& dialog = *InternalDialog;
    dialog.FileTypes = FileTypesOf(Filter);
    dialog.Title = Title;
    dialog.FileTypeIndex = FilterIndex;
    const std::wstring folder = ExtractFileDir(FileName);
    dialog.DefaultFolder = DirectoryExists(folder) ? folder : InitialDir;
    dialog.FileName = ExtractFileName(FileName);
    dialog.DefaultExtension = DefaultExt;
    // The menu needs the shell's dialog object, so it is built from this event and not before
    // Execute.
    dialog.OnExecute = [this](TComponent*) { DoShow(); };
    dialog.Options = fdoDefaultNoMiniMode;
    for (const auto& [ours, theirs] : kItemDialogOptions) {
        if (Options.Has(ours))
            dialog.Options.Include(theirs);
    }
}

void TFavOpenDialog::DoShow() {
    DialogShow();
    TOpenDialog::DoShow();
}

void TFavOpenDialog::DoClose() {
    TOpenDialog::DoClose();
    DialogClose();
}

void TFavOpenDialog::DoFolderChange() {
    if (strip_)
        strip_->EnableAdding();
    TOpenDialog::DoFolderChange();
}

void TFavOpenDialog::DialogShow() {
    if (associated_)
        SetFavorites(associated_->Favorites(), false);
    if (InternalDialog)
        menu_ = std::make_unique<TFavoritesMenu>(*this, *InternalDialog);
    else
        strip_ = std::make_unique<TFavoritesStrip>(*this);
}

void TFavOpenDialog::DialogClose() {
    if (strip_)
        SetFavorites(strip_->Items(), false);
    if (associated_)
        associated_->SetFavorites(favorites_, false);
    menu_.reset();
    strip_.reset();
}

}  // namespace zazodi
