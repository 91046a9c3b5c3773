/*
 * Checks how string lists become menu items, how items react to clicks and shortcuts, and how the
 * menu look derives sizes, colours and animation level from a few settings. The MenuModel tests
 * fill the root of a fresh menu and inspect the resulting items. The last MenuLook test works on
 * global settings and a replaced system function, and puts both back when it ends.
 */
#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "controls/menu/menu_builder.h"
#include "controls/menu/quick_popup_menu.h"
#include "controls/metrics/disp_metrics.h"
#include "controls/metrics/ui_settings.h"
#include "framework/system/string_list.h"
#include "runtime/os_functions.h"

namespace zazodi {
namespace {

// Writes the tree depth first with children in brackets, so A holding 1 and 4, followed by a plain
// end, reads A(1 4) end.
std::wstring Outline(const TMenuItem& parent) {
    std::wstring text;
    for (const TMenuItem* const item : parent.Items())
        text += (text.empty() ? L"" : L" ") + item->Caption + (item->Count() ? L'(' + Outline(*item) + L')' : L"");
    return text;
}

class MenuModel : public testing::Test {
protected:
    UniqueComponent<TQuickPopupMenu> menu_ = CreateUnique<TQuickPopupMenu>();
    TMenuItem* root_ = menu_->Items();
};

// Paths with a common start are gathered even when scattered in the list, and submenus precede the
// plain entries of their level. mgAlternating makes the first level headers, marked with a dash,
// the next submenus and the next headers again. mgHeaders flattens the tree and names a header by
// the last part of its path.
TEST_F(MenuModel, PathsBecomeSubmenusOrHeaders) {
    const TStringList mixed{L"top", L"A\\1", L"B\\2", L"A\\S\\3", L"end", L"A\\4", L"\\odd", L"A\\S\\H\\5"};
    const struct {
        TMenuGrouping mode;
        const wchar_t* outline;
    } cases[] = {
        {mgSubmenus, L"old A(S(H(5) 3) 1 4) B(2) top end odd"},
        {mgAlternating, L"old top end odd -A S(3 -H 5) 1 4 -B 2"},
        {mgHeaders, L"old top end odd -A 1 4 -B 2 -S 3 -H 5"},
    };
    for (const auto& [mode, outline] : cases) {
        root_->Clear();
        AddMenuItem(root_, -1, L"old");
        FillMenuFromList(root_, mixed, mode, 0, {});
        EXPECT_EQ(Outline(*root_), outline) << mode;
    }

    for (const auto& [separator, outline] : {std::pair{L"", L"A::1 B\\2"}, {L"::", L"A(1) B\\2"}}) {
        // An empty separator turns splitting off, and with :: the backslash becomes ordinary text.
        const ScopedValue own(MenuPathSeparator, separator);
        root_->Clear();
        FillMenuFromList(root_, {L"A::1", L"B\\2"}, mgSubmenus, 0, {});
        EXPECT_EQ(Outline(*root_), outline);
    }
}

TEST_F(MenuModel, ListEntriesAreLiteralAndNumbered) {
    TStringList list{L"R&B", L"-", L"-Title", L"deFault"};
    list.Add(L"-G\\x", 7);
    std::vector<std::intptr_t> tags;
    std::intptr_t clicked = 0;
    const auto note = [&](TQuickMenuItem* item) { tags.push_back(item->Tag); };
    FillMenuFromList(
        root_, list, mgSubmenus, 100, [&](TComponent* item) { clicked = item->Tag; }, note);
    FillMenuFromList(root_, list, mgSubmenus, 200, {}, note, fmoTagFromObject);
    // Tags count list entries from the base, 100 to 104, and the submenu made for -G gets no call
    // of its own. With fmoTagFromObject the entry's object is added instead of its index: 200 + 7
    // = 207, or plain 200 without an object.
    EXPECT_EQ(tags, (std::vector<std::intptr_t>{100, 101, 102, 103, 104, 200, 200, 200, 200, 207}));

    ASSERT_EQ(root_->Items(0)->Caption, L"-G");
    EXPECT_FALSE(root_->Items(0)->IsLine());
    EXPECT_TRUE(GetMenuItemFlags(*root_->Items(1)).Has(qmfNormalCaption));
    EXPECT_TRUE(root_->Items(2)->IsLine() && root_->Items(3)->IsLine());
    EXPECT_TRUE(root_->Items(4)->Default());
    root_->Items(0)->Items(0)->Click();
    EXPECT_EQ(clicked, 104);
}

TEST_F(MenuModel, ClicksSkipCheckedRadioItemsAndCanReachHiddenOnes) {
    int clicks = 0;
    TQuickMenuItem* const item = AddMenuItem(root_, 0, L"a", [&](TComponent*) { ++clicks; });
    item->ShortCut = scCtrl | 'A';
    item->Visible = false;
    EXPECT_FALSE(menu_->IsShortCut(item->ShortCut));
    item->Flags = qmfClickIfInvisible;
    item->RadioItem = item->AutoCheck = true;
    EXPECT_TRUE(menu_->IsShortCut(item->ShortCut));
    item->Click();
    // The shortcut query and the direct Click together run the handler once.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(item->Checked());
}

TEST(MenuLook, SizesFollowTheZoomButSpacingNeverShrinks) {
    TQuickMenuProp look;
    look.SetDefaults();
    const auto sizes = [&](float zoom) {
        look.SetZoom(zoom);
        return std::vector{look.ItemMargins.Left,  look.BorderWidth,      look.ColumnGap, look.GutterWidth,
                           look.NarrowGutterWidth, look.NarrowArrowWidth, look.LineWidth, look.ShortCutGap};
    };
    // The gutter of 16 stays 16 at zoom 0.5, then grows to 24 and 64. The narrow gutter's 3 * 1.5
    // = 4.5 becomes 4. Calling sizes also sets the zoom, so each font check belongs to the call
    // before it.
    EXPECT_EQ(sizes(0.5f), (std::vector{2, 2, 1, 16, 3, 8, 1, 22}));
    EXPECT_FLOAT_EQ(look.Fonts[mfItem].Height(), 9);
    EXPECT_EQ(sizes(1.5f), (std::vector{3, 2, 1, 24, 4, 12, 1, 33}));
    EXPECT_FLOAT_EQ(look.Fonts[mfShortCut].Height(), 14);
    EXPECT_EQ(sizes(4), (std::vector{8, 6, 2, 64, 12, 32, 2, 88}));
    EXPECT_FLOAT_EQ(look.Fonts[mfShortCut].Height(), 35.2f);

    TQuickMenuProp copy;
    copy.CopyFrom(look);
    look.SetZoom(1);
    EXPECT_EQ(copy.GutterWidth, 64);
    EXPECT_EQ(copy.Fonts[mfHeader].Height(), 36);
    EXPECT_EQ(copy.Fonts[mfHeader].XSpacing, 0.5);
}

TEST(MenuLook, ColoursAreDerivedFromTwo) {
    TQuickMenuProp look;
    const auto colours = [&] {
        return std::vector{look.Color.Value,          look.BorderColor.Value,   look.TextColor.Value,
                           look.SelTextColor.Value,   look.DisabledColor.Value, look.LineColor.Value,
                           look.HeaderTextColor.Value};
    };
    using Values = std::vector<std::uint32_t>;
    look.SetDefaults();
    EXPECT_EQ(colours(), (Values{0xC7C2B9, 0x1F1A11, 0, 0xFDF4E6, 0xA39D91, 0xA39D91, 0xE7E1D5}));
    look.SetColors(TColor(0x808080), TColor(0x101010), mcmFromText);
    EXPECT_EQ(colours(), (Values{0x808080, 0, 0, 0x989898, 0x636363, 0, 0x606060}));
    look.SetColorScheme(clBlack, TColor(0x102030));
    EXPECT_EQ(look.Color, TColor(0x202020));
    look.SetColorScheme(clWhite, TColor(0x102030));
    EXPECT_EQ(colours(), (Values{0x5B5B5B, 0x101010, 0xFFFFFF, 0xA8B8C8, 0x737373, 0x6F6F6F, 0xCBCBCB}));
    EXPECT_EQ(look.ItemMargins, TRect{});
    look.DimColors(128);
    // Dimming by 128 moves TextColor half way to Color, (0xFF + 0x5B) / 2 = 0xAD, and
    // DisabledColor likewise from 0x73 to 0x67. Background, border and line keep their values.
    EXPECT_EQ(colours(), (Values{0x5B5B5B, 0x101010, 0xADADAD, 0x5C6C7C, 0x676767, 0x6F6F6F, 0x9D9D9D}));
}

TEST(MenuLook, TheSharedLookFollowsTheSettings) {
    // Static, so the replacement function can read it without a capture, as a capturing lambda
    // does not convert to a function pointer.
    static BOOL composed;
    // Declared before the replacement, so it runs after the real function is back.
    const ScopeExit restore([] {
        SetFancyAnimations(2);
        SetMenuTransparency(true);
        SetInputDeviceMode(InputDeviceMode);
    });
    const ScopedValue dwm(os::DwmIsCompositionEnabled, [](BOOL* on) -> HRESULT { return *on = composed, S_OK; });
    const auto level = [](bool composition, bool transparency, int fancy) {
        composed = composition;
        SetFancyAnimations(fancy);
        SetMenuTransparency(transparency);
        return MenuAnimLevel;
    };
    EXPECT_EQ(level(true, false, 2), malOpaque);
    EXPECT_EQ(level(false, true, 2), malOpaque);
    EXPECT_EQ(level(true, true, 0), malOpaque);
    EXPECT_EQ(QuickMenuProp->ItemMargins.Bottom, 0);
    EXPECT_EQ(level(true, true, 3), malFading);
    EXPECT_EQ(QuickMenuProp->ItemMargins.Bottom, 2);
    SetInputDeviceMode(InputDeviceMode);
    EXPECT_EQ(QuickMenuProp->Alpha, 251);

    // The null pointer must not be called, nor taken as composition switched off, which gave
    // malOpaque above.
    const ScopedValue missing(os::DwmIsCompositionEnabled, nullptr);
    EXPECT_EQ(level(true, true, 1), malTranslucent);
}

}  // namespace
}  // namespace zazodi
