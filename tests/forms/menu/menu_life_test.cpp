/*
 * Plays scripted popup menus and checks their life cycle: the order of events, the host's
 * messages, menus opened from inside a menu, and openers, items or windows that go while shown.
 * Steps are queued on script_ first; Popup() then runs the menu loop, which plays them, and
 * returns the captions clicked during that run. Some handlers write into the same clicked_ list,
 * so that one comparison covers both events and clicks. Several scripts queue no Close(), so there
 * the event under test has to end the loop itself.
 */
#include "controls/core/quick_menu_link.h"
#include "forms/menu/menu_loop.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"
#include "tests/forms/menu/menu_fixture.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/framework/foreign_window.h"

namespace zazodi::test {
namespace {

using MenuLife = MenuFixture;

// Searches the Screen's forms rather than the stack of open menus, so a window that has left the
// stack but still exists is counted too.
int LiveMenuWindows() {
    return std::ranges::count_if(Screen->Forms(), [](TControl* form) { return QuickMenus->IsMenuWindow(form); });
}

TEST_F(MenuLife, EventsComeInOrderAndTheClickLast) {
    TQuickMenuItem* const sub = AddSubmenu(L"sub", {L"placeholder"});
    // Swaps the children while the submenu is being opened. The later click on "late" can only
    // work if OnClick runs before the second window is built.
    sub->OnClick = [&](auto) { sub->Clear(), Add(L"late", sub); };
    const auto log = [&](const std::wstring& what) {
        return
            [this, what](auto, TQuickMenuLevel* window) { clicked_.push_back(what + std::to_wstring(window->Level)); };
    };
    menu_->OnPopup = [&](auto) { clicked_.push_back(L"popup"); };
    menu_->OnOpenWindow = log(L"open");
    menu_->OnCloseWindow = log(L"close");
    // A null item means that the selection was taken away, and is logged as a bare ">".
    menu_->OnSelectItem = [&](auto, TMenuItem* item) { clicked_.push_back(L">" + (item ? item->Caption : L"")); };
    menu_->OnCloseMenu = [&](auto) { clicked_.push_back(L"end"); };
    script_.Click(L"sub").Click(L"late");
    // The windows close from level 0 upwards, then the selection is dropped and the menu ends. The
    // command of the clicked item comes after all of that.
    EXPECT_EQ(Popup(),
              (TTexts{L"popup", L"open0", L">sub", L"open1", L">late", L"close0", L"close1", L">", L"end", L"late"}));
    EXPECT_EQ(LiveMenuWindows(), 0);
    EXPECT_TRUE(clock_.Idle());

    // With nothing to show, and at a disabled item, no loop runs.
    sub->Visible = false;
    EXPECT_EQ(Popup(), TTexts{L"popup"});
    sub->Enabled = false;
    // This bypasses the fixture's Popup(), so clicked_ still holds the previous run. A single
    // "popup" shows that OnPopup did not fire again.
    menu_->PopupEx(0, 0, nullptr, sub);
    EXPECT_EQ(clicked_, TTexts{L"popup"});
}

TEST_F(MenuLife, HintsReachTheApplicationInTheOpenersName) {
    TTestWindow window;
    const ScopedValue magnify(HighVisibilityOn, true);
    Add(L"a")->Hint = L"short|long";
    Add(L"&Plain");
    script_.Key(VK_DOWN).Then([&] {
        EXPECT_EQ(Application->Hint(), L"long");
        EXPECT_EQ(Application->HintControl.get(), window.Root());
    });
    // An item without a hint offers its caption instead, with the ampersand removed.
    script_.Key(VK_DOWN).Then([] { EXPECT_EQ(Application->Hint(), L"Plain"); }).Close();
    Popup(kAt, window.Root());
}

TEST_F(MenuLife, TheHostKeepsItsMessagesItsActivationAndItsQuit) {
    const TForeignWindow host;
    AddSubmenu(L"sub", {L"x"});
    int idles = 0;
    const ScopedValue idle(Application->OnIdle, [&](TComponent* sender, bool&) { idles += sender == menu_.get(); });
    // Claims WM_APP + 1 as handled, so that message must never reach the host, while WM_APP must.
    const ScopedValue filter(Application->OnMessage,
                             [](MSG& msg, bool& handled) { handled = msg.message == WM_APP + 1; });
    SetCapture(host.Handle());
    script_.Then([&] {
        EXPECT_EQ(GetCapture(), MenuWindow()->Handle());
        PostMessageW(host.Handle(), WM_APP, 7, 0);
        PostMessageW(host.Handle(), WM_APP + 1, 8, 0);
    });
    script_.Key('S').Until([&] { return idles > 0; }).Then([&] {
        EXPECT_EQ(GetActiveWindow(), host.Handle());
        // The quit ends the menu loop, but it belongs to the host's loop, so it must be found in
        // the queue afterwards with its code 42.
        PostQuitMessage(42);
    });
    menu_->Popup(kAt.X, kAt.Y);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(host.Received(WM_APP), std::vector<WPARAM>{7});
    EXPECT_TRUE(host.Received(WM_APP + 1).empty() && host.Received(WM_KEYDOWN).empty());
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT)
        DispatchMessageW(&msg);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 42u);

    script_.Then([&] { SendMessageW(host.Handle(), WM_ACTIVATEAPP, FALSE, 0); });
    Popup();
    script_.Then([&] { PostMessageW(host.Handle(), WM_NCMBUTTONDOWN, HTCAPTION, 0); });
    Popup();
    EXPECT_EQ(host.Received(WM_NCMBUTTONDOWN).size(), 1u);
    script_.Then([&] {
        // The same call refuses at first and closes the menu once poClickAnyOutside is set.
        EXPECT_FALSE(CloseQuickMenuOnOutsideClick());
        menu_->SetOptions(poClickAnyOutside);
        EXPECT_TRUE(CloseQuickMenuOnOutsideClick());
    });
    Popup();
}

TEST_F(MenuLife, AMenuCanBeReopenedFromInsideItsOwnLoop) {
    AddSubmenu(L"sub", {L"x"});
    SubmenuDelay = 10;
    // The second Popup() starts while the opening of "sub" is still pending in the outer menu. The
    // steps after it are played by the inner loop, where Left() is 100.
    script_.MoveTo(L"sub").Then([&] { menu_->Popup(100, 100); });
    script_.Then([] { EXPECT_EQ(MenuWindow(0)->Left(), 100); });
    script_.MoveTo(L"sub").Until([] { return MenuWindowCount() == 2; }).Click(L"x");
    EXPECT_EQ(Popup(), TTexts{L"x"});
    EXPECT_EQ(LiveMenuWindows(), 0);
}

TEST_F(MenuLife, TheMenuAndItsCommandGoWithTheOpener) {
    Add(L"a");
    auto opener = CreateUnique<TPlainPanel>();
    script_.Then([&] { opener.reset(); });
    Popup(kAt, opener.get());

    opener = CreateUnique<TPlainPanel>();
    script_.Click(L"a");
    menu_->PopupEx(kAt.X, kAt.Y, opener.get(), nullptr);
    // The click has closed the menu, but its command still waits for PumpMessages(). Freeing the
    // opener before that must cancel it.
    opener.reset();
    PumpMessages();
    EXPECT_EQ(clicked_, TTexts{});

    // An earlier opener has no say.
    opener = CreateUnique<TPlainPanel>();
    const auto second = CreateUnique<TPlainPanel>();
    script_.Close();
    Popup(kAt, opener.get());
    script_.Then([&] { opener.reset(); }).Click(L"a");
    EXPECT_EQ(Popup(kAt, second.get()), TTexts{L"a"});
}

TEST_F(MenuLife, ItemsAndWindowsMayGoWhileTheyAreShown) {
    TMenuItem* const sub = AddSubmenu(L"sub", {L"x"});
    TMenuItem* const doomed = Add(L"doomed");
    Add(L"last");
    // Frees the item under the pointer and also the owner of the open submenu, then ticks the
    // clock so that timers meet the missing items.
    script_.Click(L"sub").MoveTo(L"doomed").Then([&] { doomed->Free(), sub->Free(), clock_.Tick(); });
    // The click in the corner and the key of the freed "doomed" run nothing. Down then reaches
    // "last", the one item that remains.
    ExpectSelected(L"").Click(kAt + TPoint{10, 10}).Key('D').Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_EQ(Popup(), TTexts{L"last"});

    script_.Then([] { DestroyWindow(MenuWindow()->Handle()); });
    Popup();
    script_.Then([] { MenuWindow()->Free(); });
    Popup();
}

// Every handler in turn ends the menu, in every way, at each time that it runs during a walk through two levels.
TEST_F(MenuLife, AnyHandlerMayCloseEmptyOrFreeTheMenu) {
    const std::function<void()> blows[] = {CloseQuickMenu, [&] { menu_.reset(); }, [&] { menu_->Items()->Clear(); }};
    for (const auto& blow : blows) {
        // Strikes at the first call, then the second, and so on, until a run makes fewer calls
        // than fatal_call. If an undisturbed walk makes 12 calls, run 13 is the last, as its blow
        // never falls. Starting calls at 1 lets the first run begin.
        for (int fatal_call = 1, calls = 1; calls >= fatal_call; ++fatal_call) {
            calls = 0;
            const auto handler = [&](auto&&...) {
                if (++calls == fatal_call)
                    blow();
            };
            // The previous blow may have freed or emptied the menu, so every run needs a new one.
            menu_ = CreateUnique<TQuickPopupMenu>();
            TMenuItem* const sub = AddSubmenu(L"sub", {L"x"});
            menu_->OnPopup = menu_->OnCloseMenu = sub->OnClick = handler;
            menu_->OnOpenWindow = menu_->OnCloseWindow = handler;
            menu_->OnSelectItem = handler;
            sub->Items(0)->OnMeasureItem = handler;
            sub->Items(0)->OnDrawItem = handler;
            // Keys need no script to wait for them.
            for (const WPARAM key : {VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_ESCAPE})
                PostMessageW(nullptr, WM_KEYDOWN, key, 1);
            Popup();
            EXPECT_EQ(LiveMenuWindows(), 0) << fatal_call;
            EXPECT_TRUE(clock_.Idle()) << fatal_call;
        }
    }
}

TEST_F(MenuLife, AHandlerThatThrowsLeavesNothingOpen) {
    Add(L"a");
    menu_->OnSelectItem = [](auto, TMenuItem* item) {
        // Throws only for a real item, because the null item is also reported while a menu closes.
        if (item)
            throw Exception(L"no");
    };
    script_.Key(VK_DOWN);
    EXPECT_THROW(Popup(), Exception);
    PumpMessages();
    EXPECT_FALSE(IsQuickMenuOpen());
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(LiveMenuWindows(), 0);
}

}  // namespace
}  // namespace zazodi::test
