#include "framework/components/guard.h"

#include <new>

#include "framework/forms/application.h"
#include "framework/system/errors.h"
#include "framework/system/text.h"

namespace zazodi {
namespace {

void Report(const Exception& error) {
    if (Application)
        Application->HandleException(error);
    else
        MessageBoxW(nullptr, error.Message().c_str(), kErrorCaption, MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace

void ReportCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const Exception& error) {
            Report(error);
        } catch (const std::bad_alloc&) {
            Report(EOutOfMemory());
        } catch (const std::exception& error) {
            Report(Exception(FromUtf8(error.what())));
        } catch (...) {
            Report(Exception(L"Unknown error"));
        }
    } catch (...) {
        // Reporting failed too, and there is nobody left to tell.
    }
}

}  // namespace zazodi
