/*
 * Runs the system's file and colour dialogs for real and has a timer press their buttons. Each
 * test executes the same dialog object first with Cancel and then with OK, so it also shows that a
 * dialog can be run again and what a cancelled run leaves behind.
 */
#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "framework/dialogs/color_dialog.h"
#include "framework/dialogs/file_open_dialog.h"
#include "framework/dialogs/open_dialog.h"
#include "framework/forms/application.h"
#include "framework/system/paths.h"
#include "tests/support/framework/temp_file.h"

namespace zazodi::test {
namespace {

// Runs the dialog and presses `button` as soon as its window is on the screen.
bool ExecuteAndPress(TCommonDialog& dialog, int button) {
    // The callbacks below capture nothing, as the system takes plain function pointers, so the
    // button reaches them through a static.
    static int pending;
    pending = button;
    // Execute doesn't return until the dialog closes, so the timer has to fire from within the
    // dialog's own message loop.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM) -> BOOL {
                // The button is looked up as well, so that other visible windows of the thread are
                // passed over.
                if (pending && IsWindowVisible(window) && GetDlgItem(window, pending)) {
                    EXPECT_EQ(Application->ModalLevel(), 1);
                    // Posting lets the enumeration finish before the dialog reacts. Clearing
                    // `pending` in the same step keeps later ticks from pressing again.
                    PostMessageW(window, WM_COMMAND, std::exchange(pending, 0), 0);
                }
                return TRUE;
            },
            0);
    });
    const ScopeExit stop([&] { KillTimer(nullptr, timer); });
    return dialog.Execute();
}

TEST(OpenDialog, AnswersTheFileOrLeavesItsNameAlone) {
    const TTempFile file(L"sheet.png");
    const auto dialog = CreateUnique<TOpenDialog>();
    std::string events;
    dialog->OnShow = [&](TComponent*) { events += IsWindow(dialog->Handle()) ? "show " : "no window "; };
    dialog->OnClose = [&](TComponent*) { events += "close "; };
    dialog->Filter = L"Text|*.txt|Pictures|*.png";
    dialog->FilterIndex = 2;
    dialog->InitialDir = ExtractFileDir(file.Path());
    dialog->FileName = ExtractFileName(file.Path());

    EXPECT_FALSE(ExecuteAndPress(*dialog, IDCANCEL));
    // After Cancel the name is still the bare one set above; after OK it is the full path.
    EXPECT_EQ(dialog->FileName, ExtractFileName(file.Path()));
    ASSERT_TRUE(ExecuteAndPress(*dialog, IDOK));
    EXPECT_EQ(dialog->FileName, file.Path());
    EXPECT_EQ(dialog->Files.Count(), 1);
    EXPECT_EQ(events, "show close show close ");
    EXPECT_EQ(Application->ModalLevel(), 0);
}

TEST(FileOpenDialog, CanBeCustomisedAndAnswersTheFile) {
    const TTempFile file(L"sheet.png");
    const auto dialog = CreateUnique<TFileOpenDialog>();
    dialog->FileTypes = {{L"Pictures", L"*.png"}};
    dialog->DefaultFolder = ExtractFileDir(file.Path());
    dialog->FileName = ExtractFileName(file.Path());
    std::wstring folder;
    // The folder is read while the dialog is being executed; afterwards Dialog() is null again.
    dialog->OnExecute = [&](TComponent*) { folder = dialog->FolderPath(); };

    EXPECT_FALSE(ExecuteAndPress(*dialog, IDCANCEL));
    EXPECT_EQ(folder, dialog->DefaultFolder);
    ASSERT_TRUE(ExecuteAndPress(*dialog, IDOK));
    EXPECT_EQ(dialog->FileName, file.Path());
    EXPECT_EQ(dialog->Dialog(), nullptr);
}

TEST(ColorDialog, StartsFromItsColour) {
    const auto dialog = CreateUnique<TColorDialog>();
    dialog->Color = TColor(0x336699);
    dialog->FullOpen = true;
    EXPECT_FALSE(ExecuteAndPress(*dialog, IDCANCEL));
    EXPECT_TRUE(ExecuteAndPress(*dialog, IDOK));
    // Pressing OK without choosing anything must give back the very colour that was set, even
    // after a cancelled run.
    EXPECT_EQ(dialog->Color, TColor(0x336699));
}

}  // namespace
}  // namespace zazodi::test
