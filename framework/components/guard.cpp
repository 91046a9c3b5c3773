#include "framework/components/guard.h"

#include "base/errors.h"
#include "base/win32.h"

namespace zazodi {

void ReportCurrentException() noexcept {
    try {
        throw;
    } catch (const Exception& error) {
        MessageBoxW(nullptr, error.Message().c_str(), L"Error", MB_ICONERROR);
    } catch (...) {
        MessageBoxW(nullptr, L"Unknown error", L"Error", MB_ICONERROR);
    }
}

}  // namespace zazodi
