#pragma once

#include <algorithm>
#include <cstdint>

#include "base/geometry.h"
#include "base/numeric.h"
#include "runtime/tools/rect_tools.h"

// Callers may pass any rectangle, so sums of coordinates are formed in 64 bits and saturated.
namespace zazodi {

constexpr int Narrow(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, MinInt, MaxInt));
}

constexpr TRect NarrowRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    return {Narrow(left), Narrow(top), Narrow(right), Narrow(bottom)};
}

constexpr TRect NarrowBounds(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
    return NarrowRect(left, top, left + width, top + height);
}

constexpr TRect NarrowInset(const TRect& r, std::int64_t by) {
    return NarrowRect(r.Left + by, r.Top + by, r.Right - by, r.Bottom - by);
}

constexpr TSize NarrowSize(const TRect& r) {
    return {Narrow(std::int64_t{r.Right} - r.Left), Narrow(std::int64_t{r.Bottom} - r.Top)};
}

constexpr bool RectContains(const TRect& outer, const TRect& inner) {
    return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
           outer.Bottom >= inner.Bottom;
}

// A source rectangle whose corner is put at some point of a target.
class TPlacement {
public:
    constexpr TPlacement(const TRect& source, int x, int y)
        : dx_(std::int64_t{x} - source.Left), dy_(std::int64_t{y} - source.Top) {}

    // The source pixels that land on an area of the target.
    constexpr TRect SourceOf(const TRect& target) const {
        return NarrowRect(target.Left - dx_, target.Top - dy_, target.Right - dx_, target.Bottom - dy_);
    }

    // Where the corner of a part of the source lands.
    constexpr TPoint TargetOf(const TRect& part) const { return {Narrow(part.Left + dx_), Narrow(part.Top + dy_)}; }

private:
    std::int64_t dx_;
    std::int64_t dy_;
};

}  // namespace zazodi
