/*
 * Checks how a memo maps text to places on screen, and how it scrolls, zooms, blinks and blends
 * its selection and margins. Most expected numbers follow from the fixture's memo of 200 by 100
 * pixels with margins of 4 and 1. Scrolling and blinking run on the manual clock, so tests advance
 * it before they look at a settled view. Painting is judged by the pixels of the test window, in
 * one test against a drawing of the whole text.
 */
#include <cmath>

#include "base/scope_exit.h"
#include "runtime/windows/windows_tools.h"
#include "tests/forms/memo/memo_fixture.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

constexpr wchar_t kProse[] =
    L"The dancer keeps time with the song, and every note that is played chooses another move.";
constexpr TPixel kWhite{0xFFFFFFFF};
constexpr TPixel kBlack{0xFF000000};

int DifferentPixels(const TDIB& a, const TDIB& b, const TRect& area) {
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x)
            count += a.GetPixel32(x, y) != b.GetPixel32(x, y) ? 1 : 0;
    }
    return count;
}

TEST_F(Memo, ExtentsFollowTheTextAndTheWrapping) {
    double width = 0;
    double height = 0;
    memo->QuickFont()->TextExtentF(kProse, width, height);
    memo->SetText(kProse + std::wstring(L"\r"));
    EXPECT_EQ(memo->HMax(), 4 + std::ceil(width) + 4);
    // The closing \r starts a second, empty line, which counts. One pixel of margin lies above and
    // one below.
    EXPECT_EQ(memo->VMax(), 1 + 2 * LineHeight() + 1);
    memo->SetAlignment(taRightJustify);
    // The extent rounds the width up, so right-aligned text starts up to a pixel right of the
    // margin, between 4 and 5.
    EXPECT_NEAR(memo->Layout().PointOf(0).X, 4.5, 0.5);
    memo->SetAlignment(taLeftJustify);

    memo->SetOptions(qmCharBreak);
    EXPECT_EQ(memo->HMax(), -1);
    // Text may reach 196, which is 200 less the right margin. With the vertical scroller showing,
    // as below, lines have to end 17 pixels earlier, at 179.
    EXPECT_GT(memo->Layout().Right(), 196 - 17);
    memo->SetText(kProse + NumberedLines(10));
    EXPECT_LE(memo->Layout().Right(), 196 - 17);
    EXPECT_TRUE(memo->IsScrollerVisible(trVertical));

    memo->SetOptions(qmWordBreak);
    const int second_line = memo->PositionAt({0, 1 + LineHeight()});
    EXPECT_EQ(memo->Text()[second_line - 1], L' ');
    // A point past the end of a wrapped line gives the position before the breaking space, since
    // the one after it already belongs to the second line.
    EXPECT_EQ(memo->PositionAt({199, 1}), second_line - 1);
    const int editing_height = memo->VMax();
    memo->SetEditMode(qmReadOnly);
    EXPECT_EQ(memo->VMax(), editing_height - 1);

    memo->SetOptions(qmSingleLine);
    EXPECT_EQ(memo->VMax(), -1);
    // The caret fills the height between the margins, 100 - 1 - 1 = 98, and is a twentieth as
    // wide, cut to 4 whole pixels.
    EXPECT_EQ(memo->CaretRect().Size(), (TSize{98 / 20, 98}));
}

TEST_F(Memo, PositionsMapThroughTheDisplayText) {
    memo->SetText(L"a b\tc");
    for (const auto& [face, shown] : {std::pair{L"segoeui", L"\u2605 \u2605\t\u2605"}, {L"arial", L"* *\t*"}}) {
        const ScopedValue interface_font(UIFontFace, face);
        // Clearing the options first makes setting qmPassword a real change in the second round
        // too, after the font face has changed.
        memo->SetOptions({});
        memo->SetOptions(qmPassword);
        EXPECT_EQ(memo->Layout().Shown(), shown);
    }

    memo->SetOptions({qmSingleLine, qmNumerical});
    memo->OnGetDisplayText = [](TComponent*, std::wstring& text) { text = L"x = " + text + L" dB"; };
    memo->SetText(L"12.50");
    EXPECT_EQ(memo->Layout().Shown(), L"x = 12\uE5A0.50 dB");
    double width = 0;
    double height = 0;
    memo->QuickFont()->TextExtentF(L"x = 12.50", width, height);
    EXPECT_NEAR(memo->CaretRect().Left, 4 + width, 0.51);
    for (int pos = 0; pos <= 5; ++pos)
        EXPECT_EQ(memo->PositionAt(At(pos)), pos);
    EXPECT_EQ(memo->PositionAt({0, 5}), 0);
    EXPECT_EQ(memo->PositionAt({199, 5}), 5);

    memo->OnGetDisplayText = [](TComponent*, std::wstring& text) { text.clear(); };
    // With nothing displayed, the caret falls back to the left margin and selecting the hidden
    // text paints nothing.
    SetState(L"^a text that is not shown|");
    EXPECT_EQ(memo->CaretRect().Left, 4);
    EXPECT_EQ(PixelAt({20, 50}), kWhite);
}

TEST_F(Memo, TheViewFollowsTheCaret) {
    SetState(L"|" + NumberedLines(40));
    memo->Select(memo->Strings().Length(), memo->Strings().Length());
    clock.Advance(3000);
    // The last line ends one margin pixel above the lower edge, at 100 - 1 = 99.
    EXPECT_EQ(memo->CaretRect().Bottom, kBounds.Height() - 1);
    POINT system_caret{};
    // The Windows caret has to move along with the one the memo draws.
    GetCaretPos(&system_caret);
    EXPECT_EQ((TPoint{system_caret.x, system_caret.y}), memo->CaretRect().TopLeft());
    // The new text fits into the memo, so the old scroll position must be given up.
    memo->SetText(L"short");
    clock.Advance(3000);
    EXPECT_EQ(memo->VPos(), 0);

    auto* const edit = window.Add<TQuickEdit>(Bounds(10, 120, 100, 24));
    edit->SetFocus();
    edit->InsertText(kProse);
    clock.Advance(3000);
    EXPECT_NEAR(edit->CaretRect().Left, 100 - 4, 1);
    EXPECT_FALSE(edit->IsScrollerVisible(trHorizontal));
    PressKey(VK_HOME);
    clock.Advance(3000);
    EXPECT_EQ(edit->HPos(), 0);
}

TEST_F(Memo, ScrolledPartsLookAsInTheWholeText) {
    memo->SetOptions({qmWordBreak, qmFillWidth});
    // Without room taken by a scroller, the lines are as wide as in the reference drawing below.
    memo->SetScrollerSize(0);
    memo->SetAccessMode(qmReadOnly);
    std::wstring text;
    for (int i = 0; i < 12; ++i)
        text += kProse + std::wstring(i % 4 == 0 ? L"\r" : L" ");
    memo->SetText(text);
    // The last step goes back from 300 to 290, so scrolling up is covered as well as down.
    for (const int pos : {0, 7, 60, 133, 300, 290}) {
        memo->ScrollTo(trVertical, pos, {});
        TDIB whole(220, 160);
        whole.FillRect(kBounds, kWhite);
        // The reference is the whole text moved up by the scroll position. Only pixels inside
        // kBounds are compared, so text running out below does not matter.
        whole.DrawText(*memo->QuickFont(), text, kBounds.Grown(-4, -1).Moved(0, -pos),
                       QFL_NoPrefix | QFL_WordBreak | QFL_FillWidth | QFL_Justify, kBlack);
        EXPECT_EQ(DifferentPixels(*window.Screenshot(), whole, kBounds), 0) << pos;
    }
}

TEST_F(Memo, ZoomKeepsTheCharacterUnderThePointer) {
    memo->SetText(NumberedLines(60));
    memo->ScrollTo(trVertical, 400, {});
    const TPoint point{5, 50};
    const int pos = memo->PositionAt(point);
    // Each notch with Ctrl adds one to the height: 14 + 6 = 20.
    TurnWheel(memo, point, 6 * WHEEL_DELTA, ssCtrl);
    EXPECT_EQ(memo->QuickFont()->Height(), 20);
    EXPECT_EQ(memo->PositionAt(point), pos);
    PressKey(VK_UP, ssCtrl);
    EXPECT_EQ(memo->QuickFont()->Height(), 21);
    PressKey(VK_DOWN, ssCtrl);
    EXPECT_EQ(memo->QuickFont()->Height(), 20);
    // Heights stop at 8 and 32. A delta of 10012 sets the height to 12 outright; added to 32, it
    // would have stayed at the upper limit.
    for (const auto& [delta, height] : {std::pair{-50.f, 8.f}, {50, 32}, {10012, 12}}) {
        memo->Zoom(delta, point);
        EXPECT_EQ(memo->QuickFont()->Height(), height);
    }

    memo->SetOptions(qmNoZoom);
    const int scrolled = memo->VPos();
    // With qmNoZoom the wheel scrolls even while Ctrl is down, and the height stays at 12.
    TurnWheel(memo, point, -WHEEL_DELTA, ssCtrl);
    clock.Advance(3000);
    EXPECT_EQ(memo->QuickFont()->Height(), 12);
    EXPECT_GT(memo->VPos(), scrolled);

    memo->SetOptions({});
    // Twice the density doubles the upper limit from 32 to 64 and the margins from {4, 1} to {8,
    // 2}.
    window.ScaleTo(192);
    memo->Zoom(100, point);
    EXPECT_EQ(memo->QuickFont()->Height(), 64);
    EXPECT_EQ(memo->TextMargins(), (TPoint{8, 2}));
}

TEST_F(Memo, GesturesZoomAndPan) {
    memo->SetText(NumberedLines(60));
    const auto send = [&](const TGestureEventInfo& info) {
        bool handled = false;
        memo->DoGesture(info, handled);
        EXPECT_TRUE(handled);
    };
    send({.GestureID = igiPan, .Location = {50, 90}, .Flags = gfBegin});
    send({.GestureID = igiPan, .Location = {10, 50}});
    send({.GestureID = igiPan, .Location = {10, 20}, .Flags = gfEnd});
    clock.Advance(3000);
    // The finger moves from 90 up to 20, which scrolls down by 70. Its sideways move has no effect
    // because the lines are narrower than the memo.
    EXPECT_EQ(memo->ScrollPos(), (TPoint{0, 70}));

    send({.GestureID = igiZoom, .Flags = gfBegin, .Distance = 100});
    send({.GestureID = igiZoom, .Distance = 200});
    send({.GestureID = igiZoom, .Distance = 150});
    // Only the last distance against the first one counts: 14 * 150 / 100 = 21.
    EXPECT_EQ(memo->QuickFont()->Height(), 21);

    EXPECT_FALSE(memo->Touch.InteractiveGestureOptions.Has(igoPanSingleFingerVertical));
    memo->SetAccessMode(qmViewOnly);
    EXPECT_TRUE(memo->Touch.InteractiveGestureOptions.Has(igoPanSingleFingerVertical));
}

TEST_F(Memo, TheCaretBlinksOnlyWhileFocused) {
    const TPoint caret{4, 8};
    EXPECT_EQ(PixelAt(caret), kBlack);
    // The times add up to 100, 260, 300 and 500 ms. Between the second and the third the caret
    // loses 80 in 40 ms, so it fades instead of switching off.
    for (const auto& [elapsed, alpha] : {std::pair{100, 256}, {160, 208}, {40, 128}, {200, 0}}) {
        clock.TickAfter(elapsed);
        EXPECT_EQ(memo->CaretAlpha(), alpha);
    }
    EXPECT_EQ(PixelAt(caret), kWhite);
    // A key press brings the caret back at full strength, so it can be seen while the user moves
    // it.
    PressKey(VK_HOME);
    EXPECT_EQ(PixelAt(caret), kBlack);
    memo->RemoveFocus();
    EXPECT_EQ(PixelAt(caret), kWhite);
    EXPECT_TRUE(clock.Settle());
}

TEST_F(Memo, SelectionAndMarginsHaveTheirStrengths) {
    memo->SetSelColor(kBlack);
    memo->SetTextMargins({3, 3});
    memo->SetOptions({qmVFadeOut, qmHFadeOut});
    // The spaces give the selection a stretch without glyphs, so the pixels read below hold
    // nothing but the selection colour over white. They also make the line wide enough to scroll
    // sideways.
    SetState(L"|" + std::wstring(100, L' ') + L"\r" + NumberedLines(20) + L"^");
    const TPoint inside{20, 10};
    EXPECT_EQ(PixelAt(inside), kBlack);

    memo->ScrollTo(trVertical, 5, {});
    memo->ScrollTo(trHorizontal, 5, {});
    // With a margin of 3 the black gains a quarter per pixel inwards: 1/4 at depth 0 leaves 255 *
    // 3 / 4 = 191 of the white, and depth 3 is fully black.
    for (const auto& [depth, level] : {std::pair{0, 191}, {1, 127}, {2, 64}, {3, 0}}) {
        EXPECT_NEAR(PixelAt({inside.X, depth}).G(), level, 1);
        EXPECT_NEAR(PixelAt({depth, inside.Y}).G(), level, 1);
    }
    memo->RemoveFocus();
    // Without focus the selection has a third of its strength while editing, leaving 170 of 255,
    // and two thirds when read-only, leaving 85.
    EXPECT_NEAR(PixelAt(inside).G(), 170, 1);
    memo->SetEditMode(qmReadOnly);
    EXPECT_NEAR(PixelAt(inside).G(), 85, 1);
}

TEST_F(Memo, AutoYOffsetCentresTheCapitalsInTheLine) {
    TQuickFont& font = *memo->QuickFont();
    font.YSpacing = 2;
    font.Changed();
    EXPECT_EQ(font.YOffset, std::floor(font.GetLineHeight() / 2));
    memo->SetOptions(qmAutoYOffset);
    // Dividing by 2.0 before the floor rounds a negative difference down as well: -1 gives -1,
    // where whole-number division would give 0.
    EXPECT_EQ(font.YOffset, std::floor((LineHeight() - font.GetCapCenter2()) / 2.0));
}

void AddSamples(TTestWindow& window) {
    int count = 0;
    const auto add = [&]<typename T = TQuickCustomMemo>(TQuickMemoOptions options, const std::wstring& text) {
        const bool single = options.Has(qmSingleLine);
        // Three columns, 160 apart. The single-line rows count from the seventh sample, so the six
        // tall samples have to be added before them.
        T* const memo = window.Add<T>(Bounds(
            8 + count % 3 * 160, single ? 204 + (count - 6) / 3 * 30 : 8 + count / 3 * 98, 152, single ? 22 : 90));
        ++count;
        memo->SetStyle(psSober);
        memo->SetColor(TColor(0x3A342E));
        memo->SetScrollerColor(TColor(0x8A8078));
        memo->QuickFont()->SetName(L"P_Normal");
        memo->QuickFont()->SetColor(TColor(0xF0E8E0));
        memo->SetOptions(options);
        memo->SetText(text);
        return memo;
    };
    const std::wstring prose = kProse;
    add({}, prose + L"\r" + NumberedLines(9))->Select(11, 0);
    TQuickCustomMemo* const focused = add(qmWordBreak, prose);
    focused->Select(17, 60);
    TQuickCustomMemo* const filled = add({qmWordBreak, qmFillWidth, qmVFadeOut}, prose + L" " + prose);
    filled->SetTextMargins({4, 8});
    filled->SetAccessMode(qmReadOnly);
    filled->Select(4, 10);
    add(qmCharBreak, prose)->SetCaption(L"Notes");
    add(qmWordBreak, prose)->SetAlignment(taCenter);
    add({}, NumberedLines(12))->SetAlignment(taRightJustify);
    add.operator()<TQuickEdit>(qmSingleLine, L"A name")->SelectAll();
    add.operator()<TQuickEdit>({qmSingleLine, qmPassword}, L"top secret");
    add.operator()<TQuickEdit>({qmSingleLine, qmNumerical}, L"-12.50")->SetAlignment(taRightJustify);
    add.operator()<TQuickEdit>({qmSingleLine, qmHFadeOut}, prose)->SetTextMargins({12, 1});
    // Only one memo can have the focus, so the picture shows its selection beside the weaker ones
    // of the others.
    focused->SetFocus();
}

TEST(MemoPictures, AtBothDensities) {
    for (const int ppi : {96, 192}) {
        TManualClock clock;
        TTestWindow window(488, 264);
        AddSamples(window);
        window.ScaleTo(ppi);
        clock.Advance(kCaretBlinkPeriodMs);
        const auto picture = window.Screenshot();
        // The last argument is 2 at 96 ppi and 1 at 192, which evens out the two densities.
        SavePicture(*picture, "memo_" + std::to_string(ppi) + ".png", 192 / ppi);
        // Nothing was left stale on the way.
        window.Root()->Invalidate();
        // The clock stands still between the two screenshots, so the caret is in the same phase in
        // both.
        EXPECT_EQ(DifferentPixels(*picture, *window.Screenshot(), window.Root()->ClientRect()), 0);
    }
}

}  // namespace
}  // namespace zazodi::test
