/*
 * Lets a test answer a modal name dialog from inside its own loop. A TDialogUser must exist before
 * the dialog opens; its timer then hands the form to the action once the form is modal. The
 * NameDialog fixture supplies the values for Edit(), clears the recent lists beforehand and checks
 * that no dialog is left behind.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "controls/button/sys_btn.h"
#include "controls/metrics/ui_settings.h"
#include "forms/memo/quick_memo.h"
#include "forms/name_dialog/name_edit_form.h"
#include "framework/forms/screen.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/user_input.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {

inline constexpr TColor kBlue{0x8A6A40};
inline constexpr TColor kRed{0x40509A};
inline constexpr int kScore = 70;
inline constexpr TPoint kInside{8, 8};

inline TNameEditForm* LiveNameDialog() {
    for (TCustomForm* const form : Screen->Forms()) {
        if (auto* const dialog = dynamic_cast<TNameEditForm*>(form))
            return dialog;
    }
    return nullptr;
}

// Plays the user of the next name dialog, from inside its modal loop. The test fails when that leaves it open.
class [[nodiscard]] TDialogUser {
public:
    using TAction = std::function<void(TNameEditForm& form)>;

    explicit TDialogUser(TAction action) { pending_ = std::move(action); }
    TDialogUser(const TDialogUser&) = delete;
    TDialogUser& operator=(const TDialogUser&) = delete;
    // An action that is still pending was never run, which fails the test.
    ~TDialogUser() {
        KillTimer(nullptr, timer_);
        EXPECT_FALSE(std::exchange(pending_, nullptr)) << "The dialog never opened";
    }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        // A weak reference, since the action may free the form before it is looked at again.
        const TWeakRef form = LiveNameDialog();
        if (!pending_ || !form || !form->Modal())
            return;
        // Empties pending_ before the call, so a timer message handled during the action cannot
        // start it twice.
        std::exchange(pending_, nullptr)(*form);
        if (form && form->Showing() && form->ModalResult == mrNone) {
            ADD_FAILURE() << "The dialog is still open";
            form->Close();
        }
    }

    // Static because a timer callback gets no pointer to its object; hence only one user can wait
    // at a time.
    static inline TAction pending_;
    const UINT_PTR timer_ = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer);
};

class NameDialog : public testing::Test {
protected:
    NameDialog() {
        RecentColors = {};
        RecentNames = {};
    }
    ~NameDialog() override {
        EXPECT_EQ(LiveNameDialog(), nullptr);
        PopupMetrics.SetUniformPPI(kBasePPI);
        PumpMessages();
    }

    bool Edit(TNameEditFlags flags = {}) {
        return EditName(100, 100, L"Channel", value.Name, value.Color, color2, value.Icon, font_height, flags);
    }
    bool Edit(TNameEditFlags flags, TDialogUser::TAction action) {
        // Has to come first, as Edit() returns only after the dialog has closed.
        const TDialogUser user(std::move(action));
        return Edit(flags);
    }
    // As EditName would show it.
    UniqueComponent<TNameEditForm> Prepared(TNameEditFlags flags = {}) {
        auto form = CreateUnique<TNameEditForm>();
        form->Prepare(value, color2, font_height, flags);
        return form;
    }

    TManualClock clock;
    TNameColor value{L"Lead", kBlue, kScore};
    TColor color2 = kRed;
    int font_height = 0;
};

}  // namespace zazodi::test
