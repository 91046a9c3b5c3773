/*
 * Checks forms against real windows: the order of events, styles and owners, modal loops, and the
 * stopping of the framework. ShowModal returns only when its loop ends, so a test hands the next
 * step to WhenIdle before the call, and that step runs inside the loop. The tests share one
 * Application, so its handle and main form are changed through ScopedValue.
 */
#include "base/scope_exit.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"
#include "framework/system/errors.h"
#include "tests/framework/controls/fixture.h"
#include "tests/support/framework/foreign_window.h"

namespace zazodi::test {
namespace {

using Forms = FormTest;

// Runs `action` from inside the next loop of ours, once its queue is empty.
void WhenIdle(std::function<void()> action) {
    // Clearing OnIdle before the action makes it run once and lets the action queue another: the
    // modal test below calls WhenIdle again from OnClose. With done set to false the loop goes on
    // at once instead of waiting for a message, which a mere change of ModalResult would not send.
    Application->OnIdle = [action](TComponent*, bool& done) {
        Application->OnIdle = nullptr;
        done = false;
        action();
    };
}

TEST_F(Forms, EventsComeInOrderFromShowToRelease) {
    const TWeakRef<TForm> other = MakeForm().release();
    other->OnShow = Logs("show");
    other->OnActivate = Logs("activate");
    other->OnDeactivate = Logs("deactivate");
    other->OnHide = Logs("hide");
    other->OnDestroy = Logs("destroy");
    other->Show();
    EXPECT_EQ(Screen->ActiveCustomForm(), other.get());
    SendMessageW(other->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(TakeLog(), (TLog{"show", "activate", "deactivate", "hide"}));

    other->OnClose = [](TComponent*, TCloseAction& action) { action = caFree; };
    other->Close();
    // caFree must not delete the form inside Close, where callers may still be using it; that
    // happens later, in the message loop. The form is already hidden, so only "destroy" is logged.
    EXPECT_NE(other.get(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return !other; }));
    EXPECT_EQ(log, TLog{"destroy"});
}

TEST_F(Forms, WindowStateAndStayOnTopReachTheWindow) {
    form->SetFormStyle(fsStayOnTop);
    form->RecreateWnd();
    EXPECT_TRUE(GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    form->SetFormStyle(fsNormal);
    EXPECT_FALSE(GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);

    auto* const embedded = Add<TForm>(form.get(), Bounds(10, 10, 150, 100));
    embedded->SetBorderStyle(TFormBorderStyle::bsNone);
    embedded->SetBounds(10, 10, 150, 100);
    embedded->SetWindowState(wsMaximized);
    embedded->Show();
    EXPECT_EQ(embedded->ClientRect().Size(), (TSize{300, 200}));
    // Goes to the window directly, so the form has to learn of its new state and old bounds from
    // the messages.
    ShowWindow(embedded->Handle(), SW_RESTORE);
    EXPECT_EQ(embedded->WindowState(), wsNormal);
    EXPECT_EQ(embedded->BoundsRect(), Bounds(10, 10, 150, 100));
}

TEST_F(Forms, OnlyAFloatingFormIsOwnedByTheHost) {
    const TForeignWindow host;
    const ScopedValue handle(Application->Handle, host.Handle());
    // The owner is fixed when a window is created, so the new host handle needs a new window.
    form->RecreateWnd();
    EXPECT_EQ(GetWindow(form->Handle(), GW_OWNER), host.Handle());
    form->SetParentWindow(GetDesktopWindow());
    EXPECT_EQ(GetWindow(form->Handle(), GW_OWNER), nullptr);
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    EXPECT_EQ(form->ClientOrigin(), (TPoint{50, 60}));
}

TEST_F(Forms, AModalFormDisablesTheHostUntilItIsAllowedToClose) {
    const TForeignWindow host;
    const auto dialog = MakeForm();
    auto* const field = Add<TPanel>(dialog.get());
    field->TabStop = true;
    dialog->OnActivate = dialog->OnDeactivate = [&](TComponent*) {
        log.push_back("level " + std::to_string(Application->ModalLevel()));
    };
    dialog->OnClose = [&](TComponent*, TCloseAction& action) {
        // Close arrives here with mrCancel and is refused, so the loop keeps running. The queued
        // step then sets mrOk, and the second attempt is let through.
        if (dialog->ModalResult == mrCancel) {
            action = caNone;
            WhenIdle([&] { dialog->ModalResult = mrOk; });
        }
    };
    WhenIdle([&] {
        EXPECT_FALSE(IsWindowEnabled(host.Handle()) || IsWindowEnabled(form->Handle()));
        EXPECT_TRUE(field->Focused());
        EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
        dialog->Close();
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    // Both events see level 1, so the dialog is deactivated before the modal level is lowered.
    EXPECT_EQ(log, (TLog{"level 1", "level 1"}));
    EXPECT_TRUE(IsWindowEnabled(host.Handle()));
    EXPECT_EQ(GetActiveWindow(), host.Handle());
    EXPECT_FALSE(dialog->Visible());
}

TEST_F(Forms, AModalFormThatVanishesOrMeetsTheQuitMessageIsCancelled) {
    const std::function<void(TForm*)> endings[] = {
        [](TForm* dialog) { dialog->Free(); },
        [](TForm* dialog) { dialog->Hide(); },
        [](TForm* dialog) { DestroyWindow(dialog->Handle()); },
        [](TForm*) { PostQuitMessage(7); },
    };
    // The quit message must be the last ending. ShowModal puts it back into the queue, where it
    // would cancel the dialogs after it. The loop at the end takes it out and checks its code, 7.
    for (const auto& end : endings) {
        auto* const dialog = Create<TForm>(form.get());
        WhenIdle([&] { end(dialog); });
        EXPECT_EQ(dialog->ShowModal(), mrCancel);
        EXPECT_TRUE(IsWindowEnabled(form->Handle()));
        EXPECT_EQ(Application->ModalLevel(), 0);
    }
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(Forms, NestedModalLoopsHideOwnedWindowsOnceAndShowThemInactive) {
    const TForeignWindow host;
    const ScopedValue handle(Application->Handle, host.Handle());
    form->RecreateWnd();
    const auto palette = MakeForm();
    palette->Show();
    // Showing the palette may have activated it; the last check needs the form to be active from
    // here on.
    SetActiveWindow(form->Handle());

    Application->ModalStarted();
    EXPECT_TRUE(IsWindowVisible(palette->Handle())) << "there is no main form on the taskbar";
    Application->ModalFinished();

    const ScopedValue main_form(Application->MainForm, form.get());
    const ScopedValue on_taskbar(Application->MainFormOnTaskBar, true);
    Application->ModalStarted();
    Application->ModalStarted();
    Application->ModalFinished();
    // One of the two levels is still open, so the palette must stay hidden until the second
    // ModalFinished.
    EXPECT_FALSE(IsWindowVisible(palette->Handle()));
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    Application->ModalFinished();
    EXPECT_TRUE(IsWindowVisible(palette->Handle()));
    EXPECT_EQ(GetActiveWindow(), form->Handle());
}

TEST(Framework, StoppingLeavesNoWindowAndNoClass) {
    const TForeignWindow host;
    const TWeakRef<TForm> forgotten = Create<TForm>(nullptr);
    const auto parked = CreateUnique<TPanel>();
    const auto lodger = CreateUnique<TPanel>();
    lodger->SetParentWindow(host.Handle());
    std::vector<std::pair<HWND, std::wstring>> windows;
    // A panel without a parent still has a window under some parent, and that one must vanish too.
    // Class names are read now because a destroyed window can no longer be asked.
    for (const HWND window : {forgotten->Handle(), lodger->Handle(), parked->Handle(), GetParent(parked->Handle())}) {
        wchar_t class_name[64];
        GetClassNameW(window, class_name, std::size(class_name));
        windows.emplace_back(window, class_name);
    }

    StopFramework();
    EXPECT_EQ(forgotten.get(), nullptr);
    for (const auto& [window, class_name] : windows) {
        WNDCLASSW info;
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(GetClassInfoW(ModuleInstance(), class_name.c_str(), &info));
    }
    // Later tests need the framework, and parked and lodger, which have lost only their windows,
    // are destroyed after this.
    StartFramework();
}

}  // namespace
}  // namespace zazodi::test
