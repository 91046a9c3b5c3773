#include "bench/speed_table.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace zazodi::bench {
namespace {

// Short enough for many samples to fall between two interruptions.
constexpr double kSampleSeconds = 0.001;
constexpr double kRaceSeconds = 0.5;
constexpr int kFewestSamples = 7;

struct Entry {
    const char* name;
    const char* peer;
    double target;
    Times (*measure)();
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

double Now() {
#ifdef _WIN32
    // A thread's processor time only advances in scheduler ticks here.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
#else
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
#endif
}

double SecondsPerCall(const std::function<void()>& work, int calls) {
    const double start = Now();
    for (int i = 0; i < calls; ++i)
        work();
    return (Now() - start) / calls;
}

int CallsPerSample(const std::function<void()>& work) {
    work();
    int calls = 1;
    while (SecondsPerCall(work, calls) * calls < kSampleSeconds / 2)
        calls *= 2;
    return calls;
}

}  // namespace

Times Race(const std::function<void()>& ours, const std::function<void()>& peer) {
    const int our_calls = CallsPerSample(ours);
    const int peer_calls = CallsPerSample(peer);
    Times best{INFINITY, INFINITY};
    const double end = Now() + kRaceSeconds;
    for (int sample = 0; sample < kFewestSamples || Now() < end; ++sample) {
        best.ours = std::min(best.ours, SecondsPerCall(ours, our_calls));
        best.peer = std::min(best.peer, SecondsPerCall(peer, peer_calls));
    }
    return best;
}

Row::Row(const char* name, const char* peer, double target, Times (*measure)()) {
    Entries().push_back({name, peer, target, measure});
}

void PrintRows(int argc, char** argv) {
    for (const Entry& entry : Entries()) {
        if (argc > 1 && !std::strstr(entry.name, argv[1]))
            continue;
        const Times times = entry.measure();
        const double ratio = times.peer / times.ours;
        std::printf("%-44s %-32s %10.1f %10.1f %7.2f %7.2f%s\n", entry.name, entry.peer, times.ours * 1e6,
                    times.peer * 1e6, ratio, entry.target, ratio < entry.target ? "  below target" : "");
        std::fflush(stdout);
    }
}

}  // namespace zazodi::bench
