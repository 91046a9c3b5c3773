/*
 * Checks how settings stored in the registry or applied from code reach the global metrics and
 * flags, and which followers hear of it. The tests run on a scratch key put in place of
 * HKEY_CURRENT_USER, fill it through Store or call the setters directly, then compare the globals
 * and the log of calls. Those globals outlive a test, so the fixture's destructor sets them back
 * to fixed values for the next one.
 */
#include "controls/metrics/ui_settings.h"

#include <gtest/gtest.h>

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "controls/metrics/disp_metrics.h"
#include "framework/forms/screen.h"
#include "graphics/bitmap_unit.h"
#include "runtime/os_functions.h"

namespace zazodi {
namespace {

// Lives outside the fixture because the follower lambdas capture nothing and so can't reach a
// member.
std::string calls;

// Runs each test on a user hive of its own, and logs what the followers are told.
class UISettings : public testing::Test {
protected:
    UISettings() {
        HKEY hive = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, kScratchKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &hive,
                        nullptr);
        RegOverridePredefKey(HKEY_CURRENT_USER, hive);
        // The override keeps its own reference to the key, so this handle can go at once.
        RegCloseKey(hive);
        calls.clear();
    }

    ~UISettings() override {
        // The real hive has to come back first: until then the path in kScratchKey would be looked
        // up inside the scratch key itself, and the tree would stay behind.
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, kScratchKey);
        // followers_ is destroyed after this body, so what these setters report still lands in the
        // log, which the next constructor clears.
        SetFancyAnimations(2);
        SetSmoothingFactor(128);
        SetMenuTransparency(true);
        HighVisibilityOn = false;
        Restart();
    }

    static void Store(const wchar_t* name, int value) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Dadeder\\Shared\\General", 0, nullptr,
                                  REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
        RegCloseKey(key);
    }

    static void Restart() {
        StopDispMetrics();
        InitDispMetrics();
    }

    static std::tuple<int, int, int, int> Densities() {
        return {MainMetrics.PPI, PopupMetrics.PPI, ToolbarMetrics.PPI, RoundedMetrics.PPI};
    }

private:
    static constexpr const wchar_t* kScratchKey = L"Software\\ZazodiSettingsTest";

    ScopedValue<TSettingsFollowers> followers_{
        SettingsFollowers,
        TSettingsFollowers{[] { calls += "cursors "; }, [] { calls += "level "; }, [] { calls += "look "; },
                           [](int margin) { calls += "margin" + std::to_string(margin) + " "; }}};
};

TEST_F(UISettings, EveryValueReachesItsPlace) {
    for (const auto& [name, value] : {std::pair{L"Input device type", 2},
                                      {L"Fancy animations", 3},
                                      {L"Smoothing factor", 0},
                                      {L"Menu transparency", 0},
                                      {L"Main PPI", 120},
                                      {L"Popups PPI", 144},
                                      {L"Toolbars PPI", 168},
                                      {L"Rounded PPI", 250},
                                      {L"Cursors PPI", 111},
                                      {L"True PPI", 200},
                                      {L"PPI flags", 0},
                                      {L"High Visibility", 5}})
        Store(name, value);
    LoadSharedUISettings();
    ReadHighVisibility();

    // 250 is about 2.6 times 96 and ends up as 3 * 96 = 288; the other three are taken as stored.
    EXPECT_EQ(Densities(), std::tuple(120, 144, 168, 288));
    EXPECT_EQ(RoundedMetrics.LineScale, 1.5f);
    EXPECT_EQ(QueryTruePPI(), 200);
    EXPECT_EQ(std::tie(InputDeviceMode, FancyAnimations, CursorsPPI), std::tuple(idTouch, 3, 111));
    EXPECT_EQ(AnimSmoothingCoef, 1);
    EXPECT_TRUE(!MenuTransparency && HighVisibilityOn);
    EXPECT_EQ(calls, "look level margin2 level look ");
}

TEST_F(UISettings, AutomaticDensitiesFollowTheMainOneAndTheDesktopLimitsThem) {
    const ScopedValue unknown_monitor(MonitorTruePPI, 0);
    // 0 and 95 both fall back to the main 144, while 96 is accepted further down. The rounded
    // density goes from 1.5 times 96 up to 2 * 96 = 192.
    ApplyDispMetrics(144, 0, 95, 0, 0);
    EXPECT_EQ(Densities(), std::tuple(144, 144, 144, 192));
    EXPECT_EQ(PopupMetrics.TruePPI, 144);

    // A desktop 1080 pixels high gives 1080 * 96 / 512 = 202. TruePPI is compared with this limit
    // itself, PPI with what SetUniformPPI makes of it.
    const int limit = Screen->DesktopHeight() * 96 / 512;
    TDispMetrics highest;
    highest.SetUniformPPI(limit);
    ApplyDispMetrics(MaxInt, MaxInt, 96, MaxInt, 0);
    EXPECT_EQ(Densities(), std::tuple(highest.PPI, highest.PPI, 96, 384));
    EXPECT_EQ(MainMetrics.TruePPI, limit);
}

TEST_F(UISettings, TheMonitorsRawDensityIsAveragedAndBounded) {
    static UINT raw;
    const ScopedValue monitor(os::GetDpiForMonitor, [](HMONITOR, int type, UINT* x, UINT* y) -> HRESULT {
        *x = raw - 2;
        *y = raw + 3;
        return raw != 0 && type == 2 ? S_OK : E_FAIL;
    });
    for (const auto& [reported, expected] : {std::pair{92, 96}, {163, 163}, {500, 400}, {0, 0}}) {
        raw = reported;
        Restart();
        EXPECT_EQ(MonitorTruePPI, expected);
        EXPECT_EQ(MainMetrics.TruePPI, expected != 0 ? expected : MainMetrics.PPI);
    }
    EXPECT_TRUE(calls.ends_with("cursors "));
}

TEST_F(UISettings, FollowersHearOfRealChangesOnly) {
    InitDispMetrics();
    SetFancyAnimations(2);
    EXPECT_EQ(calls, "");
    SetFancyAnimations(0);
    SetInputDeviceMode(idPen);
    SetInputDeviceMode(idPen);
    EXPECT_EQ(calls, "level margin0 cursors look look ");
}

}  // namespace
}  // namespace zazodi
