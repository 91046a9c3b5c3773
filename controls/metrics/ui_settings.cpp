#include "controls/metrics/ui_settings.h"

#include <algorithm>
#include <utility>

#include "controls/metrics/disp_metrics.h"
#include "framework/forms/screen.h"
#include "framework/system/registry.h"
#include "graphics/bitmap_unit.h"
#include "graphics/fonts/font_presets.h"
#include "graphics/scratch_pool.h"
#include "runtime/os_functions.h"

namespace zazodi {
namespace {

constexpr int kRawMonitorDpi = 2;  // MDT_RAW_DPI
constexpr UINT kHighestTruePPI = 400;

// The interface is never scaled so far that the desktop is lower than this, in unscaled pixels.
constexpr int kLowestDesktopHeight = 512;

constexpr int kRoomyMenusLevel = 3;
constexpr int kRoomyItemMargin = 2;

bool started = false;

class TQuickRegIniFile : public TRegistry {
public:
    TQuickRegIniFile() : TRegistry(HKEY_CURRENT_USER, L"Software\\Dadeder\\Shared\\General") {}
};

template <typename... Args>
void Notify(void (*follower)(Args...), Args... args) {
    if (follower)
        follower(args...);
}

int ChosenOr(int ppi, int automatic) {
    return ppi >= kBasePPI ? ppi : automatic;
}

int NearestMultipleOfBase(int ppi) {
    return (std::min(ppi, kHighestPPI) + kBasePPI / 2) / kBasePPI * kBasePPI;
}

int AskMonitorTruePPI() {
    const std::vector<TMonitor> monitors = Screen->Monitors();
    UINT x = 0;
    UINT y = 0;
    if (!os::GetDpiForMonitor || monitors.empty() ||
        os::GetDpiForMonitor(monitors.front().Handle, kRawMonitorDpi, &x, &y) != S_OK)
        return 0;
    return static_cast<int>(std::clamp<UINT>((x + y) / 2, kBasePPI, kHighestTruePPI));
}

void ResetMetrics() {
    for (TDispMetrics* metrics : {&MainMetrics, &PopupMetrics, &ToolbarMetrics, &RoundedMetrics})
        metrics->SetUniformPPI(kBasePPI);
}

}  // namespace

void InitDispMetrics() {
    if (std::exchange(started, true))
        return;
    ResetMetrics();
    QueryTruePPI = [] { return MainMetrics.TruePPI; };
    MonitorTruePPI = AskMonitorTruePPI();
    if (!os::IsProcessDPIAware || os::IsProcessDPIAware()) {
        const int ppi = Screen->PixelsPerInch();
        ApplyDispMetrics(ppi, ppi, ppi, ppi, ppi);
    }
    LoadSharedUISettings();
    InitQuickFonts();
    Notify(SettingsFollowers.BuildCursors);
}

void StopDispMetrics() {
    started = false;
    QueryTruePPI = nullptr;
}

void ApplyDispMetrics(int main_ppi, int popups_ppi, int toolbars_ppi, int rounded_ppi, int true_ppi) {
    const int wanted = ChosenOr(main_ppi, std::max(Screen->PixelsPerInch(), kBasePPI));
    const int limit = Screen->DesktopHeight() * kBasePPI / kLowestDesktopHeight;
    const int main = std::min(wanted, limit);
    const int physical = ChosenOr(true_ppi, MonitorTruePPI != 0 ? MonitorTruePPI : main);

    MainMetrics.SetPPI(main, physical);
    PopupMetrics.SetPPI(std::min(ChosenOr(popups_ppi, wanted), limit), physical);
    ToolbarMetrics.SetPPI(std::min(ChosenOr(toolbars_ppi, wanted), limit), physical);
    RoundedMetrics.SetPPI(NearestMultipleOfBase(ChosenOr(rounded_ppi, main)), physical);

    SetInputDeviceMode(InputDeviceMode);
    FreeScratchDIBs();
}

void LoadSharedUISettings() {
    const TQuickRegIniFile settings;
    SetInputDeviceMode(static_cast<TInputDeviceMode>(settings.ReadInteger(L"Input device type", idMouse)),
                       /*keep_cursors=*/true);
    SetFancyAnimations(settings.ReadInteger(L"Fancy animations", FancyAnimations));
    SetSmoothingFactor(settings.ReadInteger(L"Smoothing factor", SmoothingFactor));
    SetMenuTransparency(settings.ReadInteger(L"Menu transparency", MenuTransparency) != 0);
    CursorsPPI = settings.ReadInteger(L"Cursors PPI", 0);
    PPIFlags = TPPIFlags::FromBits(settings.ReadInteger(L"PPI flags", TPPIFlags(pfFullScaleLines).Bits()));
    ApplyDispMetrics(settings.ReadInteger(L"Main PPI", 0), settings.ReadInteger(L"Popups PPI", 0),
                     settings.ReadInteger(L"Toolbars PPI", 0), settings.ReadInteger(L"Rounded PPI", 0),
                     settings.ReadInteger(L"True PPI", 0));
}

void ReadHighVisibility() {
    HighVisibilityOn = TQuickRegIniFile().ReadInteger(L"High Visibility", HighVisibilityOn) != 0;
}

void SetFancyAnimations(int level) {
    if (level == FancyAnimations)
        return;
    FancyAnimations = level;
    Notify(SettingsFollowers.UpdateMenuAnimLevel);
    Notify(SettingsFollowers.SetMenuItemMargins, level >= kRoomyMenusLevel ? kRoomyItemMargin : 0);
}

void SetSmoothingFactor(int factor) {
    SmoothingFactor = factor;
    SetAnimTimerInterval(AnimTimerInterval);
}

void SetMenuTransparency(bool on) {
    MenuTransparency = on;
    Notify(SettingsFollowers.UpdateMenuAnimLevel);
}

void SetInputDeviceMode(TInputDeviceMode mode, bool keep_cursors) {
    if (std::exchange(InputDeviceMode, mode) != mode && !keep_cursors)
        Notify(SettingsFollowers.BuildCursors);
    Notify(SettingsFollowers.ResetMenuLook);
}

}  // namespace zazodi
