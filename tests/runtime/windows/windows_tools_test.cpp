/*
 * Exercises the window, message and font helpers on real windows and the thread's own queue. A
 * fixture gives its tests a fresh form, and the controls placed on it log mouse messages, so that
 * a test can compare what arrived with what was due. The other tests post messages and look at
 * what is left, catch message boxes, or read settings back. Some of them move the real cursor or
 * change settings of the whole process.
 */
#include "runtime/windows/windows_tools.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/components/message_window.h"
#include "framework/drawing/font.h"
#include "framework/forms/form.h"
#include "framework/system/numbers.h"
#include "runtime/windows/input_tools.h"
#include "tests/support/framework/message_boxes.h"
#include "tests/support/framework/message_pump.h"

namespace zazodi {
namespace {

using TLogEntry = std::tuple<UINT, WPARAM, int, int>;

// Logs each mouse message with its keys and point instead of passing it on; the rest goes to the
// base class.
class TMouseLog : public TGraphicControl {
public:
    std::vector<TLogEntry> Log;
    std::function<void()> OnMouse;

protected:
    void WndProc(TMessage& message) override {
        if (message.Msg < WM_MOUSEFIRST || message.Msg > WM_MOUSELAST)
            return TGraphicControl::WndProc(message);
        const TPoint p = LParamToPoint(message.LParam);
        Log.emplace_back(message.Msg, message.WParam, p.X, p.Y);
        // Called after the entry is stored, so that a test can act in the middle of a hand-over.
        if (OnMouse)
            OnMouse();
    }
};

class WindowsTools : public testing::Test {
protected:
    // The initializer of `form` has already run here, although the member is declared further
    // down.
    WindowsTools() { form->SetBounds(100, 100, 300, 200); }

    TMouseLog* AddControl(int left, int top) {
        auto* const control = Create<TMouseLog>(form.get());
        control->SetParent(form.get());
        control->SetBounds(left, top, 40, 40);
        return control;
    }

    UniqueComponent<TForm> form = CreateUnique<TForm>();
};

TEST_F(WindowsTools, APressIsHandedOverAtTheSameScreenPoint) {
    TMouseLog* const source = AddControl(10, 10);
    TMouseLog* const target = AddControl(60, 5);
    HandOverMousePress(*source, *target, mbRight, {ssCtrl, ssAlt}, 3, 4);
    HandOverMousePress(*source, *target, mbX2, ssShift, 3, 4);
    // 0xA is the control key (8) plus the right button (2); Alt has no bit in a mouse message. In
    // 0x20004 the high word names the second extra button and the 4 is Shift.
    EXPECT_EQ(source->Log, (std::vector<TLogEntry>{{WM_RBUTTONUP, 0xA, 3, 4}, {WM_XBUTTONUP, 0x20004, 3, 4}}));
    // The same screen point seen from the target: 10 + 3 - 60 = -47 across and 10 + 4 - 5 = 9
    // down.
    EXPECT_EQ(target->Log, (std::vector<TLogEntry>{{WM_RBUTTONDOWN, 0xA, -47, 9}, {WM_XBUTTONDOWN, 0x20004, -47, 9}}));

    // The release goes to the source first, and its handler may free the target. The press must
    // then be dropped.
    source->OnMouse = [target] { target->Free(); };
    target->OnMouse = [] { ADD_FAILURE() << "pressed after it was freed"; };
    HandOverMousePress(*source, *target, mbLeft, {}, 0, 0);
}

TEST_F(WindowsTools, AMouseMoveIsSentInClientCoordinates) {
    TMouseLog* const control = AddControl(10, 20);
    // The point lies above the control, so the negative coordinate has to keep its sign when
    // packed into the message.
    const TPoint on_screen = control->ClientToScreen({7, -2});
    SetCursorPos(on_screen.X, on_screen.Y);
    SendMouseMoveAtCursor(*control);
    EXPECT_EQ(control->Log, (std::vector<TLogEntry>{{WM_MOUSEMOVE, 0, 7, -2}}));
}

TEST_F(WindowsTools, TheNearestFormIsFound) {
    auto* const inner = Create<TForm>(form.get());
    inner->SetParent(form.get());
    TMouseLog* const control = AddControl(0, 0);
    control->SetParent(inner);
    EXPECT_EQ(FindParentForm(control), inner);
    // A form counts as its own nearest form, and a control without a parent has none.
    EXPECT_EQ(FindParentForm(inner), inner);
    control->SetParent(nullptr);
    EXPECT_EQ(FindParentForm(control), nullptr);
}

TEST_F(WindowsTools, UnlockingRedrawsAndNeverShowsAHiddenControl) {
    const HWND window = form->Handle();
    LockRedraw(*form);
    // WM_SETREDRAW with TRUE marks even a hidden window as visible, an effect that must not remain
    // after unlocking.
    UnlockRedraw(*form, RDW_INVALIDATE);
    EXPECT_FALSE(IsWindowVisible(window));

    form->Show();
    LockRedraw(*form);
    // Empties the update region, so that what is found below can only come from unlocking.
    ValidateRect(window, nullptr);
    UnlockRedraw(*form, RDW_INVALIDATE);
    EXPECT_TRUE(GetUpdateRect(window, nullptr, FALSE));

    // Painting must be handled without taking this message out of the queue.
    PostMessageW(window, WM_APP, 0, 0);
    ProcessPaintMessages(100);
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    MSG message;
    EXPECT_TRUE(PeekMessageW(&message, window, WM_APP, WM_APP, PM_REMOVE));
}

TEST(MessageTools, OneMessageIsRemovedAndAQuitRequestSurvives) {
    const TMessageWindow window(L"MessageToolsTest", [](TMessage&) { return false; });
    // Clears what creating the window may have left in the queue.
    test::PumpMessages();
    PostMessageW(window.Handle(), WM_MOUSEMOVE, 1, 0);
    PostMessageW(window.Handle(), WM_MOUSEMOVE, 2, 0);
    RemovePendingMouseMove(window.Handle());
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, window.Handle(), 0, 0, PM_REMOVE));
    // The parameters tell the two moves apart: the first is gone and the second still waits.
    EXPECT_EQ(message.wParam, 2u);

    PostQuitMessage(7);
    RemovePendingMouseMove(nullptr);
    // PeekMessage hands out WM_QUIT whatever range it is asked for, so a search for mouse moves
    // can meet it. The exit code has to survive as well.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(std::pair(message.message, message.wParam), std::pair(UINT{WM_QUIT}, WPARAM{7}));
}

TEST(MessageTools, BoxesSplitTheirTextAtTheFirstBar) {
    test::TMessageBoxCatcher catcher;
    HintMessageBox(L"Error|Too big|wide.", MB_ICONERROR);
    DebugMessage(L"Leak");
    DebugMessage(L"Not shown", false);
    // Three calls make two boxes, as the one with false shows none.
    ASSERT_EQ(catcher.Boxes.size(), 2u);
    const auto seen = [&](int i) {
        return std::tie(catcher.Boxes[i].Caption, catcher.Boxes[i].Text, catcher.Boxes[i].Icon);
    };
    EXPECT_EQ(seen(0), std::tuple(L"Error", L"Too big|wide.", UINT{MB_ICONERROR}));
    EXPECT_EQ(seen(1), std::tuple(L"Debug", L"Leak", UINT{MB_ICONINFORMATION}));
}

TEST(ProcessSettings, NumbersIgnoreTheRegion) {
    FormatSettings = {L',', L'.'};
    StartWindowsTools();
    EXPECT_EQ(FormatSettings.DecimalSeparator, L'.');
    EXPECT_EQ(FormatSettings.ThousandSeparator, 0);
    EXPECT_NE(UpdateLayeredWindowFunc, nullptr);
}

TEST(FontTools, QualityAndWidthReachTheHandle) {
    TFont font;
    font.SetHeight(-25);
    SetFontQuality(font, CLEARTYPE_QUALITY, 0.5f);
    LOGFONTW description;
    ASSERT_TRUE(GetObjectW(font.Handle(), sizeof description, &description));
    EXPECT_EQ(description.lfQuality, CLEARTYPE_QUALITY);
    // Half of 25 is 12.5, which comes out as 12. The height keeps its sign.
    EXPECT_EQ(description.lfWidth, 12);
    EXPECT_EQ(description.lfHeight, -25);
}

}  // namespace
}  // namespace zazodi
