#pragma once

#include "framework/dialogs/common_dialog.h"
#include "framework/system/string_list.h"

namespace zazodi {

enum TOpenOption {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn,
    ofNoTestFileCreate,
    ofNoDereferenceLinks,
    ofEnableSizing,
    ofDontAddToRecent,
    ofForceShowHidden
};
using TOpenOptions = TFlags<TOpenOption>;

// The classic dialog for opening files. Handle() is the child window that holds the template; its parent is the
// dialog that the user sees.
class TOpenDialog : public TCommonDialog {
public:
    TOpenOptions Options{ofHideReadOnly, ofEnableSizing};
    std::wstring Title;
    // Pairs of a display text and a mask, all separated by "|".
    std::wstring Filter;
    // Counts from 1.
    int FilterIndex = 1;
    std::wstring DefaultExt;
    std::wstring InitialDir;
    // The file to start from; then the selected one; after a confirmed Execute the first of Files.
    std::wstring FileName;
    TStringList Files;

    TNotifyEvent OnFolderChange;
    TNotifyEvent OnSelectionChange;

    bool Execute() override;

    virtual void DoFolderChange() { Fire(OnFolderChange); }
    virtual void DoSelectionChange() { Fire(OnSelectionChange); }

protected:
    // The name of a dialog resource of this module with controls to add, or null.
    const wchar_t* Template = nullptr;

    // The folder that the open dialog shows.
    std::wstring FolderPath() const;

    void HookMessage(HWND window, UINT msg, LPARAM lparam) override;

private:
    bool Show(HWND owner);
    DWORD SystemFlags() const;
    std::wstring QueryPath(UINT request) const;
    void TakeFiles(const wchar_t* names);
};

}  // namespace zazodi
