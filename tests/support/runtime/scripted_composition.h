#pragma once

#include "base/win32.h"

#include <dwmapi.h>

#include <atomic>
#include <optional>

#include "base/scope_exit.h"
#include "runtime/os_functions.h"

namespace zazodi::test {

// Plays a composited desktop at 60 Hz while it lives.
class TScriptedComposition {
public:
    TScriptedComposition() { Timing.rateRefresh = {60, 1}; }

    bool Enabled = true;
    DWM_TIMING_INFO Timing{};
    std::atomic<int> TimingQueries = 0;
    std::optional<DWM_BLURBEHIND> LastBlur;

private:
    static HRESULT WINAPI IsEnabled(BOOL* enabled) {
        *enabled = current_->Enabled;
        return S_OK;
    }

    static HRESULT WINAPI GetTiming(HWND, DWM_TIMING_INFO* info) {
        // The caller must fill in cbSize first, as with the real function; a refused call is not
        // counted.
        if (info->cbSize != sizeof *info)
            return E_INVALIDARG;
        *info = current_->Timing;
        ++current_->TimingQueries;
        return S_OK;
    }

    static HRESULT WINAPI Blur(HWND, const DWM_BLURBEHIND* blur) {
        current_->LastBlur = *blur;
        return S_OK;
    }

    static inline TScriptedComposition* current_ = nullptr;

    // Members are destroyed in reverse order, so the functions are put back before current_ is.
    ScopedValue<TScriptedComposition*> self_{current_, this};
    ScopedValue<decltype(&IsEnabled)> is_enabled_{os::DwmIsCompositionEnabled, &IsEnabled};
    ScopedValue<decltype(&GetTiming)> get_timing_{os::DwmGetCompositionTimingInfo, &GetTiming};
    ScopedValue<decltype(&Blur)> blur_{os::DwmEnableBlurBehindWindow, &Blur};
};

}  // namespace zazodi::test
