/*
 * Gives each test a window, the loaded library and a host with one instance, built in this order
 * and taken down in reverse, so that the instance goes before its code and its parent window.
 * Beside that it writes sheets to disk, finds the windows the library made and lets its timers
 * run. Waiting pumps messages on the test's own thread, so nothing ticks between the calls.
 */
#pragma once

// These tests load the built library as a host does. The program starts none of the plug-in's services itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/color.h"
#include "framework/forms/application.h"
#include "framework/system/text.h"
#include "tests/support/framework/foreign_window.h"
#include "tests/support/framework/message_boxes.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/temp_file.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_files.h"

namespace zazodi::test {

inline constexpr TSize kFrameSize{32, 48};

// Tells rows, frames and places apart by colour: row 1, frame 2 at (3, 4) is 90, 76, 20. Within a
// frame of 32 x 48 blue reaches 218 at most, so it can't overflow.
constexpr TColor SheetColor(int row, int frame, int x, int y) {
    return TColor::FromRGB(40 + 50 * row, 20 + 28 * frame, 4 * x + 2 * y);
}

// A sheet of three moves, under a name that no code page holds.
class TSheetFiles {
public:
    // With cut_at the image is truncated to that many bytes, which makes a damaged file.
    explicit TSheetFiles(const std::string& extension = "png", std::size_t cut_at = std::string::npos)
        : image_(L"танец 踊." + FromUtf8(extension), FixtureBytes(extension).substr(0, cut_at)) {}

    std::string Path() const { return ToUtf8(image_.Path()); }

private:
    static std::string FixtureBytes(const std::string& extension) {
        const auto bytes = ReadBytes(FixturePath("end_to_end/fixtures/sheet." + extension));
        return {bytes.begin(), bytes.end()};
    }

    // The names lie beside the image under the same base name. They are declared first, so they
    // are on disk before the image appears.
    TTempFile names_{L"танец 踊.txt", "Idle\r\nWälzer\r\nTwist\r\nDrag\r\n"};
    TTempFile image_;
};

// The top-level and message-only windows whose class a module registered.
inline std::vector<HWND> WindowsOf(HMODULE module) {
    std::vector<HWND> windows = TopLevelWindows();
    // Message-only windows are not among the top-level ones. Each search continues after the
    // window found last and ends with null.
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
        windows.push_back(window);
    std::erase_if(windows, [module](HWND window) {
        return GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId() ||
               reinterpret_cast<HMODULE>(GetClassLongPtrW(window, GCLP_HMODULE)) != module;
    });
    return windows;
}

inline TRect WindowBounds(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return ToRect(bounds);
}

class LibraryFixture : public testing::Test {
protected:
    // ASSERT_TRUE returns from its function, which a constructor doesn't allow, hence SetUp.
    void SetUp() override { ASSERT_TRUE(host.Create(*library)); }

    // Of the only instance.
    static HWND Character() { return FindWindowW(nullptr, L"OSDForm"); }

    static void AwaitTicks(TRecordingHost& of, int count = 2) {
        // The target is fixed once, when the lambda is made. Computed inside, it would move on
        // with each tick and never be reached.
        ASSERT_TRUE(PumpUntil([&, end = of.Ticks + count] { return of.Ticks >= end; }));
        PumpMessages();
    }

    TForeignWindow main_window{Bounds(10, 10, 600, 250)};
    std::unique_ptr<host::TPlugLibrary> library = std::make_unique<host::TPlugLibrary>();
    TRecordingHost host{main_window.Handle()};
};

}  // namespace zazodi::test
