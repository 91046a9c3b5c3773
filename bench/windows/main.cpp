#include <cstdio>

#include "bench/speed_table.h"
#include "tests/support/startup_steps.h"

int main(int argc, char** argv) {
    const auto steps = zazodi::test::plugin::StartupSteps();
    zazodi::TStartupSequence services(steps);
    if (!services.Start()) {
        std::puts("A companion library is missing.");
        return 2;
    }
    zazodi::bench::PrintRows(argc, argv);
    services.Stop();
}
