/*
 * Checks the wrappers around system functions first with these bound, then unbound, and last
 * against a scripted desktop that records the blur it is asked for.
 */
#include "runtime/os_functions.h"

#include <gtest/gtest.h>

#include "tests/support/runtime/scripted_composition.h"

namespace zazodi {
namespace {

TEST(OSFunctions, EveryWrapperFallsBackWhenItsFunctionIsMissing) {
    EXPECT_TRUE(IsDwmAvailable());
    EXPECT_NE(os::UpdateLayeredWindowIndirect, nullptr);
    EXPECT_NE(os::GetDpiForMonitor, nullptr);

    UnbindOSFunctions();
    // The binding is shared by the whole process, so it has to be restored for the tests that
    // follow.
    const ScopeExit rebind(BindOSFunctions);
    EXPECT_FALSE(IsDwmAvailable());
    EXPECT_FALSE(IsCompositionEnabled());
    EXPECT_FALSE(EnableBlurBehind(nullptr, true));
    DWM_TIMING_INFO timing{};
    EXPECT_EQ(GetCompositionTimingInfo(nullptr, timing), E_NOTIMPL);

    TPoint point{30, 40};
    LogicalToPhysical(nullptr, point);
    EXPECT_EQ(point, (TPoint{30, 40}));
    EXPECT_TRUE(SetPhysicalCursor({55, 66}));
    EXPECT_TRUE(GetPhysicalCursor(point));
    EXPECT_EQ(point, (TPoint{55, 66}));
}

TEST(OSFunctions, BlurNamesARegionOnlyWhenThereIsOne) {
    test::TScriptedComposition desktop;
    desktop.Enabled = false;
    EXPECT_FALSE(EnableBlurBehind(nullptr, true));
    // Without composition the request is refused before it reaches the desktop.
    EXPECT_FALSE(desktop.LastBlur);

    desktop.Enabled = true;
    for (const UINT_PTR region : {0, 1, 0x40}) {
        EXPECT_TRUE(EnableBlurBehind(nullptr, true, false, reinterpret_cast<HRGN>(region)));
        const DWM_BLURBEHIND blur = desktop.LastBlur.value();
        // Flags 1 and 4 stand for the enable and maximized fields, and 2 for the region. Handles 0
        // and 1 both count as no region and give 5 with a null handle, while 0x40 gives 7.
        EXPECT_EQ(DWORD{blur.dwFlags}, region > 1 ? 7u : 5u);
        EXPECT_EQ(reinterpret_cast<UINT_PTR>(blur.hRgnBlur), region > 1 ? region : 0);
        EXPECT_TRUE(blur.fEnable && !blur.fTransitionOnMaximized);
    }
}

}  // namespace
}  // namespace zazodi
