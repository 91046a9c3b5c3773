#include "framework/dialogs/open_dialog.h"

#include <algorithm>

#include "framework/system/module.h"

#include <cderr.h>
#include <commdlg.h>

namespace zazodi {
namespace {

constexpr std::size_t kNameRoom = 0x8000;

constexpr std::pair<TOpenOption, DWORD> kSystemFlags[] = {{ofReadOnly, OFN_READONLY},
                                                          {ofOverwritePrompt, OFN_OVERWRITEPROMPT},
                                                          {ofHideReadOnly, OFN_HIDEREADONLY},
                                                          {ofNoChangeDir, OFN_NOCHANGEDIR},
                                                          {ofNoValidate, OFN_NOVALIDATE},
                                                          {ofAllowMultiSelect, OFN_ALLOWMULTISELECT},
                                                          {ofExtensionDifferent, OFN_EXTENSIONDIFFERENT},
                                                          {ofPathMustExist, OFN_PATHMUSTEXIST},
                                                          {ofFileMustExist, OFN_FILEMUSTEXIST},
                                                          {ofCreatePrompt, OFN_CREATEPROMPT},
                                                          {ofShareAware, OFN_SHAREAWARE},
                                                          {ofNoReadOnlyReturn, OFN_NOREADONLYRETURN},
                                                          {ofNoTestFileCreate, OFN_NOTESTFILECREATE},
                                                          {ofNoDereferenceLinks, OFN_NODEREFERENCELINKS},
                                                          {ofEnableSizing, OFN_ENABLESIZING},
                                                          {ofDontAddToRecent, OFN_DONTADDTORECENT},
                                                          {ofForceShowHidden, OFN_FORCESHOWHIDDEN}};

const wchar_t* TextOrNull(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

}  // namespace

bool TOpenDialog::Execute() {
    return RunModal([this](HWND owner) { return Show(owner); });
}

DWORD TOpenDialog::SystemFlags() const {
    DWORD flags = OFN_EXPLORER | (Template ? OFN_ENABLETEMPLATE : 0);
    for (const auto& [option, flag] : kSystemFlags)
        flags |= Options.Has(option) ? flag : 0;
    // It is the hook that makes the system fall back to the classic look.
    const bool needs_hook = Template || OnShow || OnClose || OnFolderChange || OnSelectionChange;
    return flags | (needs_hook || !UseLatestCommonDialogs ? OFN_ENABLEHOOK : 0);
}

bool TOpenDialog::Show(HWND owner) {
    std::wstring filter = Filter.empty() ? Filter : Filter + L'|';
    std::ranges::replace(filter, L'|', L'\0');
    const std::wstring first_name = FileName;
    std::wstring names = FileName.substr(0, kNameRoom - 1);
    names.resize(kNameRoom + 1);

    OPENFILENAMEW request{.lStructSize = sizeof request,
                          .hwndOwner = owner,
                          .hInstance = ModuleInstance(),
                          .lpstrFilter = TextOrNull(filter),
                          .nFilterIndex = static_cast<DWORD>(FilterIndex),
                          .lpstrFile = names.data(),
                          .nMaxFile = kNameRoom,
                          .lpstrInitialDir = TextOrNull(InitialDir),
                          .lpstrTitle = TextOrNull(Title),
                          .Flags = SystemFlags(),
                          .lpstrDefExt = TextOrNull(DefaultExt),
                          .lpfnHook = Hook,
                          .lpTemplateName = Template};
    bool confirmed = GetOpenFileNameW(&request);
    if (!confirmed && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        // A starting name that the system dislikes must not keep the dialog from opening.
        std::ranges::fill(names, L'\0');
        confirmed = GetOpenFileNameW(&request);
    }
    FileName = first_name;
    if (confirmed) {
        FilterIndex = static_cast<int>(request.nFilterIndex);
        TakeFiles(names.c_str());
    }
    return confirmed;
}

// Several files come as their folder and then their names, each with its own terminator.
void TOpenDialog::TakeFiles(const wchar_t* names) {
    const std::wstring first = names;
    const std::wstring folder = first.ends_with(L'\\') ? first : first + L'\\';
    Files.Clear();
    if (Options.Has(ofAllowMultiSelect)) {
        for (const wchar_t* name = names + first.size() + 1; *name; name += wcslen(name) + 1)
            Files.Add(folder + name);
    }
    if (Files.Count() == 0)
        Files.Add(first);
    FileName = Files[0];
}

std::wstring TOpenDialog::FolderPath() const {
    return QueryPath(CDM_GETFOLDERPATH);
}

std::wstring TOpenDialog::QueryPath(UINT request) const {
    std::wstring path(kNameRoom, L'\0');
    SendMessageW(GetParent(Handle()), request, path.size(), reinterpret_cast<LPARAM>(path.data()));
    return path.c_str();
}

void TOpenDialog::HookMessage(HWND window, UINT msg, LPARAM lparam) {
    TCommonDialog::HookMessage(window, msg, lparam);
    if (msg != WM_NOTIFY)
        return;
    switch (reinterpret_cast<const NMHDR*>(lparam)->code) {
    case CDN_INITDONE:
        return DoShow();
    case CDN_FOLDERCHANGE:
        return DoFolderChange();
    case CDN_SELCHANGE:
        FileName = QueryPath(CDM_GETFILEPATH);
        return DoSelectionChange();
    }
}

}  // namespace zazodi
