/*
 * Runs the tests of the layer that LAYER_NAMESPACE names, between the start and stop of its
 * services. The exit code is the tests' result, 2 when the services do not start, or 3 after a
 * crash.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "base/win32.h"
#include "tests/support/startup_steps.h"

namespace {

// Prints the stack as addresses that addr2line understands, and fails instead of showing a box.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
    std::printf("Crash 0x%08lX\n", crash->ExceptionRecord->ExceptionCode);
    void* frames[48];
    const int count = CaptureStackBackTrace(0, std::size(frames), frames, nullptr);
    for (int i = 0; i < count; ++i)
        std::printf("  at 0x%p\n", frames[i]);
    // TerminateProcess skips the C runtime's own flush, which would lose buffered lines.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main(int argc, char** argv) {
    // Installed first, so a crash while the services start is reported too.
    SetUnhandledExceptionFilter(ReportCrash);
    testing::InitGoogleTest(&argc, argv);

    const auto steps = zazodi::test::LAYER_NAMESPACE::StartupSteps();
    zazodi::TStartupSequence services(steps);
    if (!services.Start()) {
        std::puts("A companion library is missing.");
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    services.Stop();
    return result;
}
