#pragma once

#include <list>

#include "tests/end_to_end/library_fixture.h"
#include "tests/stress/dice.h"

namespace zazodi::test {

// Sheets that load without complaint: one of each format, and some with no move at all or with more than there are
// notes.
class TSoundSheets {
public:
    TSoundSheets() {
        const auto image = ReadBytes(FixturePath("end_to_end/fixtures/sheet.png"));
        for (const int rows : {1, 2, 96}) {
            std::string names;
            for (int row = 0; row < rows; ++row)
                names += (row % 2 ? "-|&" : std::string(row * 3, 'x')) + "ü\n";
            const std::wstring stem = L"rows" + std::to_wstring(rows);
            files_.emplace_back(stem + L".txt", names);
            paths_.push_back(
                ToUtf8(files_.emplace_back(stem + L".png", std::string(image.begin(), image.end())).Path()));
        }
    }

    const std::string& Any(TDice& dice) const { return paths_[dice.Below(paths_.size())]; }

private:
    TSheetFiles png_{"png"}, bmp_{"bmp"}, jpeg_{"jpg"};
    std::list<TTempFile> files_;
    std::vector<std::string> paths_{png_.Path(), bmp_.Path(), jpeg_.Path()};
};

}  // namespace zazodi::test
