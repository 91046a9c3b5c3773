#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>

#include "base/handles.h"
#include "forms/menu/menu_window.h"

namespace zazodi {
class TMenuStack;
}

namespace zazodi::test {

// These look at the open menu. A negative level counts from the top.
int MenuWindowCount();
TQuickPopupMenuWindow* MenuWindow(int level = -1);
// By its caption without any "&", in the topmost window that has it; null when none does.
TMenuItem* ShownMenuItem(const std::wstring& caption);
// Without any "&"; empty when nothing is selected.
std::wstring HoveredCaption(int level = -1);
// Those of the visible items, as they stand.
std::vector<std::wstring> ShownCaptions(int level = -1);

// Plays the user of a quick popup menu, from inside its real loop. Write the script, then open the menu:
//     TMenuScript script;
//     script.Then([] { EXPECT_EQ(HoveredCaption(), L"One"); }).Click(L"More").Click(L"Two");
//     ClickMouse(combo, {5, 5});  // returns when the menu has closed
//     PumpMessages();             // the chosen item's OnClick
// A step runs when a menu is open and the queue is empty; one script can serve several menus in turn. The test fails,
// and the menu is closed, when a menu outlasts the script or Until waits too long. It also fails when steps are left.
// The real pointer is ignored meanwhile.
class TMenuScript {
public:
    // The middle of the item with that caption, a screen point, or one that is known only when the step runs.
    using TSpot = std::variant<std::wstring, TPoint, std::function<TPoint()>>;

    TMenuScript();
    TMenuScript(const TMenuScript&) = delete;
    TMenuScript& operator=(const TMenuScript&) = delete;
    ~TMenuScript();

    TMenuScript& Then(std::function<void()> action);
    TMenuScript& Until(std::function<bool()> condition);
    TMenuScript& Close();

    TMenuScript& Key(WPARAM key, UINT message = WM_KEYDOWN);
    // One message, to the window that Windows would choose.
    TMenuScript& Mouse(UINT message, TSpot spot, WPARAM wparam = 0);
    TMenuScript& MoveTo(TSpot spot) { return Mouse(WM_MOUSEMOVE, std::move(spot)); }
    // Moves, presses and releases. `press` is WM_LBUTTONDOWN or WM_RBUTTONDOWN.
    TMenuScript& Click(TSpot spot, UINT press = WM_LBUTTONDOWN);

    bool Finished() const { return steps_.empty(); }

private:
    struct TStep {
        std::function<bool()> Ready;
        std::function<void()> Action;
    };

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    static LRESULT CALLBACK OnMessage(int code, WPARAM removal, LPARAM message);
    void Step();
    void PostMouse(UINT message, TPoint pos, WPARAM wparam);

    std::deque<TStep> steps_;
    std::vector<MSG> mouse_messages_;
    ULONGLONG waiting_since_ = 0;
    const TMenuStack* acting_in_ = nullptr;
    UINT_PTR timer_;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> hook_;
};

}  // namespace zazodi::test
