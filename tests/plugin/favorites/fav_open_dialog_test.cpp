/*
 * Checks the favorites list of the open dialog, the completion of file names, and the dialog
 * itself in its classic and item-based kinds. The list tests call the component directly, without
 * showing a window. The others run the real modal dialog on the test's own thread: a timer, served
 * by the dialog's message loop, takes one scripted step at a time, and the last step presses the
 * button that ends the loop. The steps therefore run inside Execute, and what they leave behind is
 * checked after it returns.
 */
#include "plugin/favorites/fav_open_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "base/scope_exit.h"
#include "framework/system/text.h"
#include "plugin/favorites/favorites_menu.h"
#include "plugin/favorites/favorites_strip.h"
#include "tests/support/framework/temp_file.h"

#include <commctrl.h>
#include <windowsx.h>

namespace zazodi::test {
namespace {

using TLines = std::vector<std::wstring>;

TLines LinesOf(const TStrings& list) {
    return {list.begin(), list.end()};
}

TEST(Favorites, AreKeptOnceEachAndUpToTheLimit) {
    const auto dialog = CreateUnique<TFavOpenDialog>();
    dialog->MaxCount = 3;
    TStringList list;
    // The empty path is ignored. The last one equals the first but for case and the closing
    // backslash, so it replaces that entry and moves to the front.
    for (const wchar_t* path : {L"C:\\a\\", L"", L"C:\\b", L"c:\\A"})
        dialog->AddFavorite(list, path, true);
    EXPECT_EQ(LinesOf(list), (TLines{L"c:\\A", L"C:\\b"}));
    dialog->AddFavorite(list, L"D:\\", false);
    dialog->AddFavorite(list, L"C:\\c", true);
    EXPECT_EQ(LinesOf(list), (TLines{L"C:\\c", L"c:\\A", L"C:\\b"}));

    // The limit counts the entries given: 4 is the fourth and is left out, although merging the
    // two 1s leaves just two. The list must also survive being set from itself.
    dialog->SetFavorites({L"1", L"2\\", L"1", L"4"});
    dialog->SetFavorites(dialog->Favorites());
    EXPECT_EQ(LinesOf(dialog->Favorites()), (TLines{L"2", L"1"}));
    dialog->MaxCount = 0;
    dialog->AddFavorite(list, L"C:\\d", true);
    EXPECT_EQ(list.IndexOf(L"C:\\d"), -1);
}

TEST(Favorites, ReachTheAssociatedDialogButNoFurther) {
    const auto first = CreateUnique<TFavOpenDialog>();
    auto second = CreateUnique<TFavOpenDialog>();
    const auto third = CreateUnique<TFavOpenDialog>();
    first->SetAssociated(second.get());
    // An association with itself is ignored, so `second` stays the associate and receives the
    // list.
    first->SetAssociated(first.get());
    second->SetAssociated(third.get());
    first->SetFavorites({L"C:\\a"});
    EXPECT_EQ(second->Favorites().Count(), 1);
    EXPECT_EQ(third->Favorites().Count(), 0);
    second.reset();
    EXPECT_EQ(first->Associated(), nullptr);
}

TEST(Favorites, ReadAsTheShellNamesThemUnlessPathsAreAskedFor) {
    const auto dialog = CreateUnique<TFavOpenDialog>();
    EXPECT_EQ(LowerCase(dialog->FavoriteText(L"C:\\windows")), L"windows");
    // The name of a drive differs between machines, so it is compared with itself: full paths
    // leave it unchanged.
    const std::wstring drive = dialog->FavoriteText(L"C:");
    dialog->ShowFullPath = true;
    EXPECT_EQ(dialog->FavoriteText(L"C:\\windows"), L"C:\\windows\\");
    EXPECT_EQ(dialog->FavoriteText(L"C:"), drive);
}

TEST(FixExtension, CompletesOnlyANameThatHasNone) {
    // FilterIndex counts from 1. A filter with a single extension beats the default one, as in the
    // first case, where the dot in the folder's name does not count as an extension. The default
    // serves for *.*, with or without its dot. An index past the last filter and no default leave
    // the name alone.
    const struct {
        int filter;
        const wchar_t *default_ext, *name, *fixed;
    } cases[] = {
        {2, L"bmp", L"C:\\a.b\\c", L"C:\\a.b\\c.png"},
        {2, L"", L"c.jpg", L"c.jpg"},
        {1, L".bmp", L"c", L"c.bmp"},
        {3, L"bmp", L"c", L"c.bmp"},
        {3, L"", L"c", L"c"},
        {9, L"", L"c", L"c"},
    };
    const auto dialog = CreateUnique<TFavOpenDialog>();
    dialog->Filter = L"Pictures|*.png;*.bmp|PNG|*.png|All|*.*";
    for (const auto& c : cases) {
        dialog->FilterIndex = c.filter;
        dialog->DefaultExt = c.default_ext;
        EXPECT_EQ(dialog->FixExtension(c.name), c.fixed);
    }
}

class TProbedDialog : public TFavOpenDialog {
public:
    using TFavOpenDialog::InternalDialog;
};

// The parameter is UseVistaDialog.
class OpenFavDialog : public testing::TestWithParam<bool> {
protected:
    OpenFavDialog() {
        dialog->Filter = L"Text|*.txt|Pictures|*.png";
        dialog->FileName = file.Path();
        dialog->OnShow = [this](TComponent*) { events += "show "; };
        dialog->OnClose = [this](TComponent*) { events += "close "; };
    }

    // Takes one step each time the open dialog is idle, and then presses `button`.
    bool Execute(std::deque<std::function<void()>> script, int button) {
        // A timer callback cannot capture, so it finds the running fixture through this static.
        static OpenFavDialog* running;
        running = this;
        steps_ = std::move(script);
        // Posted, not sent, so that the step has returned before the dialog closes. `frame` is
        // read when the step runs, as the window does not exist yet.
        steps_.emplace_back([&] { PostMessageW(frame, WM_COMMAND, button, 0); });
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) { running->Step(); });
        const ScopeExit stop([&] { KillTimer(nullptr, timer); });
        return dialog->Execute();
    }

    HWND StripControl(int id) const { return GetDlgItem(GetDlgItem(frame, TFavoritesStrip::idPanel), id); }

    // Opens the dialog's menu, which is read and then closed on the item with that text.
    TLines UseMenu(const std::wstring& choice);

    std::wstring ShownFolder() const {
        return GetParam() ? dialog->InternalDialog->FolderPath() : dialog->FolderPath();
    }

    // Set before `dialog` is created, and put back after it is destroyed.
    const ScopedValue<bool> kind{UseVistaDialog, GetParam()};
    const TTempFile file{L"sheet.png"};
    // Has no closing backslash, unlike the full paths that the menu shows.
    const std::wstring folder = std::filesystem::path(file.Path()).parent_path();
    UniqueComponent<TProbedDialog> dialog = CreateUnique<TProbedDialog>();
    HWND frame = nullptr;
    std::string events;

private:
    void Step() {
        const auto find = [](HWND window, LPARAM found) -> BOOL {
            if (IsWindowVisible(window) && GetDlgItem(window, IDCANCEL))
                *reinterpret_cast<HWND*>(found) = window;
            return TRUE;
        };
        // Looks for a visible window of this thread with a Cancel button. `frame` may still hold
        // the handle of an earlier run, which IsWindow then rejects.
        EnumThreadWindows(GetCurrentThreadId(), find, reinterpret_cast<LPARAM>(&frame));
        if (!IsWindow(frame) || stepping_ || steps_.empty())
            return;
        // A step may run a message loop of its own, as UseMenu does, and the timer goes on firing
        // there. Without this flag the same step would start again inside itself.
        const ScopedValue stepping(stepping_, true);
        steps_.front()();
        steps_.pop_front();
    }

    std::deque<std::function<void()>> steps_;
    bool stepping_ = false;
};

TLines OpenFavDialog::UseMenu(const std::wstring& choice) {
    static TLines texts;
    static std::wstring wanted;
    texts.clear();
    wanted = choice;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        // #32768 is the window class of popup menus. Once `texts` is filled the callback does
        // nothing more, so the keys are posted once.
        const HWND popup = FindWindowW(L"#32768", nullptr);
        if (!IsWindowVisible(popup) || !texts.empty())
            return;
        const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t text[MAX_PATH]{};
            GetMenuStringW(menu, i, text, MAX_PATH, MF_BYPOSITION);
            texts.emplace_back(text);
        }
        // The first Down selects the first item, so the item at index 2 takes three.
        for (auto downs = std::ranges::find(texts, wanted) - texts.begin() + 1; downs > 0; --downs)
            PostMessageW(popup, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(popup, WM_KEYDOWN, VK_RETURN, 0);
    });
    const ScopeExit stop([&] { KillTimer(nullptr, timer); });
    const auto press_menu_button = [](HWND window, LPARAM) -> BOOL {
        if (!SendMessageW(window, TB_BUTTONCOUNT, 0, 0) || GetDlgCtrlID(window) < 0x2000)
            return TRUE;
        // The call returns when the menu has closed. Meanwhile the menu's own loop runs the timer
        // above, which is why `texts` is complete afterwards.
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam({5, 5}));
        return FALSE;
    };
    EnumChildWindows(frame, press_menu_button, 0);
    return texts;
}

INSTANTIATE_TEST_SUITE_P(ClassicAndItemBased, OpenFavDialog, testing::Bool());

TEST_P(OpenFavDialog, AnswersTheFileOrLeavesItsNameAlone) {
    EXPECT_FALSE(Execute({}, IDCANCEL));
    EXPECT_EQ(dialog->FileName, file.Path());
    dialog->FilterIndex = 2;
    ASSERT_TRUE(Execute({}, IDOK));
    EXPECT_EQ(LinesOf(dialog->Files), TLines{file.Path()});
    EXPECT_EQ(dialog->FileName, file.Path());
    EXPECT_EQ(events, "show close show close ");
}

TEST_P(OpenFavDialog, StartsInTheFirstFavoriteWhenAskedTo) {
    // The constructor gave a file with a folder of its own, which is cleared to leave the choice
    // to the favorites.
    dialog->FileName.clear();
    dialog->SetFavorites({L"C:\\", folder});
    dialog->SetInitDirFrom1st = true;
    Execute({[&] { EXPECT_EQ(ShownFolder(), L"C:\\"); }}, IDCANCEL);
}

TEST_P(OpenFavDialog, AddsVisitsAndRemovesFavoritesSharedWithItsAssociate) {
    const auto associate = CreateUnique<TFavOpenDialog>();
    associate->SetFavorites({L"C:\\windows"});
    dialog->SetAssociated(associate.get());
    dialog->ShowFullPath = true;

    const std::wstring separator(24, L'_');
    const std::wstring add = L"Add this folder to favorites";
    const std::wstring remove = L"Remove this folder from favorites";
    const std::wstring windows = L"C:\\windows\\";
    // The dialog has taken over the associate's C:\windows. Adding the current folder puts it
    // second and turns the last item from add into remove. After the visit to C:\windows, remove
    // drops that one and leaves `folder`.
    const std::deque<std::function<void()>> by_menu{
        [&] {
            EXPECT_EQ(UseMenu(add), (TLines{windows, separator, add}));
        },
        [&] {
            EXPECT_EQ(UseMenu(windows), (TLines{windows, folder + L'\\', separator, remove}));
        },
        [&] { EXPECT_EQ(ShownFolder(), L"C:\\windows"); },
        [&] { UseMenu(remove); },
    };
    // Sends the strip the notification that a user's click or choice would cause; selecting in the
    // combo box by code sends none.
    const auto command = [&](int id, int code) {
        SendMessageW(GetParent(StripControl(id)), WM_COMMAND, MAKEWPARAM(id, code), 0);
    };
    const auto can_add = [&] { return IsWindowEnabled(StripControl(TFavoritesStrip::idAdd)) != 0; };
    const std::deque<std::function<void()>> by_strip{
        [&] { command(TFavoritesStrip::idAdd, BN_CLICKED); },
        [&] { EXPECT_FALSE(can_add()); },
        [&] { ComboBox_SetCurSel(StripControl(TFavoritesStrip::idCombo), 1); },
        [&] { command(TFavoritesStrip::idCombo, CBN_SELENDOK); },
        [&] { EXPECT_TRUE(ShownFolder() == L"C:\\windows" && can_add()); },
        [&] { command(TFavoritesStrip::idRemove, BN_CLICKED); },
    };
    Execute(GetParam() ? by_menu : by_strip, IDCANCEL);
    EXPECT_EQ(LinesOf(dialog->Favorites()), TLines{folder});
    EXPECT_EQ(LinesOf(associate->Favorites()), TLines{folder});
}

TEST_P(OpenFavDialog, AnswersNothingOnceItHasBeenFreed) {
    // The dialog is freed by a step inside its own Execute, which must then answer false and not
    // call OnClose.
    EXPECT_FALSE(Execute({[&] { dialog.reset(); }}, IDOK));
    EXPECT_EQ(events, "show ");
}

}  // namespace
}  // namespace zazodi::test
