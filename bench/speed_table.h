#pragma once

// One table of speeds, each a ratio to a peer that is measured in the same run. To add a row, put this in a file in
// native/ (portable code) or windows/ (run with every layer started):
//
//     const Row kFill("FillDWords 256 x 256", "pixman fill", 1.0, [] {
//         Picture picture(256, 256);
//         return Race([&] { ...ours... }, [&] { ...the peer's... });
//     });

#include <functional>

namespace zazodi::bench {

// Seconds for one call.
struct Times {
    double ours;
    double peer;
};

// Runs the two in turns and keeps the best time of each, which a busy machine disturbs least.
Times Race(const std::function<void()>& ours, const std::function<void()>& peer);

struct Row {
    // `target` is the least ratio of the peer's time to ours that we accept.
    Row(const char* name, const char* peer, double target, Times (*measure)());
};

// Measures and prints the rows whose name contains the program's argument, or all of them.
void PrintRows(int argc, char** argv);

}  // namespace zazodi::bench
