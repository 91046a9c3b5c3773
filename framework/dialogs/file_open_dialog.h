#pragma once

#include "framework/dialogs/common_dialog.h"
#include "framework/system/string_list.h"

struct IFileDialog;

namespace zazodi {

// Each is the position of the shell's flag of the same meaning.
enum TFileDialogOption {
    fdoOverWritePrompt = 1,
    fdoStrictFileTypes = 2,
    fdoNoChangeDir = 3,
    fdoNoValidate = 8,
    fdoAllowMultiSelect = 9,
    fdoPathMustExist = 11,
    fdoFileMustExist = 12,
    fdoCreatePrompt = 13,
    fdoShareAware = 14,
    fdoNoReadOnlyReturn = 15,
    fdoNoTestFileCreate = 16,
    fdoNoDereferenceLinks = 20,
    fdoDontAddToRecent = 25,
    fdoForceShowHidden = 28,
    fdoDefaultNoMiniMode = 29
};
using TFileDialogOptions = TFlags<TFileDialogOption>;

struct TFileType {
    std::wstring DisplayName;
    std::wstring FileMask;
};

// The shell's item-based dialog for opening files.
class TFileOpenDialog : public TCommonDialog {
public:
    TFileDialogOptions Options;
    std::wstring Title;
    std::vector<TFileType> FileTypes;
    // Counts from 1.
    int FileTypeIndex = 1;
    std::wstring DefaultExtension;
    std::wstring DefaultFolder;
    // The name to start from; after a confirmed Execute the first of Files.
    std::wstring FileName;
    TStringList Files;

    // The dialog is set up and about to be shown: the moment to customise it.
    TNotifyEvent OnExecute;

    bool Execute() override;

    // Only during Execute.
    IFileDialog* Dialog() const { return dialog_; }
    // Makes the open dialog show a folder.
    void SetFolder(const std::wstring& path);
    // The folder that it shows; empty for one outside the file system.
    std::wstring FolderPath() const;

protected:
    // Takes FileName from the dialog's selection.
    void SelectionChange();

private:
    bool Show(HWND owner);
    void Configure();

    IFileDialog* dialog_ = nullptr;
};

}  // namespace zazodi
