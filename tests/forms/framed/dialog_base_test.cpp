/*
 * Checks the base dialog's fixed layout, the placing of its tagged controls, its caption buttons
 * and its scaling. The fixture makes a new dialog for each test and owns it through
 * UniqueComponent, so the dialog is not in the list that FormsTest frees. ShowAllButtons comes
 * before the checks that need the full row of buttons. Changes to MainMetrics are undone by the
 * base fixture's TearDown.
 */
#include "controls/button/sys_btn.h"
#include "forms/dialogs/base_vector_form.h"
#include "graphics/fonts/quick_font.h"
#include "tests/forms/framed/sample_forms.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

class DialogBase : public FormsTest {
protected:
    static void ShowAllButtons(TCZBaseVectorForm& form) {
        const ScopedAlignLock lock(*form.NewCaption);
        for (TSysBtn* const button : {form.MenuBtn, form.CaptionizeBtn, form.MinBtn, form.MaxBtn})
            button->Show();
        form.NewCaption->SetTextLeft(26);
    }

    const UniqueComponent<TCZBaseVectorForm> dialog = CreateUnique<TCZBaseVectorForm>();
};

TEST_F(DialogBase, HasAFixedSizeAndItsButtonsInOrder) {
    EXPECT_EQ(dialog->MinMax(), (TRect{322, 253, 322, 253}));
    ShowAllButtons(*dialog);
    dialog->Show();
    EXPECT_EQ(dialog->NewCaption->BoundsRect(), Bounds(0, 0, 322, 26));
    EXPECT_EQ(dialog->MenuBtn->BoundsRect(), Bounds(1, 2, 21, 21));
    // The row runs 237, 258, 279, 300. The last button ends at 321, one pixel short of the bar's
    // width of 322, just as the menu button starts one pixel in.
    int left = 237;
    for (const TSysBtn* const button : {dialog->CaptionizeBtn, dialog->MinBtn, dialog->MaxBtn, dialog->CloseBtn})
        EXPECT_EQ(button->BoundsRect(), Bounds(std::exchange(left, left + 21), 2, 21, 21));
}

TEST_F(DialogBase, PlacesTaggedControlsUnderTheBar) {
    std::vector<std::intptr_t> order;
    const auto add = [&](int tag) {
        auto* const control = Add<TPlainPanel>(dialog.get(), Bounds(100, 100, 40, 20));
        control->Tag = tag;
        control->SetAlign(alCustom);
        return control;
    };
    // Created in the reverse order of their tags, so the expected order 100, 115, 131 can only
    // come from the tags.
    const auto *const beyond = add(131), *const right = add(115), *const left = add(100);
    // The capture copies the dialog's own handler before the assignment replaces it, so the
    // wrapper records the tag and still has the control placed.
    dialog->OnAlignPosition = [&, place = dialog->OnAlignPosition](TWinControl* sender, TControl* control,
                                                                   auto&&... rest) {
        order.push_back(control->Tag);
        place(sender, control, rest...);
    };
    dialog->Realign();
    EXPECT_EQ(order, (std::vector<std::intptr_t>{100, 115, 131}));
    EXPECT_EQ(left->BoundsRect(), Bounds(0, 25, 40, 20));
    EXPECT_EQ(right->BoundsRect(), Bounds(282, 25, 40, 20));
    EXPECT_EQ(beyond->BoundsRect(), Bounds(100, 100, 40, 20));
}

TEST_F(DialogBase, ButtonsMaximiseRollUpAndClose) {
    dialog->ApplyFrameKind(fkSizable);
    // The dialog starts with equal minimum and maximum, so its limits are opened before it can
    // maximise.
    dialog->SetMinMax({200, 100, kUnboundedSize, kUnboundedSize});
    dialog->CaptionSize = {200, 22};
    ShowAllButtons(*dialog);
    dialog->Show();
    for (const bool on : {true, false}) {
        ClickMouse(dialog->MaxBtn, {10, 10});
        EXPECT_EQ(dialog->Maximized(), on);
    }
    for (const bool on : {true, false}) {
        ClickMouse(dialog->CaptionizeBtn, {10, 10});
        EXPECT_EQ(dialog->Captionized(), on);
    }
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(dialog->Visible());
}

TEST_F(DialogBase, ScalesAsAWhole) {
    const float title_height = dialog->NewCaption->QuickFont()->Height();
    ContactSheet sheet(2);
    for (const int ppi : {96, 192}) {
        const auto form = CreateUnique<TCZBaseVectorForm>();
        form->SetCaption(L"Channel settings");
        form->ApplyFrameKind(fkSizable);
        ShowAllButtons(*form);
        MainMetrics.SetUniformPPI(ppi);
        AdoptMainMetrics(form.get());
        // Exact for both values, 1 and 2. At 192 the close button is expected at 608, 4 with sides
        // of 42.
        const int scale = ppi / 96;
        EXPECT_EQ(form->CloseBtn->BoundsRect(), Bounds(304 * scale, 2 * scale, 21 * scale, 21 * scale));
        EXPECT_FLOAT_EQ(form->NewCaption->QuickFont()->Height(), title_height * scale);

        form->Show();
        form->CloseBtn->SetHover(true);
        ASSERT_TRUE(clock.Settle());
        sheet.Add(std::to_string(ppi) + " PPI", *RenderControl(form.get()));
    }
    sheet.Save("dialog_base.png");
}

}  // namespace
}  // namespace zazodi::test
