/*
 * Borrows bitmaps from the scratch pool and checks which object comes back, how large it is and
 * what it still holds. A bitmap goes back when its ScratchDIB handle ends, so the tests tell reuse
 * by comparing pointers. A last test covers the registration of the bitmap file format.
 */
#include "graphics/scratch_pool.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "framework/drawing/picture.h"
#include "graphics/bitmap_unit.h"
#include "graphics/dibmp.h"
#include "tests/support/test_files.h"

namespace zazodi {
namespace {

constexpr TPixel kMark{0xFF123456};

class ScratchPool : public testing::Test {
protected:
    // The pool outlives a test, so it is emptied first; otherwise a bitmap left by an earlier test
    // could be handed out.
    ScratchPool() { FreeScratchDIBs(); }

    // Leaves one free bitmap, with a mark on it, in the pool.
    static TDIB* BorrowAndMark(int width, int height, bool allow_heap) {
        const ScratchDIB bitmap = BorrowScratchDIB(width, height, allow_heap);
        bitmap->FillRect(bitmap->GetClipRect(), kMark);
        // The handle ends here and the bitmap becomes free; the pointer serves to recognise it
        // later.
        return bitmap.get();
    }
};

TEST_F(ScratchPool, ASectionIsKeptAndClippedToWhatIsAsked) {
    TDIB* const first = BorrowAndMark(50, 20, false);
    // An engine exists before the next loan, so the narrower clip has to reach it too.
    first->GetVectorEngine();

    ScratchDIB again = BorrowScratchDIB(40, 10, true);
    ASSERT_EQ(again.get(), first);
    EXPECT_EQ(again->GetBoundsRect(), (TRect{0, 0, 50, 20}));
    EXPECT_EQ(again->GetClipRect(), (TRect{0, 0, 40, 10}));
    again->GetVectorEngine().Rectangle(-9, -9, 99, 99);
    EXPECT_NE(again->GetPixel32(39, 9), kMark);
    EXPECT_EQ(again->GetPixel32(40, 9), kMark);

    EXPECT_NE(BorrowScratchDIB(60, 10, false).get(), first);

    again.reset();
    // The 60 by 10 bitmap has been given back as well, but the one returned last is taken. Height
    // 0 is raised to 1.
    again = BorrowScratchDIB(60, 0, false);
    ASSERT_EQ(again.get(), first);
    EXPECT_EQ(again->GetBoundsRect(), (TRect{0, 0, 60, 1}));
    EXPECT_NE(again->GetMemDC(), nullptr);
}

TEST_F(ScratchPool, HeapPixelsAreDroppedAndNeverStandInForASection) {
    TDIB* const heap = BorrowAndMark(50, 20, true);
    EXPECT_TRUE(heap->GetEmpty());

    const ScratchDIB section = BorrowScratchDIB(10, 10, false);
    EXPECT_NE(section.get(), heap);
    EXPECT_NE(section->GetMemDC(), nullptr);

    const ScratchDIB again = BorrowScratchDIB(30, 5, true);
    ASSERT_EQ(again.get(), heap);
    EXPECT_EQ(again->GetBoundsRect(), (TRect{0, 0, 30, 5}));
    EXPECT_EQ(again->BitCount(), 32);
    EXPECT_EQ(again->GetMemDC(), nullptr);
}

TEST_F(ScratchPool, EmptyingSparesWhatIsBorrowed) {
    ScratchDIB borrowed = BorrowScratchDIB(8, 8, false);
    BorrowAndMark(50, 20, false);
    FreeScratchDIBs();
    EXPECT_EQ(BorrowScratchDIB(2, 2, false)->Width(), 2);
    borrowed.reset();
    // The bitmap of width 2 is free as well, but the one of width 8 came back last.
    EXPECT_EQ(BorrowScratchDIB(2, 2, false)->Width(), 8);
}

TEST_F(ScratchPool, AFailedGrowthLeavesTheBitmapFree) {
    TDIB* const bitmap = BorrowAndMark(8, 8, false);
    EXPECT_ANY_THROW(AcquireScratchDIB(100000, 100000, false));
    EXPECT_EQ(BorrowScratchDIB(8, 8, false).get(), bitmap);
}

TEST(BitmapUnit, RegistersItsFileFormatUntilTheOutermostStop) {
    const std::wstring file = test::PicturePath("registered.dib").wstring();
    TDIB(3, 2).SaveToFile(file);
    TPicture picture;

    StartBitmapUnit();
    StopBitmapUnit();
    picture.LoadFromFile(file);
    EXPECT_NE(dynamic_cast<TDIBmp*>(picture.Graphic()), nullptr);

    // This stop undoes the start made before the test; the start below renews it for later tests.
    StopBitmapUnit();
    EXPECT_THROW(picture.LoadFromFile(file), EInvalidGraphic);
    StartBitmapUnit();
}

}  // namespace
}  // namespace zazodi
