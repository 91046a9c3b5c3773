/*
 * Counts what the process holds at one moment and tells what has risen between two such counts.
 * Take runs one counter after another and adds up the heaps last; Growth compares two results
 * field by field. Where the system gives no number, a counter tries every possible handle or fills
 * a table to see how far it reaches. Two further checks look for window classes left registered
 * and for timers still running.
 */
#include "tests/stress/census.h"

#include <algorithm>

#include "framework/system/text.h"

namespace zazodi::test {
namespace {

// More than the system ever has of free entries between those in use.
constexpr int kTableProbes = 1000;
constexpr int kHighestHandleIndex = 0xFFFF;
// Handles above this are not seen, which leaves room for 2048 of them in steps of four.
constexpr int kHighestKernelHandle = 0x2000;
constexpr int kKernelHandleStep = 4;

constexpr int kSpareBlocks = 48;
constexpr int kSpareBytes = 4096;
constexpr DWORD kTimerWatchMs = 120;

int CountWindowsBelow(HWND parent) {
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
        // Only windows of this process are searched further, so one of ours below another's window
        // is not counted.
        if (DWORD process = 0; GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId())
            count += 1 + CountWindowsBelow(window);
    }
    return count;
}

// A table hands out its free entries before it grows. With the gaps filled, what is not ours is in use.
int CountEntriesInUse(auto take, auto give_back, auto index_of) {
    std::vector<decltype(take())> taken(kTableProbes);
    std::ranges::generate(taken, take);
    const int highest = index_of(std::ranges::max(taken, {}, index_of));
    std::for_each(taken.rbegin(), taken.rend(), give_back);
    // With 1000 entries taken and 1004 as the highest index, 1005 entries are filled and 5 of them
    // were in use before. A constant offset in the index does no harm, as it cancels out between
    // two censuses.
    return highest + 1 - kTableProbes;
}

int CountUserObjects() {
    // An answer of 0 is taken as no answer, and the table is probed instead.
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS))
        return static_cast<int>(count);
    return CountEntriesInUse(CreateMenu, DestroyMenu, [](HMENU menu) { return LOWORD(menu) / 2; });
}

// Wine finds an object by its index alone.
int CountGdiObjects() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(count);
    int count = 0;
    for (std::uintptr_t index = 1; index <= kHighestHandleIndex; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

int CountKernelHandles() {
    int count = 0;
    DWORD flags = 0;
    for (std::uintptr_t handle = kKernelHandleStep; handle <= kHighestKernelHandle; handle += kKernelHandleStep)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) != FALSE;
    return count;
}

void AddUpHeaps(TCensus& census) {
    HANDLE heaps[64];
    // The call answers how many heaps there are, which can be more than the array holds.
    const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
    for (DWORD i = 0; i < count; ++i) {
        // Keeps other threads from changing the heap during the walk.
        HeapLock(heaps[i]);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[i], &entry);) {
            // Free ranges and the heap's own regions are walked over too, but not counted.
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                ++census.HeapBlocks;
                census.HeapBytes += entry.cbData;
            }
        }
        HeapUnlock(heaps[i]);
    }
}

}  // namespace

TCensus TCensus::Take() {
    // Message-only windows do not hang below the desktop and need a walk of their own.
    TCensus census{
        .Windows = CountWindowsBelow(nullptr) + CountWindowsBelow(HWND_MESSAGE),
        .UserObjects = CountUserObjects(),
        .GdiObjects = CountGdiObjects(),
        .KernelHandles = CountKernelHandles(),
        .ThreadSlots = CountEntriesInUse(TlsAlloc, TlsFree, [](DWORD slot) { return static_cast<int>(slot); })};
    AddUpHeaps(census);
    return census;
}

std::vector<std::string> Growth(const TCensus& before, const TCensus& after) {
    std::vector<std::string> grown;
    const auto compare = [&](const std::string& name, auto TCensus::*count, int allowed = 0) {
        // A gain equal to the allowance passes: 48 more heap blocks are accepted, 49 are told. A
        // loss is never told.
        if (const std::int64_t gain = after.*count - before.*count; gain > allowed)
            grown.push_back(name + " +" + std::to_string(gain));
    };
    compare("windows", &TCensus::Windows);
    compare("USER objects", &TCensus::UserObjects);
    compare("GDI objects", &TCensus::GdiObjects);
    compare("kernel handles", &TCensus::KernelHandles);
    compare("thread slots", &TCensus::ThreadSlots);
    compare("heap blocks", &TCensus::HeapBlocks, kSpareBlocks);
    compare("heap bytes", &TCensus::HeapBytes, kSpareBytes);
    return grown;
}

std::vector<std::string> ClassesOf(HMODULE module) {
    std::vector<std::string> names;
    // Registered names have atoms from 0xC000 up, and an atom can stand in for a class name.
    for (std::uintptr_t atom = MAXINTATOM; atom <= kHighestHandleIndex; ++atom) {
        const auto id = reinterpret_cast<LPCWSTR>(atom);
        WNDCLASSW own, global;
        // System classes are found for any module. One that kernel32 sees with the same window
        // procedure is therefore not the module's own.
        if (!GetClassInfoW(module, id, &own) ||
            (GetClassInfoW(GetModuleHandleW(L"kernel32"), id, &global) && global.lpfnWndProc == own.lpfnWndProc))
            continue;
        // Classes and clipboard formats share a table of names.
        wchar_t name[256];
        names.push_back(ToUtf8(std::wstring(name, GetClipboardFormatNameW(atom, name, std::size(name)))));
    }
    return names;
}

bool TimerIsRunning() {
    // WM_TIMER appears only once a timer is due, so shorter timers get the time to become so.
    Sleep(kTimerWatchMs);
    MSG message;
    return PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE);
}

}  // namespace zazodi::test
