#pragma once

#include <cstdint>
#include <optional>

namespace zazodi {

// Estimates how fast a drag was moving when it was let go. Times are in milliseconds.
class TFlingSampler {
public:
    void Sample(double position, std::int64_t now);
    // In value units per millisecond; 0 when the drag was too short to tell.
    double Velocity(double position, std::int64_t now) const;
    void Clear() { previous_.reset(); }

private:
    struct TSample {
        double Position = 0;
        std::int64_t Time = 0;
    };

    std::optional<TSample> previous_;
    TSample current_;
};

}  // namespace zazodi
