/*
 * Checks the colour, icon and preset menus of the name dialog, together with the palette, swatch
 * sizes and icon table behind them. Steps are queued on a TMenuScript before the call that opens
 * the menu and run while it is open, so their checks sit in Then callbacks. The helpers at the top
 * look up items, positions and pictures in whichever menu is open at that moment. After the menu
 * closes, the tests read the result from value, color2 and the return value of Edit.
 */
#include <set>

#include "forms/name_dialog/color_swatches.h"
#include "forms/name_dialog/icon_table.h"
#include "forms/name_dialog/palette.h"
#include "graphics/dib.h"
#include "tests/forms/name_dialog/name_dialog_fixture.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/forms/menu_script.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

// Needs an open menu. The index is the one that kFirstRecentItem, kFirstPaletteItem and their like
// refer to.
TMenuItem* ItemNumber(int index) {
    return OpenMenu->Items()->Items(index);
}

// Returns a function instead of a point, because the menu does not exist yet while the script is
// being written. The centre of the item is worked out in screen coordinates when the step runs.
TMenuScript::TSpot Item(int index) {
    return [index] {
        const TRect rect = MenuWindow()->ItemRect(ItemNumber(index));
        return MenuWindow()->ClientToScreen({(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2});
    };
}

std::unique_ptr<TDIB> ItemPicture(int index) {
    std::unique_ptr<TDIB> picture;
    TPoint place;
    MenuWindow()->RenderItemImage(*ItemNumber(index), picture, place);
    return picture;
}

// Clears the alpha so that the result compares equal to plain colours such as those of
// PaletteColor.
TColor ColorAt(const TDIB& picture, int x, int y) {
    return ToColor(picture.GetPixel32(x, y)).WithAlpha(0);
}

// Compares the three colour bytes and allows each to be off by 1 for rounding.
void ExpectNear(TColor actual, std::uint32_t expected) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual.Byte(i), TColor(expected).Byte(i), 1) << std::hex << expected;
}

// Once this returns, the queued script has run and the menu is closed; the hovering test checks
// the form directly after it.
void OpenMenuOf(TQuickBtn* button) {
    ClickMouse(button, {button->Width() / 2, button->Height() / 2});
    PumpMessages();
}

// The values are those of Python's colorsys.
TEST(NamePalette, Colours) {
    const std::pair<int, std::uint32_t> samples[] = {{0, 0x45A177},  {4, 0x6A7B73},   {7, 0x497661},
                                                     {24, 0x3B4540}, {262, 0x653E4A}, {524, 0x3B4543}};
    for (const auto& [index, color] : samples)
        ExpectNear(PaletteColor(index), color);
    ExpectNear(SelectionShade(kBlue), 0x84663D);
    // The circle starts with the colour itself.
    ExpectNear(HueCircle(kBlue)[0], kBlue.Value);
    ExpectNear(HueCircle(kBlue)[4], 0x8A4085);
    ExpectNear(HueCircle(kBlue)[15], 0x8A8640);
}

TEST(NamePalette, TheFirstColumnIsAsHighAsTheOthers) {
    // The column is 350 high. The button takes 48, and a twelfth of the remaining 302 is 25.2,
    // rounded up to 26; ten recent colours use 260, which leaves 42 for the random colour.
    EXPECT_EQ(MeasureSwatch(kMoreColorsItem, 1, 48), (TSize{18, 48}));
    EXPECT_EQ(MeasureSwatch(kRandomColorItem, 1, 48), (TSize{18, 42}));
    // 350 - 26 is 27 twelfths, and Round(27 + 0.49999999999999994) is 28, which leaves 324 - 280 to the random colour;
    // 350 - 38 is 26 twelfths, and 26 stays.
    EXPECT_EQ(MeasureSwatch(kFirstRecentItem, 1, 26), (TSize{18, 28}));
    EXPECT_EQ(MeasureSwatch(kRandomColorItem, 1, 26), (TSize{18, 44}));
    EXPECT_EQ(MeasureSwatch(kFirstRecentItem, 1, 38), (TSize{18, 26}));
    // Cells do not simply grow with the zoom: 0.8 keeps the 14 of zoom 1, and 1.5 gives 20 where
    // 14 * 1.5 would be 21.
    for (const auto& [zoom, cell] : {std::pair{0.8f, 14}, {1.5f, 20}, {2.0f, 28}}) {
        EXPECT_EQ(MeasureSwatch(kFirstPaletteItem, zoom, 48), (TSize{cell, cell}));
        // The range goes far beyond the tallest column, 25 * 28 = 700, so an oversized button must
        // still leave height for each other item and a sum that is exact.
        for (int button = 1; button < 1400; ++button) {
            int total = 0;
            for (int i = 0; i < kFirstPaletteItem; ++i) {
                ASSERT_GT(MeasureSwatch(i, zoom, button).Height, 0);
                total += MeasureSwatch(i, zoom, button).Height;
            }
            ASSERT_EQ(total, 25 * cell);
        }
    }
}

TEST_F(NameDialog, HoveringPreviewsAColourAndOnlyAClickKeepsIt) {
    constexpr int kPicked = 262;
    const TColor picked = PaletteColor(kPicked);
    RecentColors[0] = clWhite;
    Edit(nefSecondColor, [&](TNameEditForm& form) {
        // Makes a check that the first colour is untouched while the second button and the
        // selection in the edit take on the given colour.
        const auto shows = [&](TColor color) {
            return [&form, color] {
                EXPECT_EQ(form.Color1Btn->Color(), kBlue);
                EXPECT_EQ(form.Color2Btn->Color(), color);
                EXPECT_EQ(form.NameEdit->SelColor(), ToPixel(SelectionShade(color)).Opaque());
            };
        };
        TMenuScript script;
        script.MoveTo(Item(kFirstRecentItem)).Then(shows(clWhite));
        script.MoveTo(Item(kFirstRecentItem + 1)).Then(shows(kBlue));
        // This item has no colour to preview, so the form goes back to red, the colour it had
        // before the menu opened.
        script.MoveTo(Item(kMoreColorsItem)).Then(shows(kRed));
        script.MoveTo(Item(kFirstPaletteItem + kPicked)).Then(shows(picked));
        script.Then([&] {
            // One column holds the buttons and the recent colours. Palette entries 0 to 524 fill
            // 21 more of 25 cells each.
            EXPECT_EQ(MenuWindow()->ItemLayout().ColumnCount(), 22);
            EXPECT_EQ(ItemNumber(kFirstPaletteItem - 1)->Hint, L"Most recently used color 10");
            const auto swatch = ItemPicture(kFirstPaletteItem + kPicked);
            // The middle of the cell has the pure colour, while one pixel below its top edge the
            // hovered swatch is darker.
            EXPECT_EQ(ColorAt(*swatch, 7, 7), picked);
            EXPECT_LT(ColorAt(*swatch, 7, 1).G(), picked.G() * 2 / 3) << "the ring";
            ContactSheet sheet(1);
            sheet.Add("colour menu", *RenderControl(MenuWindow()));
            sheet.Save("name_colour_menu.png");
        });
        // Off the items, on the frame.
        script.MoveTo([] { return MenuWindow()->BoundsRect().TopLeft() + TPoint{0, 40}; }).Then(shows(kRed));
        script.Key(VK_ESCAPE);
        OpenMenuOf(form.Color2Btn);
        shows(kRed)();
        // Escape must close the menu and leave the dialog open.
        EXPECT_EQ(form.ModalResult, mrNone);

        script.Click(Item(kFirstPaletteItem + kPicked));
        OpenMenuOf(form.Color2Btn);
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(color2, picked);
}

TEST_F(NameDialog, AMenuCanOpenAlone) {
    constexpr int kViolinItem = 13;
    constexpr int kInstrumentsHeader = 10;
    const auto shows = [](int icon) { return [icon] { EXPECT_EQ(LiveNameDialog()->Icon(), icon); }; };
    SetCursorPos(100, 100);
    TMenuScript script;
    script.Then([] {
        // The dialog exists and holds the previewed icon, but it stays invisible.
        EXPECT_FALSE(LiveNameDialog()->Visible());
        EXPECT_TRUE(ItemNumber(3)->Default());
        EXPECT_EQ(MenuWindow()->ItemLayout().ColumnCount(), 13);
    });
    // Hovering previews the violin's icon, 3; a header has no icon, so the old one comes back.
    script.MoveTo(Item(kViolinItem)).Then(shows(3)).MoveTo(Item(kInstrumentsHeader)).Then(shows(kScore));
    // Closing while an item is hovered must not count as choosing it. The same script then gets
    // new steps for the next menu.
    script.MoveTo(Item(kViolinItem)).Close();
    EXPECT_FALSE(Edit(nefIconMenuOnly));
    EXPECT_EQ(value.Icon, kScore);
    script.Click(Item(kViolinItem));
    EXPECT_TRUE(Edit(nefIconMenuOnly));

    script.MoveTo(Item(kFirstPaletteItem)).Close();
    EXPECT_FALSE(Edit(nefColorMenuOnly));
    EXPECT_EQ(value.Color, kBlue);
    script.Click(Item(kFirstPaletteItem));
    EXPECT_TRUE(Edit(nefColorMenuOnly));
    EXPECT_EQ(value, (TNameColor{L"Lead", PaletteColor(0), 3}));
}

TEST_F(NameDialog, TheSystemsColourDialogStartsFromTheFirstColour) {
    // Static because the timer's callback is a plain function pointer and cannot capture. Zero
    // means that no press is waiting.
    static int pending_button = 0;
    // The colour dialog runs its own message loop, and that loop also delivers this timer. The
    // callback waits until the active window has the wanted button, then posts its command once,
    // since exchange sets the variable back to zero.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        if (const HWND window = GetActiveWindow();
            pending_button && IsWindowVisible(window) && GetDlgItem(window, pending_button))
            PostMessageW(window, WM_COMMAND, std::exchange(pending_button, 0), 0);
    });
    const ScopeExit stop([&] { KillTimer(nullptr, timer); });

    Edit(nefSecondColor, [](TNameEditForm& form) {
        // Accepting at once returns the colour the dialog started with, so color2 turning blue
        // shows that it began with the first colour.
        pending_button = IDOK;
        ClickMouse(form.Color2Btn, {form.Color2Btn->Width() - 8, 8}, mbMiddle);
        ClickMouse(form.OkBtn, kInside);
    });
    EXPECT_EQ(color2, kBlue);

    for (const int button : {IDOK, IDCANCEL}) {
        pending_button = button;
        TMenuScript script;
        script.Click(Item(kMoreColorsItem));
        EXPECT_EQ(Edit(nefColorMenuOnly), button == IDOK);
        // Zero shows that the dialog really came up and had its button pressed.
        EXPECT_EQ(pending_button, 0);
    }
}

TEST_F(NameDialog, APresetFillsInWhatItHasAndAccepts) {
    // The dash and the ampersand can carry a meaning in menu captions; the name has to be listed
    // unchanged.
    const TNameColor full{L"-Drums & bass", kRed, 239};
    NoteRecent(full);
    NoteRecent({L"Bare", kHiddenColor, kHiddenIcon});
    TMenuScript script;
    // The latest entry is listed first. Bare has neither colour nor icon to give, so those of
    // value stay, and the click alone accepts the dialog.
    script.Then([&] { EXPECT_EQ(ShownCaptions(), (std::vector<std::wstring>{L"Bare", full.Name})); }).Click(Item(0));
    EXPECT_TRUE(Edit(nefPresets, [](TNameEditForm& form) { OpenMenuOf(form.MenuBtn); }));
    EXPECT_EQ(value, (TNameColor{L"Bare", kBlue, kScore}));

    // For a finger the menu opens by itself.
    const ScopedValue touch(InputDeviceMode, idTouch);
    // Accepting added Bare with blue and the score icon as a new entry in front, so full has moved
    // from 1 to 2.
    script.Click(Item(2));
    EXPECT_TRUE(Edit(nefPresets));
    EXPECT_EQ(value, full);
}

TEST_F(NameDialog, TheWheelStepsThroughThePresets) {
    for (const wchar_t* const name : {L"One", L"Two", L"Three"})
        NoteRecent({name, kRed, kScore});
    TMenuScript script;
    const auto turn = [&](int notches, const wchar_t* selected) {
        // The pointer stays over the third item, One, yet the first notch down has to select
        // Three, the top entry. The inner lambda copies its captures because it runs after turn
        // has returned.
        script.Mouse(WM_MOUSEWHEEL, Item(2), MAKEWPARAM(0, notches * WHEEL_DELTA)).Then([=] {
            EXPECT_EQ(HoveredCaption(), selected);
        });
    };
    turn(-1, L"Three"), turn(-1, L"Two"), turn(-1, L"One"), turn(1, L"Two");
    script.Then([] {
        ContactSheet sheet(1, 2);
        sheet.Add("presets menu", *RenderControl(MenuWindow()));
        sheet.Save("name_presets_menu.png");
    });
    script.Key(VK_RETURN);
    EXPECT_TRUE(Edit(nefPresets, [](TNameEditForm& form) { OpenMenuOf(form.MenuBtn); }));
    EXPECT_EQ(value.Name, L"Two");
}

TEST(NameIcons, EachHasAPictureOfItsOwn) {
    EXPECT_EQ(IconTable().size(), 147u);
    EXPECT_EQ(IconName(239), L"High Hat");
    for (const int nameless : {kNoIcon, kIconColumnHeader, 200})
        EXPECT_EQ(IconName(nameless), L"");

    TQuickFont font;
    font.SetName(kIconFontFile);
    font.SetHeight(32);
    // Draws the text into a small bitmap and returns a copy of its bytes, so that pictures can be
    // compared by content.
    const auto picture_of = [&](const std::wstring& text) {
        TDIB picture(44, 44);
        picture.DrawText(font, text, picture.GetBoundsRect(), QFL_HCenter | QFL_VCenter, ToPixel(clWhite).Opaque());
        return std::vector(picture.RawBits(), picture.RawBits() + picture.GetImageSize());
    };
    // Nothing, and whatever stands in for a missing character.
    std::set seen{picture_of(L""), picture_of({IconGlyph(200)})};
    // insert reports false when an equal picture is already in the set, so of two icons that look
    // alike the later one fails. Entries with a code below kNoIcon are skipped.
    for (const TMixerIcon& icon : IconTable()) {
        if (icon.Code >= kNoIcon) {
            EXPECT_TRUE(seen.insert(picture_of({IconGlyph(icon.Code)})).second) << icon.Code << ' ' << icon.Name;
        }
    }
}

}  // namespace
}  // namespace zazodi::test
