/*
 * Checks how a sheet is loaded, shared and painted. The loading tests write temporary files and
 * look at the frame size, names, message box and reference count that result. The painter tests
 * skip loading: they fill a sheet of three rows with noise, paint from it and work out the
 * expected bytes in plain integer steps, so the painter's rounding is checked too.
 */
#include <random>

#include "plugin/character/character_painter.h"
#include "tests/plugin/character/plug_fixture.h"

namespace zazodi::test {
namespace {

using SpriteSheet = SheetFixture;

TEST_F(SpriteSheet, IsCutByItsNamesAndReducedToTheScreen) {
    // A sheet has eight columns and a row for each name: 200 by 70 with two names gives 25 by 35,
    // which 192 dpi halves to 12 by 18, as halves go to the even number. Nothing is enlarged at 72
    // dpi, and a frame keeps at least one pixel each way.
    const struct {
        const char* names;
        TSize image;
        int dpi;
        TSize frame;
        int moves;
        bool complains;
    } cases[] = {
        {"a\nb\nc\n", {800, 300}, 96, {100, 100}, 2, false},
        {"a\nb\nc\n", {801, 300}, 96, {100, 100}, 2, true},
        {"a\nb\nc\n", {80, 31}, 72, {10, 10}, 2, true},
        {"", {80, 30}, 96, {10, 30}, 0, false},
        {"a\nb\n", {200, 70}, 192, {12, 18}, 1, false},
        {"a\nb\nc\n", {3, 2}, 96, {1, 1}, 2, false},
        {"a\n", {8, 1}, 960, {1, 1}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image.Width);
        TMessageBoxCatcher catcher;
        TSpriteSheet sheet;
        // The temporary files last until the end of this statement, so the load has to finish
        // within it.
        sheet.LoadSheet(TSheetFiles(c.names, c.image, c.dpi).FileName());
        EXPECT_EQ((TSize{sheet.FrameWidth, sheet.FrameHeight}), c.frame);
        EXPECT_EQ(sheet.NumMoves(), c.moves);
        ASSERT_EQ(catcher.Boxes.size(), std::size_t{c.complains});
        EXPECT_TRUE(!c.complains || catcher.Boxes[0].Text == L"Bitmap size is incorrect.");
    }
}

TEST_F(SpriteSheet, WithoutNamesOfItsOwnItBorrowsThoseOfTheDefault) {
    const TTempFile image(L"nameless.bmp");
    TDIB(16, 8, 24).SaveToFile(image.Path());
    TSpriteSheet sheet;
    sheet.LoadSheet(image.Path());
    // No nameless.txt is written, so this name comes from the fixture's default sheet.
    EXPECT_EQ(sheet.Names[1], L"Waltz");
    EXPECT_EQ(sheet.Bitmap.GetPixel32(0, 0), TPixel(0xFF000000));
}

TEST_F(SpriteSheet, IsSharedUntilItsLastHolderLetsGo) {
    const TSheetFiles files;
    const TTempFile empty(L"empty.bmp");
    TSpriteSheet* first = nullptr;
    TSpriteSheet* second = nullptr;
    AcquireSpriteSheet(first, files.FileName());
    AcquireSpriteSheet(second, UpperCase(files.FileName()));
    AcquireSpriteSheet(second, files.FileName());
    // A failed load must leave `second` and the count of 2 as they were.
    EXPECT_THROW(AcquireSpriteSheet(second, empty.Path()), Exception);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->RefCount, 2);

    AcquireSpriteSheet(first, L"C:\\no such file.png");
    EXPECT_TRUE(first->IsDefault());
    EXPECT_EQ(second->RefCount, 1);
    ReleaseSpriteSheet(first);
    ReleaseSpriteSheet(second);
    EXPECT_TRUE(!first && SpriteSheetCache.Empty());
}

class CharacterPainter : public testing::Test {
protected:
    static constexpr int kWidth = 13;
    static constexpr int kHeight = 9;

    CharacterPainter() {
        sheet.Rows = 3;
        sheet.FrameWidth = kWidth;
        sheet.FrameHeight = kHeight;
        sheet.Bitmap.SetSizeEx(8 * kWidth, 3 * kHeight, 32);
        // The generator has its default seed, so the noise is the same in every run.
        std::generate_n(sheet.Bitmap.RawBits(), sheet.Bitmap.GetImageSize(), std::minstd_rand());
    }

    int Source(int row, int frame, int x, int y, int byte) const {
        return sheet.Bitmap.GetPixel32(frame * kWidth + x, row * kHeight + y).Byte(byte);
    }

    TSpriteSheet sheet;
};

TEST_F(CharacterPainter, FadesMirrorsTintsAndReflectsEveryByte) {
    TDIB target(kWidth, kHeight + 3);
    PaintCharacter(target, sheet,
                   {.Row = 2, .NextRow = 1, .Mix = {7, 0, 204}, .Mirrored = true, .Flash = 0.7f, .Reflect = 64});
    for (int i = 0; i < kWidth * target.Height() * 4; ++i) {
        const int byte = i % 4, x = i / 4 % kWidth, y = i / 4 / kWidth;
        const int source_y = y < kHeight ? y : 2 * kHeight - 1 - y;
        // Source bytes of 200 and 100 give 159 + 20 = 179. The flash takes 179 / 256 off blue and
        // green, leaving 53, while red and alpha stay. The second reflected row, y = 10, copies
        // row 7 at 43 / 256, which makes 8.
        const int first = Source(2, 7, kWidth - 1 - x, source_y, byte) * 204 / 256;
        const int mixed = first + Round(Source(1, 0, kWidth - 1 - x, source_y, byte) * 51 / 255.0);
        const int tinted = byte < 2 ? mixed * (256 - 179) / 256 : mixed;
        const int expected = y < kHeight ? tinted : tinted * std::array{64, 43, 21}[y - kHeight] / 256;
        ASSERT_EQ(target.GetPixel32(x, y).Byte(byte), expected) << x << " " << y << " " << byte;
    }
}

TEST_F(CharacterPainter, StaysInsideAndCoversABufferOfAnySizeForAnyRow) {
    constexpr TPixel kFence{0x12345678};
    for (const TSize size : {TSize{1, 1}, {5, 30}, {20, 4}, {20, 30}}) {
        for (const int row : {2, 3, MaxInt}) {
            TDIB fenced(40, 40);
            fenced.FillRect(fenced.GetBoundsRect(), kFence);
            TDIB target = TDIB::CreateFromBuffer(fenced.Pixels32(2, 2), size.Width, size.Height, fenced.Stride(), 32);
            PaintCharacter(target, sheet, {.Row = row, .NextRow = row, .Mix = {7, 0, 0}, .Flash = 1, .Reflect = 256});
            // The target lies inside the fenced bitmap and shares its stride. An exact count shows
            // both that no pixel outside was touched and that none inside was missed.
            EXPECT_EQ(std::count(fenced.Pixels32(0, 0), fenced.Pixels32(0, 40), kFence),
                      40 * 40 - size.Width * size.Height);
            // Rows past the end are drawn as the last one, 2. With a mix of 0 frame 0 shows alone,
            // and the flash leaves red as it is.
            EXPECT_EQ(target.GetPixel32(0, 0).R(), Source(2, 0, 0, 0, 2));
        }
    }
}

}  // namespace
}  // namespace zazodi::test
