/*
 * Builds the set-up that plug-in tests derive from, in layers. A temporary sprite sheet replaces
 * the default artwork, a host creates the plug-in over a foreign main window, and the constructor
 * lets it settle before a test begins. A test then sets parameters on the host, moves the song
 * with TickAt and reads the outcome from Window() or Editor(). Members use the ones declared above
 * them, so their order matters.
 */
#pragma once

// The plug-in linked into the test program, on a hand-stepped clock.

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "controls/button/check_box.h"
#include "controls/metrics/ui_settings.h"
#include "controls/slider/vector_slider.h"
#include "forms/combo/quick_combo.h"
#include "framework/system/text.h"
#include "plugin/character/osd_form.h"
#include "plugin/character/sprite_sheet.h"
#include "plugin/character/test_plug.h"
#include "plugin/editor/synth_form.h"
#include "plugin/editor/synth_res.h"
#include "tests/support/framework/foreign_window.h"
#include "tests/support/framework/message_boxes.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/temp_file.h"
#include "tests/support/framework/user_input.h"
#include "tests/support/recording_host.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {

using TLog = TRecordingHost::TLog;

// Four rows but three moves: the last row is left out of the count.
inline constexpr char kThreeMoves[] = "Idle\nWaltz\nTwist\nDrag\n";

// The red of a frame is 50 times its row, and its green 30 times its column.
class TSheetFiles {
public:
    explicit TSheetFiles(std::string_view names = kThreeMoves, TSize size = {8 * 40, 4 * 60}, int dpi = 96)
        : names_(name_ + L".txt", names), image_(name_ + L".PnG") {
        TDIB image(size.Width, size.Height);
        const int rows = std::max<int>(1, std::ranges::count(names, '\n'));
        for (int y = 0; y < size.Height; ++y) {
            // Multiplying before dividing copes with sizes that do not divide evenly: at (170,
            // 130) of 320 by 240, 170 * 8 / 320 is column 4 and 130 * 4 / 240 is row 2.
            for (int x = 0; x < size.Width; ++x)
                *image.Pixels32(x, y) =
                    TPixel::FromRGB(y * rows / size.Height * 50 % 256, x * 8 / size.Width * 30, 200, 255);
        }
        image.DPI = dpi;
        image.SavePNGFile(image_.Path());
    }

    const std::wstring& FileName() const { return image_.Path(); }
    std::string Path() const { return ToUtf8(FileName()); }

private:
    static inline int count_ = 0;

    // Declared before the two files, whose names are built from it.
    std::wstring name_ = L"sheet" + std::to_wstring(++count_);
    TTempFile names_;
    TTempFile image_;
};

class TLocalHost : public TRecordingHost {
public:
    explicit TLocalHost(HWND main_window) : TRecordingHost(main_window) { Create(); }

    bool Create() {
        return TRecordingHost::Create([](THostCallbacks* host, std::intptr_t tag) -> TVidavPlug* {
            return TTestPlug::CreateInstance(tag, *host);
        });
    }
    // The cast holds because the factory in Create makes a TTestPlug.
    TTestPlug& Character() const { return *static_cast<TTestPlug*>(Plug()); }
};

// A small sheet stands in for the default artwork, which takes a while to load.
class SheetFixture : public testing::Test {
protected:
    static std::wstring& ArtworkPath() {
        CreateSynthResModule();
        return DefaultArtworkPath;
    }

    TSheetFiles default_sheet;
    // Declared after the files it points to, so that it is destroyed before them.
    ScopedValue<std::wstring> artwork{ArtworkPath(), default_sheet.FileName()};
};

class PlugFixture : public SheetFixture {
protected:
    PlugFixture() {
        SetCursorPos(0, 0);
        host.SetParam(kParamX, 800);
        clock.Tick(15);
        host.TakeLog();
    }

    TTestPlug& Plug() const { return host.Character(); }
    TSynthOSDForm& Window() const { return Plug().Window(); }
    TSynthEditorForm& Editor() const { return Plug().Editor(); }

    // The position has to be set before the tick; painting here spares the test a message loop.
    void TickAt(double position) {
        host.Position = position;
        clock.Tick();
        Window().PaintIfDirty();
    }

    // These come before the host, whose constructor creates the plug-in, and outlive it.
    ScopedValue<int> fancy{FancyAnimations, 2};
    TManualClock clock;
    TForeignWindow main_window{Bounds(10, 10, 600, 250)};
    TLocalHost host{main_window.Handle()};
};

}  // namespace zazodi::test
