/*
 * Lets tests drive a popup menu by a script and see what was clicked. A test fills menu_, queues
 * keys, clicks and checks on script_, and then calls Popup(), which plays them and returns the
 * clicked captions. Time stands under the manual clock.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "controls/menu/menu_builder.h"
#include "controls/metrics/ui_settings.h"
#include "forms/menu/menu_stack.h"
#include "framework/system/text.h"
#include "tests/support/forms/menu_script.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {

using TTexts = std::vector<std::wstring>;

class MenuFixture : public testing::Test {
protected:
    static constexpr TPoint kAt{400, 300};
    static constexpr TPoint kOutside{150, 120};

    void TearDown() override {
        // The menu goes while the members its handlers refer to still exist, and the messages it
        // leaves behind are handled before they are destroyed.
        menu_.reset();
        PumpMessages();
    }

    // A click adds the caption to `clicked_`.
    TQuickMenuItem* Add(const std::wstring& caption, TMenuItem* parent = nullptr) {
        // The caption is recorded without its "&", even where that is an ordinary character: "R&B"
        // comes back as "RB".
        return AddMenuItem(parent ? parent : menu_->Items(), -1, caption,
                           [this, caption](TComponent*) { clicked_.push_back(ReplaceAll(caption, L"&", L"")); });
    }

    TQuickMenuItem* AddSubmenu(const std::wstring& caption, const TTexts& children, TMenuItem* parent = nullptr) {
        // The submenu item gets no handler of its own, so only its children can show up in
        // `clicked_`.
        TQuickMenuItem* const submenu = AddMenuItem(parent ? parent : menu_->Items(), -1, caption);
        AddAll(children, submenu);
        return submenu;
    }

    void AddAll(const TTexts& captions, TMenuItem* parent = nullptr) {
        for (const std::wstring& caption : captions)
            Add(caption, parent);
    }

    // Plays the script, and answers what has been clicked since the last call.
    TTexts Popup(TPoint at = kAt, TComponent* opener = nullptr) {
        menu_->PopupEx(at.X, at.Y, opener, nullptr);
        EXPECT_FALSE(IsQuickMenuOpen());
        EXPECT_TRUE(script_.Finished());
        // Pending messages are handled before the list is taken, so a click that arrives late
        // still counts for this call.
        PumpMessages();
        return std::exchange(clicked_, {});
    }

    // Adds a check to the script.
    TMenuScript& ExpectSelected(const std::wstring& caption, int windows = 1) {
        // The number is taken when the check is queued, so a failure names its place in the test.
        // `windows` counts the root menu too.
        return script_.Then([=, step = ++checks_] {
            EXPECT_EQ(HoveredCaption(), caption) << "check " << step;
            EXPECT_EQ(MenuWindowCount(), windows) << "check " << step;
        });
    }

    TManualClock clock_;
    // No submenu opens by hovering unless a test shortens this.
    const ScopedValue<int> delay_{SubmenuDelay, 1'000'000};
    UniqueComponent<TQuickPopupMenu> menu_ = CreateUnique<TQuickPopupMenu>();
    TMenuScript script_;
    TTexts clicked_;
    int checks_ = 0;
};

}  // namespace zazodi::test
