// What the library puts on the screen, on the real clock.
#include <cmath>

#include "tests/end_to_end/library_fixture.h"
#include "tests/support/framework/window_pixels.h"

namespace zazodi::test {
namespace {

using TExpectedChannel = std::function<double(int x, int y, int channel)>;

// The tests give a host its state and compare the character's window with pixels worked out from
// the sheet file.
class Picture : public LibraryFixture {
protected:
    // Twist, unblended and without a reflection, standing at (700, 400).
    void Dance(const TSheetFiles& sheet) {
        host.LoadState(StateBytes(2, {3, 0, 1, 0, 0, 700, 400}, 0, {0, 1, 1, 1}, sheet.Path()));
        host.SetPlaying(true);
    }

    // Waits for the transition and the next frame.
    static bool Shows(TSize size, double tolerance, const TExpectedChannel& expected) {
        // Each poll takes a fresh snapshot. The size is compared first, so that a window of
        // another size is never indexed.
        return PumpUntil([&] {
            const TWindowPixels pixels(WindowBounds(Character()));
            bool same = pixels.Size() == size;
            for (int i = 0; same && i < size.Width * size.Height * 3; ++i) {
                // There are three channels to a pixel: at a width of 32, i = 100 is channel 1 of
                // pixel 33, at (1, 1).
                const int x = i / 3 % size.Width, y = i / 3 / size.Width;
                same = std::abs(pixels.At(x, y).Byte(i % 3) - expected(x, y, i % 3)) <= tolerance;
            }
            return same;
        });
    }

    static TExpectedChannel Frame(int row, int frame) {
        // The scaling turns a full 255 into 254. Row and frame are captured by value because the
        // closure outlives this call.
        return [=](int x, int y, int channel) { return SheetColor(row, frame, x, y).Byte(channel) * 255 / 256; };
    }
};

TEST_F(Picture, SheetsLoadInEachFormatFromAnyPath) {
    int frame = 0;
    for (const auto& [extension, tolerance] : {std::pair{"png", 0}, {"bmp", 0}, {"jpg", 6}}) {
        const TSheetFiles sheet(extension);
        Dance(sheet);
        // One unit of position holds four frames, so 0.25, 0.5 and 0.75 show frames 1, 2 and 3. A
        // new frame each time keeps the last format's picture from passing for this one's.
        host.Position = ++frame / 4.0;
        EXPECT_TRUE(Shows(kFrameSize, tolerance, Frame(2, frame))) << extension;
        EXPECT_EQ(WindowBounds(Character()), (TRect{684, 352, 716, 400}));
        EXPECT_EQ(host.SheetPath(), sheet.Path());
    }
}

TEST_F(Picture, BlendsMirrorsAndReflects) {
    const TSheetFiles sheet;
    host.LoadState(StateBytes(2, {2, 1, 1, 128, 0, 700, 400}, 128, {0, 1, 0, 1}, sheet.Path()));
    host.SetPlaying(true);
    // Frame 5 and seven eighths: three quarters of the way through the fade, which leaves an alpha of 64.
    host.Position = 5.875 / 4;
    constexpr int kDepth = kFrameSize.Height / 3;
    EXPECT_TRUE(Shows({kFrameSize.Width, kFrameSize.Height + kDepth}, 1.5, [](int x, int y, int channel) {
        const int below = y - kFrameSize.Height;
        // Mirrored, column 0 shows the sheet's column 31. The reflection begins with the frame's
        // bottom row, 47, and reads upwards.
        const auto of_frame = [&](int frame) {
            return SheetColor(1, frame, kFrameSize.Width - 1 - x, below < 0 ? y : kFrameSize.Height - 1 - below)
                .Byte(channel);
        };
        const double mixed = of_frame(5) * 64 / 256.0 + of_frame(6) * 191 / 255.0;
        // The reflection fades on its way down: its row 0 has 1/2 of the strength, row 8 has 1/4
        // and row 15 has 1/32.
        return below < 0 ? mixed : mixed * (1 - static_cast<double>(below) / kDepth) * 128 / 256;
    }));
}

TEST_F(Picture, ADamagedSheetIsReportedOnceAndTheOldOneDancesOn) {
    const TSheetFiles good("bmp");
    Dance(good);
    // Drops what was logged so far, so that the empty log expected below speaks for the failed
    // loads alone.
    host.TakeLog();
    for (const auto& [extension, length] : {std::pair{"png", 200}, {"jpg", 900}, {"png", 0}}) {
        TMessageBoxCatcher catcher;
        host.LoadSheet(TSheetFiles(extension, length).Path());
        ASSERT_EQ(catcher.Boxes.size(), 1u);
        EXPECT_EQ(catcher.Boxes[0].Icon, UINT{MB_ICONERROR});
    }
    EXPECT_EQ(host.TakeLog(), TRecordingHost::TLog{});
    EXPECT_EQ(host.SheetPath(), good.Path());
    EXPECT_TRUE(Shows(kFrameSize, 0, Frame(2, 0)));
}

TEST_F(Picture, TwoInstancesGoTheirOwnWays) {
    const TSheetFiles sheet;
    TRecordingHost second(main_window.Handle());
    ASSERT_TRUE(second.Create(*library));
    second.LoadState(StateBytes(2, {1, 0, 1, 0, 0, 300, 600}, 0, {0, 1, 1, 1}, sheet.Path()));
    Dance(sheet);
    AwaitTicks(host);
    AwaitTicks(second);
    EXPECT_EQ(second.Param(0), 1);

    // The second instance has to go on dancing after the first is gone.
    host.Destroy();
    second.Position = 1;
    EXPECT_TRUE(Shows(kFrameSize, 0, Frame(0, 4)));
    EXPECT_EQ(WindowBounds(Character()).BottomRight(), (TPoint{316, 600}));
}

}  // namespace
}  // namespace zazodi::test
