/*
 * Watches a thread for message boxes with a hook that runs after a window procedure has handled a
 * sent message. When a box has initialised itself, its caption, text and icon go to the innermost
 * catcher, or fail the test if there is none, and the box is closed. StartWatchingMessageBoxes has
 * to be called on the thread that shows the boxes.
 */
#include "tests/support/framework/message_boxes.h"

#include <gtest/gtest.h>

#include "framework/system/text.h"

namespace zazodi::test {
namespace {

constexpr int kTextControl = 0xFFFF;

HHOOK hook = nullptr;
TMessageBoxCatcher* catcher = nullptr;

std::wstring TextOf(HWND window) {
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    // The count includes the terminator, which lands on the string's own.
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1);
    return text;
}

HWND IconControlOf(HWND dialog) {
    HWND child = nullptr;
    do
        child = FindWindowExW(dialog, child, L"Static", nullptr);
    while (child && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON);
    return child;
}

UINT IconOf(HWND box) {
    const std::pair<UINT, LPCWSTR> icons[] = {{MB_ICONERROR, IDI_ERROR},
                                              {MB_ICONQUESTION, IDI_QUESTION},
                                              {MB_ICONWARNING, IDI_WARNING},
                                              {MB_ICONINFORMATION, IDI_INFORMATION}};
    const auto shown = reinterpret_cast<HICON>(SendMessageW(IconControlOf(box), STM_GETICON, 0, 0));
    for (const auto& [flag, name] : icons) {
        // LoadIconW returns a shared handle for a system icon, so comparing handles is enough.
        if (shown == LoadIconW(nullptr, name))
            return flag;
    }
    return 0;
}

bool IsMessageBox(HWND dialog) {
    return GetDlgItem(dialog, kTextControl) && IconControlOf(dialog);
}

LRESULT CALLBACK AfterMessage(int code, WPARAM wparam, LPARAM lparam) {
    const auto* const sent = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
    if (code == HC_ACTION && sent->message == WM_INITDIALOG && IsMessageBox(sent->hwnd)) {
        const TSeenBox box{TextOf(sent->hwnd), TextOf(GetDlgItem(sent->hwnd, kTextControl)), IconOf(sent->hwnd)};
        // Stored before OnBox runs, so that the callback finds this box at the end of Boxes.
        if (catcher)
            catcher->Boxes.push_back(box);
        else
            ADD_FAILURE() << "Unexpected message box: " << ToUtf8(box.Caption + L": " + box.Text);
        if (catcher && catcher->OnBox)
            catcher->OnBox();
        // The caller gets IDOK whichever buttons the box offers.
        EndDialog(sent->hwnd, IDOK);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

// Catchers nest: the new one takes over and its destructor brings back the outer one, so they must
// be destroyed in reverse order.
TMessageBoxCatcher::TMessageBoxCatcher() : outer_(std::exchange(catcher, this)) {}

TMessageBoxCatcher::~TMessageBoxCatcher() {
    catcher = outer_;
}

void StartWatchingMessageBoxes() {
    hook = SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
}

void StopWatchingMessageBoxes() {
    UnhookWindowsHookEx(hook);
}

}  // namespace zazodi::test
