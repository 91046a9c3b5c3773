/*
 * Clicks a system button on a form that writes down what it is told to do, and compares the log
 * with the expected order. The form's overrides and handlers append words to one string, and
 * TakeLog empties it between steps. Whether a command is carried out depends on the button's
 * owner, not on its parent.
 */
#include "controls/button/sys_btn.h"

#include <gtest/gtest.h>

#include "forms/framed/custom_wp_form.h"
#include "tests/support/framework/user_input.h"

namespace zazodi::test {
namespace {

class TRecordingForm : public TCustomWPForm {
public:
    void SetMaximized(bool value) override { Log += value ? "max " : "restore "; }
    void Captionize(bool, bool keep_right) override { Log += keep_right ? "roll-right " : "roll-left "; }

    std::string Log;
};

class SysBtn : public testing::Test {
protected:
    SysBtn() {
        form->SetBounds(100, 100, 200, 100);
        form->OnClose = [this](TComponent*, TCloseAction& action) {
            form->Log += "close ";
            // Refusing to close keeps the form usable for the cases that follow.
            action = caNone;
        };
        form->Show();
    }

    TSysBtn* AddButton(TComponent* owner) {
        auto* const button = Create<TSysBtn>(owner);
        button->SetParent(form.get());
        button->OnClick = [this](TComponent*) { form->Log += "click "; };
        return button;
    }

    std::string TakeLog() { return std::exchange(form->Log, {}); }

    UniqueComponent<TRecordingForm> form = CreateUnique<TRecordingForm>();
};

TEST_F(SysBtn, CarriesOutItsCommandBeforeOnClick) {
    TSysBtn* const button = AddButton(form.get());
    // No command has been set yet. The first click only fires OnClick; the double click closes the
    // form and then fires OnClick again.
    DoubleClickMouse(button, {5, 5});
    EXPECT_EQ(TakeLog(), "click close click ");

    // scCaptionize must stay last, because the right click after the loop still relies on it.
    const std::pair<TSysCommand, const char*> cases[] = {
        {scNone, "click "},        {scMinimize, "click "}, {scMaximize, "max click "},
        {scClose, "close click "}, {scModalOk, "click "},  {scCaptionize, "roll-right click "}};
    for (const auto& [command, log] : cases) {
        button->SetSysCommand(command);
        ClickMouse(button, {5, 5});
        EXPECT_EQ(TakeLog(), log);
        EXPECT_FALSE(button->Down());
    }
    EXPECT_EQ(form->ModalResult, mrOk);
    ClickMouse(button, {5, 5}, mbRight);
    EXPECT_EQ(TakeLog(), "roll-left ");

    button->SetSysCommand(scHelp);
    button->Click();
    MSG message{};
    // The command is posted, not sent, so it waits in the queue; removing it keeps it from being
    // dispatched later.
    EXPECT_TRUE(PeekMessageW(&message, form->Handle(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
    EXPECT_EQ(message.wParam, WPARAM{SC_CONTEXTHELP});
}

TEST_F(SysBtn, LosesTheHoverLookWhenTheCommandMovesItAway) {
    TSysBtn* const button = AddButton(form.get());
    button->SetSysCommand(scMaximize);
    button->SetFXType(FX_Blend);
    button->FXWhen = FX_OnOver;
    button->OnClick = [button](TComponent*) {
        button->SnapFX();
        EXPECT_EQ(button->FXProgress(), kFullFX);
        // Takes the button from under the mouse in the middle of its own click. The hover look
        // must drop from full to 0 without any time passing.
        button->SetLeft(100);
    };
    ClickMouse(button, {5, 5});
    EXPECT_FALSE(button->Hover());
    EXPECT_EQ(button->FXProgress(), 0);
}

TEST_F(SysBtn, OnlyClicksWithoutAFormAsOwner) {
    TSysBtn* const button = AddButton(nullptr);
    for (int command = scNone; command <= scModalOk; ++command) {
        button->SetSysCommand(static_cast<TSysCommand>(command));
        button->Click();
        button->DblClick();
        EXPECT_EQ(TakeLog(), "click ");
    }
}

}  // namespace
}  // namespace zazodi::test
