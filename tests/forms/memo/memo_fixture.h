/*
 * Gives the memo tests a focused memo in a small test window, and a notation that packs text,
 * caret and selection into one string. SetState() reads that notation and State() writes it back
 * through Marked(), so a test can compare whole states. At() and PixelAt() work in the memo's
 * client coordinates.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/numeric.h"
#include "forms/memo/quick_memo.h"
#include "framework/drawing/clipboard.h"
#include "graphics/fonts/quick_font.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/framework/user_input.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {

// The text with "|" at the caret and, when something is selected, "^" at the other end.
inline std::wstring Marked(const TQuickMemoStrings& strings) {
    std::wstring text = strings.Text;
    text.insert(strings.Caret, L"|");
    // The bar is already in the text, so a selection start beyond the caret moves one further:
    // caret 1 and start 3 in "abcd" give "a|bc^d".
    if (strings.HasSelection())
        text.insert(strings.SelStart + (strings.SelStart > strings.Caret ? 1 : 0), L"^");
    return text;
}

inline std::wstring NumberedLines(int count) {
    std::wstring text = L"line 0";
    for (int i = 1; i < count; ++i)
        text += L"\rline " + std::to_wstring(i);
    return text;
}

// A focused memo of several lines, black on white.
class Memo : public testing::Test {
protected:
    static constexpr TRect kBounds = Bounds(10, 10, 200, 100);

    Memo() {
        memo->SetOptions({});
        memo->SetColor(clWhite);
        memo->QuickFont()->SetName(L"P_Normal");
        memo->QuickFont()->SetHeight(14);
        memo->QuickFont()->SetColor(clBlack);
        memo->OnChange = [this](TComponent*) { ++changes; };
        memo->SetFocus();
    }

    std::wstring State() const { return Marked(memo->Strings()); }
    void SetState(std::wstring marked) {
        const auto take = [&](wchar_t mark) {
            const auto at = marked.find(mark);
            return at == std::wstring::npos ? -1 : (marked.erase(at, 1), static_cast<int>(at));
        };
        int anchor = take(L'^');
        const int caret = take(L'|');
        // The caret sign was still in the text when the anchor was found, so an anchor behind it
        // is one too high: in "a|bc^d" 4 becomes 3. Without "^" the selection is empty. "|" is
        // required, or the caret would be -1.
        anchor = anchor < 0 ? caret : anchor - (anchor > caret ? 1 : 0);
        memo->SetText(marked);
        memo->Select(anchor, caret);
        changes = 0;
    }

    // Just right of the position, halfway down its line.
    TPoint At(int pos) const {
        const TPointF top = memo->Layout().PointOf(pos);
        return TPoint{Round(top.X) + 1, Round(top.Y) + LineHeight() / 2} - memo->ScrollPos();
    }
    int LineHeight() const { return memo->QuickFont()->GetLinePitch(); }
    TPixel PixelAt(TPoint at) const { return window.ScreenPixel(kBounds.Left + at.X, kBounds.Top + at.Y); }

    // The clock comes first, so it exists before the window and is destroyed after it.
    TManualClock clock;
    TTestWindow window{220, 160};
    TWeakRef<TQuickCustomMemo> memo = window.Add<TQuickCustomMemo>(kBounds);
    int changes = 0;
};

}  // namespace zazodi::test
