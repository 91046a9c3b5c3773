#include "framework/dialogs/file_open_dialog.h"

#include "base/scope_exit.h"
#include "framework/system/ole.h"

#include <shlguid.h>
#include <shlwapi.h>
#include <shobjidl.h>

namespace zazodi {
namespace {

std::wstring PathOf(const UniqueInterface<IShellItem>& item) {
    wchar_t* path = nullptr;
    if (!item || FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return {};
    return UniqueHandle<wchar_t*, CoTaskMemFree>(path).get();
}

void AddResults(IFileOpenDialog& dialog, TStringList& files) {
    const auto items = ReceiveInterface<IShellItemArray>([&](auto out) { return dialog.GetResults(out); });
    DWORD count = 0;
    if (items)
        items->GetCount(&count);
    for (DWORD i = 0; i < count; ++i)
        files.Add(PathOf(ReceiveInterface<IShellItem>([&](auto out) { return items->GetItemAt(i, out); })));
}

void BrowseTo(IFileDialog& dialog, IShellItem& folder) {
    const auto browser = ReceiveInterface<IShellBrowser>(
        [&](IShellBrowser** out) { return IUnknown_QueryService(&dialog, SID_STopLevelBrowser, IID_PPV_ARGS(out)); });
    PIDLIST_ABSOLUTE ids = nullptr;
    if (browser && SUCCEEDED(SHGetIDListFromObject(&folder, &ids)))
        browser->BrowseObject(UniqueHandle<PIDLIST_ABSOLUTE, CoTaskMemFree>(ids).get(), SBSP_ABSOLUTE);
}

}  // namespace

bool TFileOpenDialog::Execute() {
    return RunModal([this](HWND owner) { return Show(owner); });
}

bool TFileOpenDialog::Show(HWND owner) {
    const auto dialog = ReceiveInterface<IFileOpenDialog>([](IFileOpenDialog** out) {
        return CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(out));
    });
    if (!dialog)
        throw EOutOfResources(L"The file dialog cannot be opened");
    const ScopedValue current(dialog_, dialog.get());
    Configure();
    if (!Fire(OnExecute) || FAILED(dialog->Show(owner)))
        return false;

    if (UINT index = 0; SUCCEEDED(dialog->GetFileTypeIndex(&index)) && index > 0)
        FileTypeIndex = static_cast<int>(index);
    Files.Clear();
    AddResults(*dialog, Files);
    if (Files.Count() == 0)
        return false;
    FileName = Files[0];
    return true;
}

void TFileOpenDialog::Configure() {
    dialog_->SetOptions(Options.Bits() | FOS_FORCEFILESYSTEM);
    std::vector<COMDLG_FILTERSPEC> types;
    types.reserve(FileTypes.size());
    for (const TFileType& type : FileTypes)
        types.push_back({type.DisplayName.c_str(), type.FileMask.c_str()});
    if (!types.empty()) {
        dialog_->SetFileTypes(static_cast<UINT>(types.size()), types.data());
        dialog_->SetFileTypeIndex(FileTypeIndex);
    }
    if (!Title.empty())
        dialog_->SetTitle(Title.c_str());
    if (!DefaultExtension.empty())
        dialog_->SetDefaultExtension(DefaultExtension.c_str());
    if (!DefaultFolder.empty())
        SetFolder(DefaultFolder);
    if (!FileName.empty())
        dialog_->SetFileName(FileName.c_str());
}

void TFileOpenDialog::SetFolder(const std::wstring& path) {
    const auto folder = ReceiveInterface<IShellItem>(
        [&](IShellItem** out) { return SHCreateItemFromParsingName(path.c_str(), nullptr, IID_PPV_ARGS(out)); });
    if (!folder)
        return;
    dialog_->SetFolder(folder.get());
    // Wine heeds that only before the dialog is shown.
    if (FolderPath() != PathOf(folder))
        BrowseTo(*dialog_, *folder);
}

std::wstring TFileOpenDialog::FolderPath() const {
    return PathOf(ReceiveInterface<IShellItem>([&](auto out) { return dialog_->GetFolder(out); }));
}

void TFileOpenDialog::SelectionChange() {
    FileName = PathOf(ReceiveInterface<IShellItem>([&](auto out) { return dialog_->GetCurrentSelection(out); }));
}

}  // namespace zazodi
