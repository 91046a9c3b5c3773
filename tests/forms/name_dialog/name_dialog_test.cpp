/*
 * Drives the name dialog with key presses and mouse clicks and checks what it leaves behind. In
 * the modal tests Edit opens the form for a callback and returns whether it was accepted; the
 * outcome is then read from the fixture's value and color2 and from the lists RecentNames and
 * RecentColors. The layout tests take a form from Prepared instead and measure it, and there
 * font_height or the PPI is set before the form is made. The combo test reaches the same dialog
 * through a right click.
 */
#include "controls/label/quick_label.h"
#include "forms/combo/quick_combo.h"
#include "forms/dialogs/new_caption.h"
#include "forms/name_dialog/icon_table.h"
#include "tests/forms/name_dialog/name_dialog_fixture.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

// The key arrives through the keyboard, so the form goes unused; the parameter lets this stand as
// a TDialogUser::TAction beside lambdas that do need the form.
void Accept(TNameEditForm&) {
    PressKey(VK_RETURN);
}

void Cancel(TNameEditForm&) {
    PressKey(VK_ESCAPE);
}

TEST_F(NameDialog, OnlyAcceptingChangesTheValues) {
    const struct {
        TDialogUser::TAction End;
        bool Accepts;
    } endings[] = {
        {Cancel, false},
        {[](TNameEditForm& form) { ClickMouse(form.CloseBtn, kInside); }, false},
        {[](TNameEditForm& form) { form.Free(); }, false},
        {Accept, true},
        {[](TNameEditForm& form) { ClickMouse(form.OkBtn, kInside); }, true},
    };
    for (const auto& ending : endings) {
        // ending is a reference into the array, so the pointer difference is its index. Looping by
        // value would make this subtraction meaningless.
        SCOPED_TRACE(&ending - endings);
        // Both variables are reset in each round, because the accepted rounds overwrite them.
        const TNameColor before = value = {L"Lead", kBlue, kScore};
        color2 = kRed;
        const bool accepted = Edit(nefSecondColor, [&](TNameEditForm& form) {
            // The letters have to arrive in the edit as text, as the expected name L"bm" shows,
            // and not act on the buttons.
            TypeText(L"bm");  // the glyphs of two of the buttons
            form.SetColor(clWhite, 1);
            form.SetColor(kBlue, 2);
            form.SetIcon(3);
            ending.End(form);
        });
        EXPECT_EQ(accepted, ending.Accepts);
        // The outer parentheses keep the commas of the braced value from splitting the macro's
        // arguments.
        EXPECT_EQ(value, (ending.Accepts ? TNameColor{L"bm", clWhite, 3} : before));
        EXPECT_EQ(color2, ending.Accepts ? kBlue : kRed);
        // This holds for either ending: a rejected edit leaves the starting entry at the front, an
        // accepted one the new entry.
        EXPECT_EQ(RecentNames[0], value);
        EXPECT_EQ(RecentColors[0], value.Color);
    }
}

// A hidden colour or icon in the value takes away the matching buttons. Their shortcuts must then
// do nothing, with or without Shift, so accepting returns the very same value.
TEST_F(NameDialog, WhatIsHiddenIsLeftAlone) {
    value = {L"Lead", kHiddenColor, kHiddenIcon};
    EXPECT_TRUE(Edit(nefSecondColor, [](TNameEditForm& form) {
        for (const TControl* const hidden : std::initializer_list<const TControl*>{
                 form.IconBtn, form.SearchLabel, form.Color1Btn, form.Color2Btn, form.MenuBtn})
            EXPECT_FALSE(hidden->Visible());
        for (const WORD key : {VK_F2, VK_F3, VK_F5}) {
            PressKey(key);
            PressKey(key, ssShift);
        }
        Accept(form);
    }));
    // No callback ends these calls. With nothing to choose, a menu-only edit has to return false
    // by itself.
    EXPECT_FALSE(Edit(nefIconMenuOnly));
    EXPECT_FALSE(Edit(nefColorMenuOnly));
    EXPECT_EQ(value, (TNameColor{L"Lead", kHiddenColor, kHiddenIcon}));
    EXPECT_EQ(color2, kRed);
    // The hidden colour must not be noted as a recent one either.
    EXPECT_EQ(RecentColors[0], kUnusedRecent);
}

TEST_F(NameDialog, KeysAndRightClicksChooseColoursAndTheName) {
    const TColor recent{0x112233};
    RecentColors[0] = recent;
    Edit(nefSecondColor, [&](TNameEditForm& form) {
        using TPair = std::pair<TColor, TColor>;
        const auto colors = [&] { return TPair(form.Color1Btn->Color(), form.Color2Btn->Color()); };
        // Plain keys act on the first colour and Shift sends them to the second. The pair goes
        // from (blue, red) to (blue, recent), (blue, blue), (recent, blue) and, with the right
        // click on the first button, back to (blue, blue).
        PressKey(VK_F3, ssShift);
        EXPECT_EQ(colors(), TPair(kBlue, recent));
        PressKey(VK_F2, ssShift);
        EXPECT_EQ(colors(), TPair(kBlue, kBlue));
        EXPECT_EQ(form.NewCaption->Text(), L"Channel");
        PressKey(VK_F3);
        EXPECT_EQ(colors(), TPair(recent, kBlue));
        ClickMouse(form.Color1Btn, kInside, mbRight, ssShift);
        EXPECT_EQ(colors(), TPair(kBlue, kBlue));

        // The menu has no white, so any random colour differs from it.
        form.SetColor(clWhite, 1);
        form.SetColor(clWhite, 2);
        PressKey(VK_F2);
        EXPECT_NE(colors().first, clWhite);
        EXPECT_EQ(colors().second, clWhite);
        ClickMouse(form.Color2Btn, {form.Color2Btn->Width() - 8, 8}, mbRight);
        EXPECT_NE(colors().second, clWhite);

        // F5 names the entry after its icon, here Score. The second press finds no icon to name it
        // after and must leave that name alone.
        PressKey(VK_F5);
        form.SetIcon(kNoIcon);
        PressKey(VK_F5);
        Accept(form);
    });
    EXPECT_EQ(value.Name, L"Score");
}

TEST_F(NameDialog, RecentsMoveToTheFront) {
    // Writes the list as one digit per colour, front first. Value indexes a string of 12
    // characters, so this is called only once the ten notes below have filled the list with small
    // numbers.
    const auto listed = [] {
        std::string digits;
        for (const TColor color : RecentColors)
            digits += "0123456789AB"[color.Value];
        return digits;
    };
    // Counting down leaves 1 at the front and 10 at the back; the unsigned counter stops at 0
    // before it could wrap.
    for (unsigned i = 10; i >= 1; --i)
        NoteRecent({L"", TColor(i)});
    // A known colour moves: 5 leaves its place and goes to the front. The new colour 11 then
    // pushes out the last one, 10, shown as A.
    NoteRecent({L"", TColor(5)});
    EXPECT_EQ(listed(), "512346789A");
    NoteRecent({L"", TColor(11)});
    EXPECT_EQ(listed(), "B512346789");
    // Entries without a name count for the colours but never reach the list of names.
    EXPECT_EQ(RecentNames[0], TNameColor{});

    // A different icon alone makes a separate entry, while noting value again just moves it, so
    // three notes give two entries.
    const TNameColor other_icon{value.Name, value.Color, 1};
    for (const TNameColor& used : {value, other_icon, value})
        NoteRecent(used);
    EXPECT_EQ(RecentNames, (std::array<TNameColor, kRecentCount>{value, other_icon}));
}

TEST_F(NameDialog, SizeFollowsTheFont) {
    // Zero asks for the default of 19, and the sign of other heights is dropped, so -30 gives 30.
    for (const auto& [asked, height] : {std::pair{0, 19}, {-30, 30}, {8, 8}}) {
        font_height = asked;
        const auto form = Prepared({nefSecondColor, nefPresets});
        EXPECT_EQ(form->NameEdit->QuickFont()->Height(), height);
        const int line = Round(form->NameEdit->QuickFont()->GetLineHeight());
        const TRect content = form->GetContentRect();
        EXPECT_EQ(form->NameEdit->Height(), line);
        EXPECT_EQ(content.Width(), 7 * line + 2 * content.Height());
        EXPECT_EQ(form->Color1Btn->Width(), Round(0.85 * form->Color1Btn->Height()));
        EXPECT_LE(form->Color1Btn->BoundsRect().Right, form->Color2Btn->Left());
        // The caption overlaps the edit by one pixel.
        EXPECT_EQ(form->NewCaption->Top(), form->NameEdit->BoundsRect().Bottom - 1);
        EXPECT_LE(form->NewCaption->BoundsRect().Bottom, content.Bottom);
        EXPECT_LT(form->MenuBtn->Left(), form->OkBtn->Left());
        EXPECT_LT(form->OkBtn->Left(), form->CloseBtn->Left());
        EXPECT_FALSE(form->IsSizable());
    }
    // Heights stop at 1000.
    font_height = 5000;
    EXPECT_EQ(Prepared()->NameEdit->QuickFont()->Height(), 1000);
}

TEST_F(NameDialog, ScalesAsAWhole) {
    ContactSheet sheet(2);
    for (const TNameEditFlags flags :
         {TNameEditFlags{nefPresets, nefSecondColor}, TNameEditFlags{nefSearchLabel}, TNameEditFlags{nefHideEdit}}) {
        int base_width = 0;
        for (const int scale : {1, 2}) {
            PopupMetrics.SetUniformPPI(scale * kBasePPI);
            const auto form = Prepared(flags);
            form->SetCaption(L"Channel");
            // Zero means not measured yet, so scale 1 has to come first: its width is the base
            // that scale 2 must double exactly.
            base_width = base_width ? base_width : form->Width();
            EXPECT_EQ(form->Width(), scale * base_width);
            EXPECT_EQ(form->NameEdit->QuickFont()->Height(), scale * 19);

            // Without an icon the button shows a down arrow in a larger font, 26 against 16 for a
            // glyph.
            form->SetIcon(kNoIcon);
            EXPECT_EQ(form->IconBtn->Caption(), L"");
            EXPECT_TRUE(form->IconBtn->Options().Has(tbDownArrow));
            EXPECT_EQ(form->IconBtn->QuickFont()->Height(), scale * 26);
            form->SetIcon(kScore);
            EXPECT_EQ(form->IconBtn->Caption(), L"\uF446");
            EXPECT_FALSE(form->IconBtn->Options().Has(tbDownArrow));
            EXPECT_EQ(form->IconBtn->QuickFont()->Height(), scale * 16);

            form->Show();
            clock.Advance(1000);
            sheet.Add(std::to_string(scale * kBasePPI) + " PPI", *RenderControl(form.get()));
        }
    }
    sheet.Save("name_dialog.png");
}

TEST_F(NameDialog, OpensWhereAskedButInsideTheWorkArea) {
    const auto form = Prepared();
    form->PlaceAt(200, 300);
    EXPECT_EQ(form->Left(), 200);
    // The second coordinate is where the middle of the edit goes, give or take 2 pixels, not the
    // top of the form.
    EXPECT_NEAR(form->Top() + form->NameEdit->Top() + form->NameEdit->Height() / 2, 300, 2);

    SetCursorPos(500, 400);
    form->PlaceAt(kAtCursor, 0);
    // The bottom right corner lands 9 pixels beyond the cursor: 500 + 9 and 400 + 9.
    EXPECT_EQ(form->BoundsRect(), Bounds(509 - form->Width(), 409 - form->Height(), form->Width(), form->Height()));

    const TRect area = Screen->WorkAreaRect().Grown(-2, -2);
    // Asked for so near the right edge, the form must slide left until it fits, and down because
    // centring the edit on area.Top would push its top out.
    form->PlaceAt(area.Right - 5, area.Top);
    EXPECT_EQ(form->BoundsRect().Right, area.Right);
    EXPECT_EQ(form->Top(), area.Top);
}

TEST_F(NameDialog, RenamesTheItemOfACombo) {
    const auto window = CreateUnique<TForm>();
    window->SetBounds(300, 300, 300, 200);
    // A weak reference, because one of the endings below frees the combo while the dialog is open.
    const TWeakRef combo = Create<TQuickCombo>(window.get());
    combo->SetBounds(10, 10, 120, 30);
    combo->SetParent(window.get());
    combo->SetItems({L"-Moves", L"Wave"});
    int accepted = 0;
    // The number shows that the handler's change reaches the item, and how often the handler ran.
    combo->OnAcceptEdit = [&](TComponent*, std::wstring& text) { text += std::to_wstring(++accepted); };
    window->Show();
    const auto rename = [&](const TDialogUser::TAction& end) {
        // Has to exist before the click, which is what opens the dialog.
        const TDialogUser user([&](TNameEditForm& form) {
            EXPECT_EQ(form.Caption(), L"Name");
            EXPECT_EQ(form.NameEdit->SelectedText(), combo->Caption());
            EXPECT_EQ(form.Left(), combo->ClientOrigin().X + 32);
            TypeText(L"Spin");
            end(form);
        });
        ClickMouse(combo, kInside, mbRight);
    };

    // The option is still off, so no dialog may open; no TDialogUser is there to end one.
    ClickMouse(combo, kInside, mbRight);
    combo->SetOption(tbCanEdit, true);
    rename(Cancel);
    EXPECT_EQ(combo->Items()[1], L"Wave");
    rename(Accept);
    EXPECT_EQ(combo->Items()[1], L"Spin1");
    // Accepting after the combo has gone must not call its handler again, and the window must be
    // enabled once more.
    rename([&](TNameEditForm& form) {
        combo->Free();
        Accept(form);
    });
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(IsWindowEnabled(window->Handle()));
}

}  // namespace
}  // namespace zazodi::test
