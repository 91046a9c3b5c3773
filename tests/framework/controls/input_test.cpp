/*
 * Sends mouse and keyboard input to forms and controls and compares the order of the resulting
 * events with an expected log. The mouse tests share one box on a form, while the keyboard tests
 * build fields that record focus coming and going. Handlers append short strings to the fixture's
 * log. TakeLog hands over what has gathered since the last call, so one test can check several
 * phases in turn; tests that read `log` directly see all that is still in it.
 */
#include "framework/forms/application.h"
#include "framework/forms/screen.h"
#include "framework/menus/popup_menu.h"
#include "framework/menus/shortcut.h"
#include "tests/framework/controls/fixture.h"
#include "tests/support/framework/foreign_window.h"

namespace zazodi::test {
namespace {

class Mouse : public FormTest {
protected:
    // A left press at 2,3 on the box is logged as "box down0 2,3", in the control's own
    // coordinates, and the second press of a double click adds "twice".
    void Watch(TControl* control, const std::string& name) {
        const auto logs_button = [this](const std::string& what) {
            // The handler outlives this call, so it holds its own copy of `what` instead of the
            // reference.
            return [=, this](TComponent*, TMouseButton button, TShiftState shift, int x, int y) {
                log.push_back(what + std::to_string(button) + (shift.Has(ssDouble) ? " twice " : " ") +
                              std::to_string(x) + "," + std::to_string(y));
            };
        };
        control->OnMouseDown = logs_button(name + " down");
        control->OnMouseUp = logs_button(name + " up");
        control->OnClick = Logs(name + " click");
        control->OnDblClick = Logs(name + " double");
    }

    TBox* box = Add<TBox>(form.get(), {10, 10, 60, 30});
};

TEST_F(Mouse, APressBelongsToItsControlUntilTheRelease) {
    Watch(box, "box");
    Watch(form.get(), "form");
    ClickMouse(form.get(), {12, 13});
    // The box starts at 10,10, so 12,13 on the form is 2,3 on the box. The click is fired before
    // the release is reported.
    EXPECT_EQ(TakeLog(), (TLog{"box down0 2,3", "box click", "box up0 2,3"}));

    PressMouse(form.get(), {12, 13});
    EXPECT_EQ(GetCaptureControl(), box);
    ReleaseMouse(form.get(), {5, 100});
    // The box has captured the mouse and still gets the release, at 5-10,100-10 = -5,90. That lies
    // outside it, so no click follows.
    EXPECT_EQ(TakeLog(), (TLog{"box down0 2,3", "box up0 -5,90"}));
    EXPECT_EQ(GetCapture(), nullptr);

    // A disabled box lets the mouse through to the form, hence the form coordinates below. The
    // drag search can still find the box, but only when its second argument is true.
    box->SetEnabled(false);
    ClickMouse(form.get(), {12, 13}, mbMiddle);
    EXPECT_EQ(TakeLog(), (TLog{"form down2 12,13", "form up2 12,13"}));
    EXPECT_EQ(FindDragTarget(box->ClientOrigin(), true), box);
    EXPECT_EQ(FindDragTarget(box->ClientOrigin(), false), form.get());
}

TEST_F(Mouse, APressThatLosesTheMouseEndsWithoutAClick) {
    Watch(box, "box");
    const std::function<void()> interruptions[] = {ReleaseCapture, CancelMouseCapture};
    for (const auto& interrupt : interruptions) {
        PressMouse(box, {1, 1});
        interrupt();
        // Losing the capture ends the press at once with a release at -1,-1, a point outside the
        // control. The real release is still reported later but can't click, as the press is
        // already over.
        EXPECT_EQ(TakeLog(), (TLog{"box down0 1,1", "box up0 -1,-1"}));
        ReleaseMouse(box, {1, 1});
        EXPECT_EQ(TakeLog(), TLog{"box up0 1,1"});
    }
}

TEST_F(Mouse, DoubleClicksAndExtraButtons) {
    Watch(box, "box");
    DoubleClickMouse(box, {1, 1});
    // The double click is fired before the second press is reported, and the second release gives
    // no further click.
    EXPECT_EQ(TakeLog(),
              (TLog{"box down0 1,1", "box click", "box up0 1,1", "box double", "box down0 twice 1,1", "box up0 1,1"}));
    DoubleClickMouse(box, {1, 1}, mbX2);
    EXPECT_EQ(TakeLog(), (TLog{"box down4 1,1", "box up4 1,1", "box down4 twice 1,1", "box up4 1,1"}));
    // Without csDoubleClicks the second press arrives as an ordinary one, so "twice" no longer
    // appears.
    box->ControlStyle.Exclude(csDoubleClicks);
    DoubleClickMouse(box, {1, 1}, mbX1);
    EXPECT_EQ(TakeLog(), (TLog{"box down3 1,1", "box up3 1,1", "box down3 1,1", "box up3 1,1"}));
    // The high word names the extra button, and 3 is neither XBUTTON1 nor XBUTTON2, so nothing may
    // be logged.
    box->Perform(WM_XBUTTONDOWN, MAKEWPARAM(0, 3));
    EXPECT_EQ(TakeLog(), TLog{});
}

TEST_F(Mouse, EnterLeaveAndHintsNeedNoLoopOfOurs) {
    auto* const panel = Add<TPanel>(form.get(), {100, 10, 150, 50});
    // Parks the pointer clear of both controls before the handlers are set, so that the first move
    // onto the box counts as an enter.
    MoveMouse(form.get(), {200, 150});
    box->OnMouseEnter = Logs("box enter");
    box->OnMouseLeave = Logs("box leave");
    panel->OnMouseEnter = Logs("panel enter");
    panel->OnMouseLeave = Logs("panel leave");
    box->Hint = L"|Box";
    MoveMouse(box, {1, 1});
    MoveMouse(box, {2, 2});
    EXPECT_EQ(Application->Hint(), L"|Box");
    MoveMouse(panel, {1, 1});
    EXPECT_EQ(TakeLog(), (TLog{"box enter", "box leave", "panel enter"}));

    // The pointer leaves the form without a simulated move, so the leave event has to come out of
    // the messages being pumped.
    SetCursorPos(0, 0);
    EXPECT_TRUE(PumpUntil([&] { return !log.empty(); }));
    EXPECT_EQ(TakeLog(), TLog{"panel leave"});

    PressMouse(box, {1, 1});
    MoveMouse(box, {1, 1}, ssLeft);
    // The box holds the press, so moving off it logs its leave, but the panel beneath the pointer
    // isn't entered.
    MoveMouse(panel, {1, 1}, ssLeft);
    EXPECT_EQ(TakeLog(), (TLog{"box enter", "box leave"}));
}

TEST_F(Mouse, APressAndAHoverEndWithTheirWindow) {
    const std::function<void(TWinControl*)> removals[] = {
        [](TWinControl* panel) { panel->SetParent(nullptr); },
        [](TWinControl* panel) { DestroyWindow(panel->Handle()); },
    };
    for (const auto& remove : removals) {
        auto* const panel = Add<TPanel>(form.get(), {100, 10, 200, 60});
        auto* const inner = Add<TBox>(panel);
        MoveMouse(inner, {1, 1});
        PressMouse(inner, {1, 1});
        // Watching starts after the hover and the press, so the log holds only what the removal
        // causes: first the end of the press, then the end of the hover.
        Watch(inner, "inner");
        inner->OnMouseLeave = Logs("inner leave");
        remove(panel);
        EXPECT_EQ(TakeLog(), (TLog{"inner up0 -1,-1", "inner leave"}));
        panel->Free();
        ReleaseMouse(form.get(), {250, 150});
    }
}

TEST_F(Mouse, TheCursorIsThatOfTheControlUnlessTheScreenOverridesIt) {
    box->SetCursor(crIBeam);
    MoveMouse(box, {1, 1});
    Screen->RefreshCursor();
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_IBEAM));
    // A screen cursor wins over that of the control until crDefault gives the control's own back.
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    Screen->SetCursor(crDefault);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_IBEAM));
}

TEST_F(Mouse, AHandlerMayFreeItsControlOrTheWholeForm) {
    const TWeakRef<TBox> weak_box = box;
    // The click comes before the mouse-up event, so once the box is freed here OnMouseUp must not
    // run. The empty log at the end of the test proves it.
    box->OnClick = [](TComponent* sender) { sender->Free(); };
    box->OnMouseUp = Logs("too late");
    ClickMouse(box, {1, 1});
    EXPECT_EQ(weak_box.get(), nullptr);

    auto* const panel = Add<TPanel>(form.get());
    auto* const inner = Add<TBox>(panel, {0, 0, 10, 10});
    const HWND window = form->Handle();
    // The form goes while its grandchild is still handling the press, which is why the window
    // handle was saved beforehand.
    inner->OnMouseDown = [&](auto&&...) { form.reset(); };
    ClickMouse(inner, {1, 1});
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(log, TLog{});
}

// Notes where it was asked to open instead of showing a menu, so that a test isn't held up waiting
// for a choice.
class TRecordingMenu : public TPopupMenu {
public:
    void Popup(int x, int y) override { OpenedAt.push_back({x, y}); }

    std::vector<TPoint> OpenedAt;
};

TEST_F(Mouse, TheNearestPopupMenuOpensUnlessAHandlerStepsIn) {
    auto* const form_menu = Create<TRecordingMenu>(form.get());
    auto* const box_menu = Create<TRecordingMenu>(form.get());
    form->SetPopupMenu(form_menu);
    box->SetPopupMenu(box_menu);
    ClickMouse(box, {1, 2}, mbRight);
    // Popup gets screen coordinates: the form's client area starts at 50,60 and the box at 10,10
    // inside it, so 1,2 becomes 61,72.
    EXPECT_EQ(box_menu->OpenedAt, (std::vector<TPoint>{{61, 72}}));
    EXPECT_EQ(box_menu->PopupComponent.get(), box);

    box_menu->Free();
    // With its own menu gone the box falls back on the form's, as does the panel, at
    // 50+100+1,60+100+1 = 151,161. The last click is marked as handled and opens nothing, which
    // leaves two entries.
    ClickMouse(box, {1, 2}, mbRight);
    ClickMouse(Add<TPanel>(form.get(), {100, 100, 120, 120}), {1, 1}, mbRight);
    box->OnContextPopup = [](TComponent*, TPoint, bool& handled) { handled = true; };
    ClickMouse(box, {1, 2}, mbRight);
    EXPECT_EQ(form_menu->OpenedAt, (std::vector<TPoint>{{61, 72}, {151, 161}}));
}

TEST_F(Mouse, TheWheelRisesFromTheFocusedControl) {
    auto* const panel = Add<TPanel>(form.get(), {100, 10, 200, 90});
    auto* const field = Add<TPanel>(panel);
    field->SetFocus();
    field->OnMouseWheel = Logs("field");
    // With Ctrl held the panel marks the wheel as handled and the form never hears of it; without
    // Ctrl the event rises further.
    panel->OnMouseWheel = [&](TComponent*, TShiftState shift, int delta, TPoint, bool& handled) {
        log.push_back("panel " + std::to_string(delta));
        handled = shift.Has(ssCtrl);
    };
    form->OnMouseWheel = Logs("form");
    TurnWheel(field, {1, 1}, -120, ssCtrl);
    TurnWheel(field, {1, 1}, 120);
    EXPECT_EQ(log, (TLog{"field", "panel -120", "field", "panel 120", "form"}));
}

class Keyboard : public FormTest {
protected:
    template <typename T = TPanel>
    T* AddField(TWinControl* parent, const std::string& name) {
        T* const field = Add<T>(parent);
        field->TabStop = true;
        field->OnEnter = Logs("enter " + name);
        field->OnExit = Logs("exit " + name);
        return field;
    }
};

TEST_F(Keyboard, TabWalksTheTabOrderWithEnterAndExit) {
    auto* const a = AddField(form.get(), "a");
    auto* const group = AddField(form.get(), "group");
    group->TabStop = false;
    auto* const b = AddField(group, "b");
    AddField(form.get(), "off")->SetEnabled(false);
    auto* const c = AddField(form.get(), "c");
    // The tab order is now c, a, group, off.
    c->SetTabOrder(0);
    a->OnKeyPress = Logs("stray character");
    a->SetFocus();
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    // The group is no tab stop itself but is entered on the way to b. The next Tab passes over the
    // disabled field and wraps round to c. Tab must not arrive in OnKeyPress as a character.
    EXPECT_EQ(TakeLog(), (TLog{"enter a", "exit a", "enter group", "enter b", "exit b", "exit group", "enter c"}));
    PressKey(VK_TAB, ssShift);
    EXPECT_EQ(form->ActiveControl(), b);

    log.clear();
    group->Hide();
    // Hiding the group takes the focus from b inside it. The exits run from the inside out, and
    // the form receives the focus.
    EXPECT_EQ(log, (TLog{"exit b", "exit group"}));
    EXPECT_TRUE(form->Focused());
}

TEST_F(Keyboard, ThePreviewingFormSeesKeysFirstAndMayConsumeThem) {
    auto* const field = Add<TPanel>(form.get());
    field->SetFocus();
    form->KeyPreview = true;
    form->OnKeyDown = [&](TComponent*, WORD& key, TShiftState) {
        log.push_back("form");
        // Setting the key to 0 consumes it, so F2 logs "form" alone, while A goes on to the
        // field's OnKeyDown and OnKeyPress.
        key = key == VK_F2 ? 0 : key;
    };
    field->OnKeyDown = Logs("down");
    field->OnKeyPress = [&](TComponent*, wchar_t& key) { log.emplace_back(1, static_cast<char>(key)); };
    PressKey('A', ssShift);
    PressKey(VK_F2);
    EXPECT_EQ(log, (TLog{"form", "down", "A", "form"}));
}

class TEscapeButton : public TBox {
protected:
    void CMDialogChar(TMessage& message) override {
        message.Result = message.CharCode() == VK_ESCAPE;
        if (message.Result)
            Click();
    }
};

class TGreedyField : public TPanel {
protected:
    // Claims Tab and characters for the field, so they are typed into it instead of moving the
    // focus or pressing the escape button.
    void WMGetDlgCode(TMessage& message) override { message.Result = DLGC_WANTTAB | DLGC_WANTCHARS; }
};

TEST_F(Keyboard, DialogKeysAndShortcutsWorkInAPanelUnderAForeignWindow) {
    const TForeignWindow host;
    const auto panel = CreateUnique<TPanel>();
    panel->SetParentWindow(host.Handle());
    Add<TEscapeButton>(panel.get())->OnClick = Logs("escape");
    auto* const plain = AddField(panel.get(), "plain");
    auto* const greedy = AddField<TGreedyField>(panel.get(), "greedy");
    greedy->OnKeyPress = Logs("typed");
    auto* const menu = Create<TRecordingMenu>(panel.get());
    auto* const item = Create<TMenuItem>(menu);
    item->ShortCut = scCtrl | 'E';
    item->OnClick = Logs("shortcut");
    menu->Items()->Add(item);
    panel->SetPopupMenu(menu);

    plain->SetFocus();
    // Escape in the plain field presses the button and the first Tab moves to the greedy field,
    // which keeps the second Tab and the second Escape as typed characters. Ctrl+E still reaches
    // the menu.
    for (const WORD key : {VK_ESCAPE, VK_TAB, VK_TAB, VK_ESCAPE})
        PressKey(key);
    PressKey('E', ssCtrl);
    SetFocus(host.Handle());
    EXPECT_EQ(log, (TLog{"enter plain", "escape", "exit plain", "enter greedy", "typed", "typed", "shortcut",
                         "exit greedy"}));
}

TEST_F(Keyboard, AShortcutMenuMayFreeItsControlWhileItIsPrepared) {
    auto* const panel = Add<TPanel>(form.get());
    auto* const menu = Create<TRecordingMenu>(form.get());
    auto* const item = Create<TMenuItem>(menu);
    item->ShortCut = VK_F3;
    item->Enabled = false;
    menu->Items()->Add(item);
    // OnPopup runs even though the only item is disabled, since it may be about to enable it. Here
    // it frees the panel, and with it the focused field whose key is being handled; the menu is
    // owned by the form and stays.
    menu->OnPopup = [panel](TComponent*) { panel->Free(); };
    panel->SetPopupMenu(menu);
    const TWeakRef<TPanel> field = Add<TPanel>(panel);
    field->SetFocus();
    PressKey(VK_F3);
    EXPECT_EQ(field.get(), nullptr);
}

}  // namespace
}  // namespace zazodi::test
