#include "bench/speed_table.h"
#include "forms/memo/quick_memo.h"

namespace zazodi::bench {
namespace {

constexpr int kLongText = 100'000;
constexpr int kParts = 10;

std::wstring Repeated(std::wstring_view piece, std::size_t length) {
    std::wstring text;
    while (text.size() < length)
        text += piece;
    return text.substr(0, length);
}

// Linear growth gives a ratio near 1, quadratic growth one near 0.1.
Times RaceAgainstParts(TQuickMemoOptions options, std::wstring_view piece) {
    const auto memo = CreateUnique<TQuickCustomMemo>();
    memo->SetBounds(0, 0, 400, 300);
    memo->SetOptions(options);
    const std::wstring whole = Repeated(piece, kLongText);
    const std::wstring part = Repeated(piece, kLongText / kParts);
    return Race([&] { memo->SetText(whole); },
                [&] {
                    for (int i = 0; i < kParts; ++i)
                        memo->SetText(part);
                });
}

const Row kLines("Memo layout, 100,000 characters in lines", "ten of 10,000", 0.5,
                 [] { return RaceAgainstParts({}, L"Every note chooses another move.\r"); });
const Row kParagraph("Memo layout, 100,000 characters wrapped", "ten of 10,000", 0.5,
                     [] { return RaceAgainstParts(qmWordBreak, L"Every note chooses another move. "); });

}  // namespace
}  // namespace zazodi::bench
