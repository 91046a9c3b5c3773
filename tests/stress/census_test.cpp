// A check for leaks is worth only what it finds, so each is shown one.
#include "tests/stress/census.h"

#include <gtest/gtest.h>

#include <list>
#include <optional>

#include "base/handles.h"

namespace zazodi::test {
namespace {

// Whether the census tells of `name` while what `plant` answers is alive, and only then.
bool Finds(const std::string& name, auto plant) {
    const auto told = [&](const TCensus& before) {
        // The name may match anywhere in the text, so "+1" is also found in "+12".
        return testing::PrintToString(Growth(before, TCensus::Take())).find(name) != std::string::npos;
    };
    // This first one is dropped at once. What the system makes on first use and keeps is then
    // already part of `before`.
    plant();
    const TCensus before = TCensus::Take();
    std::optional planted = plant();
    const bool found = told(before);
    planted.reset();
    // A gain that stays after the reset fails as well, since it would not have come from the
    // planted object.
    return found && !told(before);
}

auto PlantWindow(DWORD style, HWND parent) {
    return UniqueHandle<HWND, DestroyWindow>(
        CreateWindowW(L"Static", L"", style, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr));
}

TEST(Census, FindsAPlantedLeakOfEachKind) {
    EXPECT_TRUE(Finds("windows", [] { return PlantWindow(WS_POPUP, nullptr); }));
    EXPECT_TRUE(Finds("windows", [] { return PlantWindow(WS_POPUP, HWND_MESSAGE); }));
    // A child of the desktop sits among the top-level windows and must be found there.
    EXPECT_TRUE(Finds("windows", [] { return PlantWindow(WS_CHILD, GetDesktopWindow()); }));
    EXPECT_TRUE(Finds("USER objects +1", [] {
        const HOOKPROC idle = [](int, WPARAM, LPARAM) -> LRESULT { return 0; };
        return UniqueHandle<HHOOK, UnhookWindowsHookEx>(
            SetWindowsHookExW(WH_MOUSE, idle, nullptr, GetCurrentThreadId()));
    }));
    EXPECT_TRUE(Finds("GDI objects +1", [] { return UniqueBrush(CreateSolidBrush(0)); }));
    EXPECT_TRUE(Finds("kernel handles +1",
                      [] { return UniqueHandle<HANDLE, CloseHandle>(CreateEventW(nullptr, FALSE, FALSE, nullptr)); }));
    EXPECT_TRUE(Finds("thread slots +1",
                      [] { return std::shared_ptr<void>(nullptr, [slot = TlsAlloc()](void*) { TlsFree(slot); }); }));
    // Each of the 80 nodes is a block of its own, above the 48 that are allowed. The vector below
    // is a single block, but far above the 4096 spare bytes.
    EXPECT_TRUE(Finds("heap blocks", [] { return std::list<char>(80); }));
    EXPECT_TRUE(Finds("heap bytes", [] { return std::vector<char>(72'000); }));
}

TEST(Census, FindsAClassAndATimer) {
    const HMODULE module = GetModuleHandleW(L"gdi32");
    const WNDCLASSW planted{.lpfnWndProc = DefWindowProcW, .hInstance = module, .lpszClassName = L"Planted"};
    RegisterClassW(&planted);
    // The system's classes are visible to this module too, and must not be counted.
    EXPECT_EQ(ClassesOf(module).size(), 1u);
    UnregisterClassW(planted.lpszClassName, module);
    EXPECT_EQ(ClassesOf(module).size(), 0u);

    // Comes due several times within the 120 ms for which the check sleeps.
    const UINT_PTR timer = SetTimer(nullptr, 0, 32, nullptr);
    EXPECT_TRUE(TimerIsRunning());
    KillTimer(nullptr, timer);
    EXPECT_FALSE(TimerIsRunning());
}

}  // namespace
}  // namespace zazodi::test
