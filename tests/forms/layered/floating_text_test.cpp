/*
 * Checks a layered window that lets the mouse through, and the short texts that appear in such
 * windows, drift, fade and free themselves. A recorder keeps what the windows present, so alpha,
 * place and pixels can be compared, and a manual clock moves time on tick by tick. Weak references
 * watch the objects, because a window with a handle is freed only when messages are pumped. The
 * fixture frees its animated forms before its clock and recorder go.
 */
#include "forms/layered/floating_text.h"

#include <gtest/gtest.h>

#include "controls/metrics/ui_settings.h"
#include "forms/layered/generic_anim.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/windows/windows_tools.h"
#include "tests/support/forms/layered_recorder.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {
namespace {

constexpr TPixel kWhite{0xFFFFFFFF};

TEST(LightweightWindow, ShowsItsBitmapAndTakesNoInput) {
    const TLayeredRecorder recorder;
    const auto window = CreateUnique<TLightweightLayeredControl>();
    // The rectangle ends 10 pixels left of where it starts and has no height; the window still
    // shows at its top left corner as 1 by 1.
    window->SetBounds({50, 60, 40, 60}, true);
    window->Bitmap()->PutPixel(0, 0, kWhite);
    window->AlphaMultiplier = 128;
    EXPECT_TRUE(recorder.Frames.empty());

    ASSERT_TRUE(window->CreateHandle());
    const HWND handle = window->Handle();
    EXPECT_EQ(recorder.Last().Bounds, Bounds(50, 60, 1, 1));
    // The multiplier 128 halves the alpha: 255 * 128 / 256 is 127.5, cut to 127.
    EXPECT_EQ(recorder.Last().Alpha, 127);
    EXPECT_EQ(recorder.Last().At(0, 0), kWhite);
    EXPECT_EQ(recorder.Last().Dirty, std::nullopt);
    // These are WS_EX_NOACTIVATE, WS_EX_LAYERED, WS_EX_TOOLWINDOW, WS_EX_TRANSPARENT,
    // WS_EX_TOPMOST and WS_EX_NOPARENTNOTIFY.
    EXPECT_EQ(GetWindowLongW(handle, GWL_EXSTYLE), 0x080800AC);
    EXPECT_EQ(SendMessageW(handle, WM_NCHITTEST, 0, PointToLParam({50, 60})), HTTRANSPARENT);
    EXPECT_EQ(SendMessageW(handle, WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);

    window->SetVisible(false);
    const auto presented = recorder.Frames.size();
    window->Repaint();
    EXPECT_FALSE(IsWindowVisible(handle));
    EXPECT_EQ(recorder.Frames.size(), presented);
}

TEST(LightweightWindow, ReturnsToTheTopWhenMoved) {
    const auto lower = CreateUnique<TLightweightLayeredControl>();
    const auto upper = CreateUnique<TLightweightLayeredControl>();
    ASSERT_TRUE(lower->CreateHandle() && upper->CreateHandle());
    // SWP_NOZORDER leaves the order alone, so the window moved can only get ahead of the newer one
    // by raising itself in answer to the move.
    SetWindowPos(lower->Handle(), nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const std::vector<HWND> order = TopLevelWindows();
    EXPECT_LT(std::ranges::find(order, lower->Handle()), std::ranges::find(order, upper->Handle()));
}

TEST(LightweightWindow, IsReleasedThroughItsQueueOrAtOnce) {
    TWeakRef window = Create<TLightweightLayeredControl>(nullptr);
    window->Release();
    EXPECT_FALSE(window);

    window = Create<TLightweightLayeredControl>(nullptr);
    ASSERT_TRUE(window->CreateHandle());
    const HWND handle = window->Handle();
    window->Release();
    // A second release while the first still waits in the queue must neither free the object early
    // nor free it twice.
    window->Release();
    EXPECT_TRUE(window);
    PumpMessages();
    EXPECT_FALSE(window || IsWindow(handle));
}

TEST(LightweightWindow, IsStillReleasedWhenItsOwnerTakesTheWindowAway) {
    const TWeakRef window = Create<TLightweightLayeredControl>(nullptr);
    {
        const TMessageWindow host(
            L"Host", [](TMessage&) { return false; }, TMessageWindow::Kind::TopLevel);
        const ScopedValue lent(Application->Handle, host.Handle());
        window->Options = lwOwnedByApplication;
        ASSERT_TRUE(window->CreateHandle());
        // The release is still waiting when the host goes and Windows destroys the owned window
        // with it, so the object has to go without another pump.
        window->Release();
    }
    EXPECT_FALSE(window);
}

class FloatingText : public testing::Test {
protected:
    ~FloatingText() override { FreeAnimForms(); }

    static TGenericAnimForm* Say(TPoint point, const std::wstring& text = L"Hi !", const TQuickFont* font = nullptr) {
        return ShowFloatingText(point, text, font, 1.2F, -0.5F, kWhite);
    }

    TManualClock clock;
    TLayeredRecorder recorder;
    ScopedValue<int> fancy{FancyAnimations, 2};
};

TEST_F(FloatingText, StaysDriftsFadesAndFreesItself) {
    const TWeakRef text = Say({300, 200});
    ASSERT_TRUE(text);
    const TPresentedFrame first = recorder.Last();
    EXPECT_EQ(first.Bounds.TopLeft(), (TPoint{295, 201 - first.Bounds.Height() / 2}));
    EXPECT_TRUE(std::ranges::any_of(first.Pixels, [](TPixel p) { return p.R() > 200; }));
    EXPECT_GT(std::ranges::count(first.Pixels, TPixel(0xFF000000)), 10);

    // The text stands still for 400 ms and then moves by the given 1.2 and -0.5 pixels per 24 ms:
    // at 880 ms that is 480 / 24 = 20 steps, or 24 to the right and 10 up.
    const struct {
        int ms;
        int alpha;
        TPoint drift;
    } frames[] = {{400, 255, {0, 0}}, {449, 255, {2, -1}}, {880, 126, {24, -10}}, {1153, 1, {38, -16}}};
    // Showing the text took a first step of 16 ms. The first pass thus ticks after 400 - 16 = 384
    // ms and again 1 ms later, which shows the state at 400; the next pass starts from 401 and
    // waits 48 ms to reach 449.
    int now = 16;
    for (const auto& frame : frames) {
        // A tick shows the time that had passed at the one before.
        clock.TickAfter(frame.ms - std::exchange(now, frame.ms + 1));
        clock.TickAfter(1);
        EXPECT_EQ(recorder.Last().Alpha, frame.alpha) << frame.ms;
        EXPECT_EQ(recorder.Last().Bounds, first.Bounds.Moved(frame.drift)) << frame.ms;
    }
    EXPECT_EQ(recorder.Last().Pixels, first.Pixels);
    EXPECT_FALSE(text->Releasing());
    // The loop left the time at 1154 ms; this tick shows it, fully faded, and the form asks for
    // the release that the pump carries out.
    clock.Tick();
    EXPECT_EQ(recorder.Last().Alpha, 0);
    PumpMessages();
    EXPECT_FALSE(text);
    EXPECT_TRUE(clock.Idle() && AnimForms.Empty());
}

TEST_F(FloatingText, EndsAfterAPauseOfHours) {
    const TGenericAnimForm* const text = Say({300, 200});
    clock.TickAfter(10'000'000);
    clock.Tick();
    EXPECT_TRUE(text->Releasing());
}

TEST_F(FloatingText, MakesRoomOnlyAtItsOwnPoint) {
    const TGenericAnimForm* const older = Say({300, 200});
    const TGenericAnimForm* const elsewhere = Say({301, 200});
    const TGenericAnimForm* const newer = Say({300, 200});
    // The newcomer at the same point pushed the older text from 16 ms to 400, the end of its rest,
    // so it starts to drift away. One pixel aside counts as another point.
    EXPECT_EQ(older->Elapsed, 400);
    EXPECT_EQ(elsewhere->Elapsed, 16);
    EXPECT_EQ(newer->Elapsed, 16);
}

TEST_F(FloatingText, EndsAtTheDesktopsEdgeInTheFontGiven) {
    const int right = Screen->DesktopRect().Right;
    TQuickFont large;
    large.SetName(UIFontName);
    large.SetHeight(42);
    const TRect small_bounds = Say({right - 3, 200})->Bounds();
    const TRect large_bounds = Say({right - 3, 200}, L"Hi !", &large)->Bounds();
    EXPECT_EQ(small_bounds.Right, right);
    EXPECT_EQ(large_bounds.Right, right);
    EXPECT_GT(large_bounds.Height(), small_bounds.Height() + 20);
}

TEST_F(FloatingText, LeavesNothingBehindWhenItCannotBeShown) {
    // A form that a refusal below left behind would show in this count.
    const auto components = Application->Components().size();
    EXPECT_FALSE(Say({}, L""));
    {
        const ScopedValue plain(FancyAnimations, 1);
        EXPECT_FALSE(Say({}));
    }
    {
        const ScopedValue no_layering(UpdateLayeredWindowFunc, nullptr);
        EXPECT_FALSE(Say({}));
    }
    {
        const ScopedValue refusing(clock.RefuseCallbacks, true);
        EXPECT_FALSE(Say({}));
    }
    // Without its class, the window cannot be created.
    EXPECT_FALSE(CreateAnimForm({}, nullptr, [](TGenericAnimForm&) {
        UnregisterLightweightClass();
        return false;
    }));
    EXPECT_EQ(Application->Components().size(), components);
    EXPECT_TRUE(clock.Idle() && AnimForms.Empty());
}

TEST_F(FloatingText, GoesWithItsClassWhenTheLibraryStops) {
    const HWND window = Say({300, 200})->Handle();
    Say({400, 200})->Finish();
    // The windows go first, since Windows does not unregister a class that still has some. One
    // text is still running and the other already finished.
    FreeAnimForms();
    UnregisterLightweightClass();
    WNDCLASSW info;
    EXPECT_FALSE(IsWindow(window) || GetClassInfoW(ModuleInstance(), L"TLightweightLayeredControl", &info));
    EXPECT_TRUE(clock.Idle());
}

}  // namespace
}  // namespace zazodi::test
