/*
 * Checks the windows of popup menus pixel by pixel: columns, alignment, scrolling, animations,
 * fading and the drawing of items. AddBoxes() gives items a fixed size, so expected coordinates
 * can be worked out by hand, and Inspect() runs a check inside the menu loop, where the window
 * exists, then closes the menu. Time comes from clock_, which the tests move themselves, so an
 * animation can be stopped at an exact moment. Steps queued on script_ before Inspect() are played
 * ahead of its check.
 */
#include <cmath>

#include "controls/scroller/num_bar.h"
#include "forms/menu/menu_loop.h"
#include "framework/forms/screen.h"
#include "runtime/os_functions.h"
#include "tests/forms/menu/menu_fixture.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/framework/window_pixels.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

// Base for tests that look into an open menu window. Positions near the screen's edge are derived
// from work_, so they hold for any resolution.
class MenuWindows : public MenuFixture {
protected:
    // All of one size, so that the layout does not depend on the font.
    void AddBoxes(int count, int width, int height) {
        // The captions are the indices from 0, which lets scripts address a box by its number. The
        // handler copies the size, as it runs later, when the menu is measured.
        for (int i = 0; i < count; ++i)
            Add(std::to_wstring(i))->OnMeasureItem = [=](auto, auto&, int& w, int& h) { w = width, h = height; };
    }

    void Inspect(std::function<void(TQuickPopupMenuWindow&)> check, TPoint at = kAt) {
        script_.Then([&] { check(*MenuWindow()); }).Close();
        Popup(at);
    }

    TMenuItem* Item(int index) const { return menu_->Items()->Items(index); }
    // The reference points into the layout of an open window, so it must not be kept after the
    // menu closes.
    static const TMenuInfo& Info(int index, int level = 0) { return MenuWindow(level)->ItemLayout().Items[index]; }

    const TRect work_ = Screen->WorkAreaRect();
};

// On a desktop that is composed.
class FadingMenuWindows : public MenuWindows {
protected:
    // Replaces the system function with one that reports composition as on, so the result does not
    // depend on the machine. The comma expression sets the flag and returns S_OK.
    const ScopedValue<decltype(os::DwmIsCompositionEnabled)> composed_{
        os::DwmIsCompositionEnabled, [](BOOL* on) -> HRESULT { return *on = TRUE, S_OK; }};
    const ScopedValue<TMenuAnimLevel> level_{MenuAnimLevel, malFading};
    // The opacity that the expected values below start from: 211 is 40 less and 171 is 80 less.
    const ScopedValue<int> alpha_{QuickMenuProp->Alpha, 251};
};

// Border 2, margins 2, gutter and arrows 16 each.
TEST_F(MenuWindows, BreaksStartColumnsWithBarsBetweenThem) {
    AddBoxes(5, 30, 20);
    // The break on the first item must not create an empty column, and the hidden item 3 takes no
    // room.
    Item(0)->Break = Item(2)->Break = mbBreak;
    Item(3)->Visible = false;
    Item(4)->Break = mbBarBreak;
    const ScopedValue min_width(QuickMenuProp->MinWidth, 210);
    Inspect([&](TQuickPopupMenuWindow& window) {
        // The columns are 16 + 30 + 16 = 62 wide, so 4 + 62 + 6 + 62 + 5 + 62 + 4 = 205 pixels are
        // needed. The 5 missing from MinWidth go to the last column, which becomes 67 wide, from
        // 139 to 206. The height is 4 + 2 * 20 + 4 = 48.
        EXPECT_EQ(window.BoundsRect(), Bounds(kAt.X, kAt.Y, 210, 48));
        EXPECT_EQ(window.ItemRect(Item(1)), (TRect{4, 24, 66, 44}));
        EXPECT_EQ(window.ItemRect(Item(2)), (TRect{72, 4, 134, 24}));
        EXPECT_EQ(window.ItemRect(Item(4)), (TRect{139, 4, 206, 24}));
        // The gap between two columns is divided between them: x = 69 still hits the left one and
        // 70 the right one.
        EXPECT_EQ(window.ItemAt(69, 5), Item(0));
        EXPECT_EQ(window.ItemAt(70, 5), Item(2));
        EXPECT_EQ(window.ItemAt(205, 5), Item(4));
        EXPECT_EQ(window.ItemAt(80, 30), nullptr);

        // Row 44 lies just below the lowest item, so only the side borders and the bars are dark
        // there. The gap of 6 holds a bar of two pixels, the gap of 5 a bar of one.
        const TWindowPixels pixels(window.Handle());
        std::vector<int> dark;
        for (int x = 0; x < window.Width(); ++x) {
            if (pixels.At(x, 44) == window.Props.BorderColor)
                dark.push_back(x);
        }
        EXPECT_EQ(dark, (std::vector{0, 1, 68, 69, 136, 208, 209}));
    });
}

TEST_F(MenuWindows, TheGutterAndTheArrowsCanWaitUntilAnItemNeedsThem) {
    AddBoxes(1, 30, 20);
    menu_->SetOptions({poHideGutter, poHideSubArrows});
    // Borders and margins take 8, the hidden gutter still takes 3, and 8 remain where the arrows
    // would take 16.
    Inspect([](auto& window) { EXPECT_EQ(window.Width(), 8 + 3 + 30 + 8); });
    Item(0)->AutoCheck = true;
    // An item that can be checked brings back the full gutter of 16; the children added next bring
    // back the arrows.
    Inspect([](auto& window) { EXPECT_EQ(window.Width(), 8 + 16 + 30 + 8); });
    Add(L"x", Item(0));
    Add(L"first level only", Item(0))->Flags = qmfHideIfChild;
    Inspect([](auto& window) { EXPECT_EQ(window.Width(), 8 + 16 + 30 + 16); });
    script_.Click(L"0");
    // The item with qmfHideIfChild is left out when its menu is opened as a submenu.
    Inspect([](auto&) { EXPECT_EQ(ShownCaptions(), TTexts{L"x"}); });
}

TEST_F(MenuWindows, TheFirstWindowIsAlignedAndKeptOnTheScreen) {
    AddBoxes(1, 60, 42);  // a window of 100 by 50
    // The size is 8 + 16 + 60 + 16 = 100 by 8 + 42 = 50. The first three results fit a kAt of
    // (400, 300): paRight gives 400 - 100 + 1 = 301, and paCenter gives 400 - 50 = 350. The last
    // two points lie outside or on the edge of the work area and are pulled inside, with one pixel
    // kept free at the left, top and right, and 16 at the bottom.
    const struct {
        TPopupAlign side;
        TPopupAlignment alignment;
        TPoint at, expected;
    } cases[] = {{Popup_Bottom, paRight, kAt, {301, 300}},
                 {Popup_Top, paCenter, kAt, {350, 250}},
                 {Popup_Left, paLeft, kAt, {300, 300}},
                 {Popup_Right, paLeft, {-50, -50}, work_.TopLeft() + TPoint{1, 1}},
                 {Popup_Right, paLeft, work_.BottomRight(), work_.BottomRight() - TPoint{100 + 1, 50 + 12 + 4}}};
    for (const auto& c : cases) {
        menu_->PopupAlign = c.side;
        menu_->Alignment = c.alignment;
        Inspect([&](auto& window) { EXPECT_EQ(window.BoundsRect(), Bounds(c.expected.X, c.expected.Y, 100, 50)); },
                c.at);
    }
}

TEST_F(MenuWindows, DefaultsOpenAtOnceAndSubmenusTurnBackAtTheEdge) {
    Add(L"above");
    TMenuItem* const first = AddSubmenu(L"first", {});
    TMenuItem* const second = AddSubmenu(L"second", {L"x", L"y"}, first);
    // A default item that has children opens at once, so all three levels appear without any
    // input.
    first->SetDefault(true), second->SetDefault(true);
    second->Items(0)->RadioItem = second->Items(1)->RadioItem = true;
    second->Items(1)->SetChecked(true);
    const auto item_rect = [](int level) {
        return MenuWindow(level)->ItemRect(MenuWindow(level)->HoveredItem).Moved(MenuWindow(level)->ClientOrigin());
    };
    // On the third level no item is default, and the selection starts at the checked radio item.
    ExpectSelected(L"y", 3);
    Inspect([&](auto&) {
        EXPECT_EQ(MenuWindow(1)->Left(), item_rect(0).Right + 2);
        EXPECT_EQ(item_rect(1).Top, item_rect(0).Top);
    });
    Inspect(
        [&](auto&) {
            // At the right edge of the work area there is no room on the right, so both submenus
            // open to the left and overlap their item by one pixel.
            EXPECT_EQ(MenuWindow(1)->BoundsRect().Right, item_rect(0).Left + 1);
            EXPECT_EQ(MenuWindow(2)->BoundsRect().Right, item_rect(1).Left + 1);
        },
        {work_.Right, 300});
}

TEST_F(MenuWindows, AMenuTooLargeForTheScreenScrollsSideways) {
    // The number of rows that fit beside the borders and the scroll bar. A work area 1040 high
    // gives 1003 / 200 = 5 rows, so 60 boxes fill 12 columns.
    const int rows = (work_.Height() - 13 - 4 - 16 - 4) / 200;
    AddBoxes(12 * rows, 268, 200);
    // A column is 16 + 268 + 16 = 300 wide, and 11 gaps of 5 separate the 12 columns: 8 + 3600 +
    // 55 = 3663.
    const int total = 8 + 12 * 300 + 11 * 5;
    const auto expect_highlight = [](TQuickPopupMenuWindow& window) {
        const TRect item = window.ItemRect(window.HoveredItem);
        const TWindowPixels pixels(window.Handle());
        EXPECT_EQ(pixels.At(item.Left + 2, item.Top), window.Props.SelColor);
        EXPECT_EQ(pixels.At(item.Right - 1, item.Top), window.Props.SelColor);
        // Right is exclusive, so this pixel is the first beyond the highlight and must show the
        // background.
        EXPECT_EQ(pixels.At(item.Right, item.Top), window.Props.Color);
    };
    script_.Key(VK_END).Then([&] {
        TQuickPopupMenuWindow& window = *MenuWindow();
        EXPECT_EQ(window.BoundsRect().Size(), (TSize{work_.Width() - 2, 8 + rows * 200 + 16}));
        // The bar is 17 high and sits above the bottom border of 2, hence 19 from the bottom.
        EXPECT_EQ(window.ScrollBar->BoundsRect(), Bounds(2, window.Height() - 19, window.Width() - 4, 17));
        EXPECT_EQ(window.ScrollBar->MoveMax(), total - window.Width());
        EXPECT_NEAR(window.ScrollX(), total - window.Width(), 2);
        expect_highlight(window);
    });
    script_.Key(VK_HOME).Then([&] { expect_highlight(*MenuWindow()); });
    script_.Mouse(WM_MOUSEWHEEL, kAt, MAKEWPARAM(0, -WHEEL_DELTA)).Then([&] {
        // Lets the sliding that the wheel started come to rest, so that start is a stable value
        // for the pan below.
        clock_.Advance(3000);
        EXPECT_GE(MenuWindow()->ScrollX(), 50);
        TGestureEventInfo pan{.Location = {700, 9}, .Flags = gfBegin};
        bool handled = false;
        const int start = MenuWindow()->ScrollX();
        MenuWindow()->DoGesture(pan, handled);
        // The finger goes from 700 to 100, so the content follows it to the left and the scroll
        // position grows by 600.
        MenuWindow()->DoGesture({.Location = {100, 9}}, handled);
        clock_.Advance(3000);
        EXPECT_EQ(MenuWindow()->ScrollX(), start + 600);
    });
    // The second box of the fifth column, as captions count from 0; with 5 rows it is "21".
    // Clicking it shows that hits are found at the scrolled position.
    const std::wstring in_view = std::to_wstring(4 * rows + 1);
    script_.Click(in_view);
    EXPECT_EQ(Popup(), TTexts{in_view});
}

TEST_F(MenuWindows, ASingleColumnScrollsEvenWhenAllWouldFit) {
    AddBoxes(2, 30, 20);
    Item(1)->Break = mbBarBreak;
    menu_->SetOptions(poSingleColumn);
    menu_->ColumnWidth = 150;
    Inspect([](auto& window) {
        EXPECT_EQ(window.BoundsRect().Size(), (TSize{158, 28 + 16}));
        // Two columns and their gap need 8 + 150 + 5 + 150 = 313 pixels, and the window shows 158
        // of them.
        EXPECT_EQ(window.ScrollBar->MoveMax(), 155);
        EXPECT_EQ(window.ScrollBar->LineSize(), 151);
    });
}

TEST_F(MenuWindows, CaptionsSlideAndArrowsPokeOnTheClock) {
    AddSubmenu(L"sub", {L"x"});
    Add(L"plain");
    script_.Click(L"sub").Then([&] {
        clock_.Tick(10);
        // Ten ticks make 160 ms. Hover approaches 1.75 with 1% of the way left after 750 ms: 0.01
        // ^ (160 / 750) is about 0.374, so Hover is about 1.095.
        EXPECT_NEAR(Info(0).Hover, 1.75 * (1 - std::pow(0.01, 160 / 750.0)), 1e-4);
        EXPECT_NEAR(Info(0).Flash, std::pow(0.01, 160 / 750.0), 1e-4);
        clock_.Advance(2000);
        EXPECT_EQ(Info(0).Hover, 1.75f);
        // Paints what the animation has invalidated. The tick after it must then leave the window
        // untouched, since nothing moves any more.
        PumpMessages();
        clock_.Tick();
        EXPECT_FALSE(GetUpdateRect(MenuWindow(0)->Handle(), nullptr, FALSE));
    });
    script_.MoveTo(L"plain").Then([&] {
        clock_.TickAfter(160);
        // The way back is faster, with 1% left after 300 ms: about 0.086 of 1.75 remains, or 0.15.
        EXPECT_NEAR(Info(0).Hover, 1.75 * std::pow(0.01, 160 / 300.0), 1e-4);
        const ScopedValue calm(FancyAnimations, 1);
        EXPECT_FALSE(MenuWindow(0)->StartItemAnim(Item(0)));
    });
    script_.Close();
    Popup();
}

TEST_F(FadingMenuWindows, WindowsBelowTheHotOneGrowFainter) {
    AddSubmenu(L"deep", {L"z"}, AddSubmenu(L"sub", {}));
    const auto alphas = [&] {
        // Long enough for all fades to end, so the final values can be compared exactly.
        clock_.Advance(4000);
        return std::vector<int>{MenuWindow(0)->Alpha(), MenuWindow(1)->Alpha(), MenuWindow(2)->Alpha()};
    };
    script_.Click(L"sub").Click(L"deep").Then([&] {
        clock_.Tick(25);
        // After 25 ticks, or 400 ms, about 0.359 of the 40 steps remain, which gives 211 + 14.4,
        // rounded to 225.
        EXPECT_EQ(MenuWindow(0)->Alpha(), Round(211 + 40 * std::pow(0.01, 400 / 1800.0)));
        // The hot window is level 1, so only the one below it is dimmed and the submenu above it
        // keeps its full opacity.
        EXPECT_EQ(alphas(), (std::vector{211, 251, 251}));
        EXPECT_NEAR(RenderControl(MenuWindow(0))->GetPixel32(2, 2).A(), 211, 1);
    });
    script_.MoveTo(L"z").Then([&] {
        EXPECT_EQ(alphas(), (std::vector{171, 211, 251}));
        menu_->SetOptions({});
        EXPECT_EQ(alphas(), (std::vector{251, 251, 251}));
    });
    script_.Close();
    Popup();
}

TEST_F(FadingMenuWindows, AClickedItemOutlivesItsMenuUntilItHasFaded) {
    AddBoxes(3, 30, 20);
    static_cast<TQuickMenuItem*>(Item(0))->Flags = qmfNoAnim;
    TWeakRef<TQuickPopupMenuWindow> window;
    const auto choose = [&](const std::wstring& caption) {
        // The weak reference is taken before the click, because afterwards the menu is closed. It
        // reads null if the window has been freed by then.
        script_.Then([&] { window = MenuWindow(); }).Click(caption);
        EXPECT_EQ(Popup(), TTexts{caption});
        return window.get();
    };
    EXPECT_EQ(choose(L"0"), nullptr);
    {
        // Without callbacks from the clock no fade could ever finish, so the window must go at
        // once.
        const ScopedValue refuse(clock_.RefuseCallbacks, true);
        EXPECT_EQ(choose(L"1"), nullptr);
    }

    ASSERT_NE(choose(L"1"), nullptr);
    // Stopping must free a window that is still fading. The restart serves the rest of the test.
    StopQuickMenus();
    StartQuickMenus();
    EXPECT_EQ(window.get(), nullptr);

    ASSERT_NE(choose(L"1"), nullptr);
    menu_.reset();
    RECT shape;
    GetWindowRgnBox(window->Handle(), &shape);
    // The window is cut down to the clicked item, which is the second row: 4 to 66 across and 24
    // to 44 down.
    EXPECT_EQ(ToRect(shape), (TRect{4, 24, 66, 44}));
    EXPECT_TRUE(IsWindowVisible(window->Handle()));
    // While it fades, the window must let mouse input through to what lies beneath.
    EXPECT_TRUE(GetWindowLongW(window->Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    clock_.Tick(11);
    EXPECT_EQ(window->Alpha(), 77);  // (5001 ^ (1 - 160 / 1152) - 1) * 251 / 5000
    // The colour is multiplied by the opacity: 94 * 77 / 255 is about 28.
    EXPECT_NEAR(RenderControl(window)->GetPixel32(5, 25).R(), 0x5E * 77 / 255, 1);
    EXPECT_TRUE(clock_.Settle(1152));
    PumpMessages();
    EXPECT_EQ(window.get(), nullptr);
}

TEST_F(MenuWindows, ItemsThatDrawThemselvesGetTheWindowAndTheTextArea) {
    AddBoxes(2, 30, 20);
    // Selects the second item when the menu opens, so the first is drawn unselected, in LineColor.
    Item(1)->SetDefault(true);
    TOwnerDrawState state;
    Item(0)->OnDrawItem = [](auto, TCanvas& canvas, const TRect& rect, bool selected) {
        const TColor color = selected ? clWhite : CurrentMenuWindow->Props.LineColor;
        static_cast<TQuickControlCanvasEx&>(canvas).DIB->FillRect(rect, ToPixel(color).Opaque());
    };
    Item(1)->OnAdvancedDrawItem = [&](auto, auto&, auto&, TOwnerDrawState now) { state = now; };
    Inspect([&](auto& window) {
        const TWindowPixels pixels(window.Handle());
        // The handler's rectangle starts after the gutter, at 4 + 16 = 20, and ends before x = 50,
        // so the pixels on either side keep the background.
        EXPECT_EQ(pixels.At(19, 4), window.Props.Color);
        EXPECT_EQ(pixels.At(20, 4), window.Props.LineColor);
        EXPECT_EQ(pixels.At(50, 23), window.Props.Color);
        EXPECT_EQ(state, (TOwnerDrawState{odSelected, odDefault}));
    });
}

TEST_F(MenuWindows, EveryKindOfItemIsDrawnDifferently) {
    const std::function<void(TQuickMenuItem&)> kinds[] = {
        [](auto&) {},
        [](auto& item) { item.Caption = L"-A header"; },
        [](auto& item) { item.Enabled = false; },
        [](auto& item) { item.SetChecked(true); },
        [](auto& item) { item.AutoCheck = true; },
        [](auto& item) { item.RadioItem = item.AutoCheck = true; },
        [](auto& item) { item.RadioItem = true, item.SetChecked(true); },
        [](auto& item) { item.Caption = L"-"; },
        [](auto& item) { item.Flags = qmfDraggable; },
        [](auto& item) { item.Flags = qmfNormalCaption; },
        [](auto& item) { item.ShortCut = scCtrl | 'Z'; },
        [](auto& item) { item.ImageIndex = MAKELONG(0xF401, kNoMenuGlyph); },
        [](auto& item) { item.ImageIndex = MAKELONG(kNoMenuGlyph, 0xF402); },
        [](auto& item) { item.Caption = L"-A header far too long to fit in the menu", item.Flags = qmfStartEllipsis; },
        [](auto& item) { AddMenuItem(&item, 0, L"x"); },
        [](auto& item) { item.Caption = L"-A header far too long to fit in the menu", item.Flags = qmfEndEllipsis; },
        [](auto& item) { item.SetDefault(true); },
    };
    for (const auto& kind : kinds)
        kind(*Add(L"&Caption"));

    ContactSheet sheet(3);
    for (const int ppi : {96, 192}) {
        // Declared before restore_metrics and therefore run after it, so the defaults are computed
        // again from the restored metrics.
        const ScopeExit restore_look([] { QuickMenuProp->SetDefaults(); });
        const ScopedValue restore_metrics(PopupMetrics, PopupMetrics);
        PopupMetrics.SetUniformPPI(ppi);
        QuickMenuProp->SetDefaults();
        // The first pass leaves its colour scheme handler behind, which would spoil the default
        // look at the second scale.
        menu_->OnOpenWindow = {};
        Inspect([&](TQuickPopupMenuWindow& window) {
            sheet.Add("default", *RenderControl(&window));
            std::vector<std::vector<std::uint8_t>> looks;
            for (const TMenuItem* const item : menu_->Items()->Items()) {
                std::unique_ptr<TDIB> image;
                TPoint place;
                window.RenderItemImage(*item, image, place);
                const std::vector look(image->GetBits(), image->GetBits() + image->GetImageSize());
                // Compares the bytes with those of all items before it, so any two kinds that look
                // alike make the test fail.
                EXPECT_EQ(std::ranges::count(looks, look), 0) << item->MenuIndex();
                looks.push_back(look);
            }
        });

        menu_->OnOpenWindow = [](auto, auto* window) {
            window->Props.SetColorScheme(TColor(0xC8E8C0), TColor(0x6DC090));
        };
        const ScopedValue cascade(FancyAnimations, 3);
        Inspect([&](TQuickPopupMenuWindow& window) {
            // Four ticks stop the cascade halfway, while the last item does not yet show its final
            // colour.
            clock_.Tick(4);
            const auto cascading = RenderControl(&window);
            clock_.Advance(2000);
            const auto settled = RenderControl(&window);
            const TRect last = window.ItemRect(window.HoveredItem);
            EXPECT_NE(cascading->GetPixel32(last.Left, last.Top), settled->GetPixel32(last.Left, last.Top));
            EXPECT_EQ(settled->GetPixel32(last.Left, last.Top), ToPixel(window.Props.SelColor).Opaque());
            sheet.Add("cascading", *cascading);
            sheet.Add("colour scheme", *settled);
        });
    }
    sheet.Save("menus.png");
}

}  // namespace
}  // namespace zazodi::test
