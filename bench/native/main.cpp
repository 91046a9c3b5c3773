#include "bench/speed_table.h"
#include "graphics/rows/pixel_rows.h"
#include "tests/support/signal_kernels.h"

int main(int argc, char** argv) {
    zazodi::test::BindSignalKernels();
    zazodi::StartPixelRows();
    zazodi::bench::PrintRows(argc, argv);
}
