/*
 * Plays scripted user input into a quick popup menu from within the menu's own message loop. Calls
 * such as Click and Until only queue steps; a thread timer, which fires once the message queue is
 * empty, has Step run the front one if a menu is open. Mouse steps post a placeholder message that
 * carries an index, and the message hook swaps in the stored MSG when the loop removes it. Neither
 * callback is handed an object, so both reach the script through current_script, which is why only
 * one script may live at a time.
 */
#include "tests/support/forms/menu_script.h"

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "forms/menu/menu_loop.h"
#include "forms/menu/menu_stack.h"
#include "framework/system/text.h"

namespace zazodi::test {
namespace {

constexpr ULONGLONG kWatchdogMs = 30'000;

// A posted message cannot bring its own screen point, so this one stands in until it leaves the queue.
constexpr UINT WM_SCRIPTED_MOUSE = WM_APP + 0x3E0;

TMenuScript* current_script = nullptr;

std::wstring PlainCaption(const TMenuItem* item) {
    return item ? ReplaceAll(item->Caption, L"&", L"") : L"";
}

// Runs within a step, not while the script is being written, so a caption is looked up in the menu
// as it stands then. An item spanning 0 to 100 by 20 to 40 gives the client point (50, 30), which
// is then turned into screen coordinates. A caption that is not shown fails the test and yields a
// default point.
TPoint Locate(const TMenuScript::TSpot& spot) {
    if (const auto* const point = std::get_if<TPoint>(&spot))
        return *point;
    if (const auto* const find = std::get_if<std::function<TPoint()>>(&spot))
        return (*find)();
    const TMenuItem* const item = ShownMenuItem(std::get<std::wstring>(spot));
    if (!item) {
        ADD_FAILURE() << "The menu does not show " << ToUtf8(std::get<std::wstring>(spot));
        return {};
    }
    const TQuickPopupMenuWindow* const window = OpenMenuStack()->WindowShowing(item);
    const TRect rect = window->ItemRect(item);
    return window->ClientToScreen({(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2});
}

}  // namespace

int MenuWindowCount() {
    return OpenMenuStack() ? static_cast<int>(OpenMenuStack()->Windows().size()) : 0;
}

TQuickPopupMenuWindow* MenuWindow(int level) {
    // With three windows open, -1 gives index 2, while -4 gives -1 and so null. With no menu open
    // the count is 0 and the result is null whatever the level.
    const int index = level < 0 ? MenuWindowCount() + level : level;
    return index >= 0 && index < MenuWindowCount() ? OpenMenuStack()->Windows()[index] : nullptr;
}

TMenuItem* ShownMenuItem(const std::wstring& caption) {
    for (int level = MenuWindowCount() - 1; level >= 0; --level) {
        for (const TMenuInfo& info : MenuWindow(level)->ItemLayout().Items) {
            if (info.Shown() && PlainCaption(info.Item) == caption)
                return info.Item;
        }
    }
    return nullptr;
}

std::wstring HoveredCaption(int level) {
    return MenuWindow(level) ? PlainCaption(MenuWindow(level)->HoveredItem) : L"";
}

std::vector<std::wstring> ShownCaptions(int level) {
    std::vector<std::wstring> captions;
    if (const TQuickPopupMenuWindow* const window = MenuWindow(level)) {
        for (const TMenuInfo& info : window->ItemLayout().Items) {
            if (info.Shown())
                captions.push_back(info.Item->Caption);
        }
    }
    return captions;
}

// A timer's message comes only when nothing else is waiting.
TMenuScript::TMenuScript()
    : timer_(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer)),
      hook_(SetWindowsHookExW(WH_GETMESSAGE, OnMessage, nullptr, GetCurrentThreadId())) {
    EXPECT_EQ(std::exchange(current_script, this), nullptr) << "One menu script at a time";
}

TMenuScript::~TMenuScript() {
    EXPECT_EQ(steps_.size(), 0u) << "The menu closed, or never opened, before the script was through";
    KillTimer(nullptr, timer_);
    current_script = nullptr;
}

void CALLBACK TMenuScript::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (current_script && IsQuickMenuOpen())
        current_script->Step();
}

LRESULT CALLBACK TMenuScript::OnMessage(int code, WPARAM removal, LPARAM message) {
    if (MSG& msg = *reinterpret_cast<MSG*>(message); code == HC_ACTION && (removal & PM_REMOVE)) {
        // Tested ahead of the plain mouse move, so that a scripted move gets through while those
        // of the real pointer become WM_NULL.
        if (msg.message == WM_SCRIPTED_MOUSE && msg.wParam < current_script->mouse_messages_.size())
            msg = current_script->mouse_messages_[msg.wParam];
        else if (msg.message == WM_MOUSEMOVE && IsQuickMenuOpen())
            msg.message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

void TMenuScript::Step() {
    // An action that pumps messages would swallow the next step's input, which is meant for the menu's loop.
    if (acting_in_ == OpenMenuStack())
        return;
    if (waiting_since_ == 0)
        waiting_since_ = GetTickCount64();
    if (!steps_.empty() && (!steps_.front().Ready || steps_.front().Ready())) {
        // The action may open a menu, whose loop then asks for the next step.
        const std::function<void()> action = std::move(steps_.front().Action);
        // Popped before the action runs, because a menu opened by the action reenters Step and
        // must find the next step in front. Clearing the start time gives that step its own thirty
        // seconds.
        steps_.pop_front();
        waiting_since_ = 0;
        const ScopedValue acting(acting_in_, OpenMenuStack());
        return action();
    }
    if (steps_.empty() || GetTickCount64() - waiting_since_ > kWatchdogMs) {
        ADD_FAILURE() << (steps_.empty() ? "The menu is still open after the script" : "The script waited in vain");
        // With no steps left, the destructor does not report a second failure for the same script.
        steps_.clear();
        CloseQuickMenu();
    }
}

TMenuScript& TMenuScript::Then(std::function<void()> action) {
    steps_.push_back({.Action = std::move(action)});
    return *this;
}

TMenuScript& TMenuScript::Until(std::function<bool()> condition) {
    steps_.push_back({std::move(condition), [] {}});
    return *this;
}

TMenuScript& TMenuScript::Close() {
    return Then(CloseQuickMenu);
}

TMenuScript& TMenuScript::Key(WPARAM key, UINT message) {
    return Then([=] { PostMessageW(GetFocus(), message, key, 1); });
}

TMenuScript& TMenuScript::Mouse(UINT message, TSpot spot, WPARAM wparam) {
    return Then([=, this] { PostMouse(message, Locate(spot), wparam); });
}

TMenuScript& TMenuScript::Click(TSpot spot, UINT press) {
    return Then([=, this] {
        const TPoint pos = Locate(spot);
        PostMouse(WM_MOUSEMOVE, pos, 0);
        PostMouse(press, pos, press == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON);
        // The release is one above the press for the right button too: 0x204 gives 0x205.
        PostMouse(press + (WM_LBUTTONUP - WM_LBUTTONDOWN), pos, 0);
    });
}

void TMenuScript::PostMouse(UINT message, TPoint pos, WPARAM wparam) {
    const HWND window = GetCapture() ? GetCapture() : WindowFromPoint(ToPOINT(pos));
    POINT client = ToPOINT(pos);
    // A wheel message carries screen coordinates in its LPARAM, the other mouse messages client
    // coordinates.
    if (message != WM_MOUSEWHEEL)
        ScreenToClient(window, &client);
    // The size before the push is the index of the entry added next. Entries are never removed, so
    // an index stays valid however late the hook sees it.
    PostMessageW(nullptr, WM_SCRIPTED_MOUSE, mouse_messages_.size(), 0);
    mouse_messages_.push_back({window, message, wparam, PointToLParam(ToPoint(client)), GetTickCount(), ToPOINT(pos)});
}

}  // namespace zazodi::test
