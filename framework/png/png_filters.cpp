#include "framework/png/png_filters.h"

#include <cstdlib>

namespace zazodi::png {
namespace {

int NearestToGradient(int left, int up, int corner) {
    const int from_left = std::abs(up - corner);
    const int from_up = std::abs(left - corner);
    const int from_corner = std::abs(left + up - 2 * corner);
    const int other = from_up <= from_corner ? up : corner;
    return from_left <= from_up && from_left <= from_corner ? left : other;
}

// Calls use(index, prediction) from left to right. `plain` must hold the unfiltered bytes before that index.
void ForEachPrediction(Filter filter, std::span<const std::uint8_t> plain, const std::uint8_t* above, std::size_t step,
                       auto use) {
    const auto run = [=](auto predict) {
        for (std::size_t i = 0; i < step; ++i)
            use(i, predict(0, above[i], 0));
        for (std::size_t i = step; i < plain.size(); ++i)
            use(i, predict(plain[i - step], above[i], above[i - step]));
    };
    switch (filter) {
    case Filter::None:
        return run([](int, int, int) { return 0; });
    case Filter::Sub:
        return run([](int left, int, int) { return left; });
    case Filter::Up:
        return run([](int, int up, int) { return up; });
    case Filter::Average:
        return run([](int left, int up, int) { return (left + up) / 2; });
    case Filter::Paeth:
        return run([](int left, int up, int corner) { return NearestToGradient(left, up, corner); });
    }
}

}  // namespace

void ApplyFilter(Filter filter, std::span<const std::uint8_t> row, const std::uint8_t* above, std::size_t step,
                 std::uint8_t* out) {
    ForEachPrediction(filter, row, above, step,
                      [=](std::size_t i, int predicted) { out[i] = static_cast<std::uint8_t>(row[i] - predicted); });
}

void UndoFilter(Filter filter, std::span<std::uint8_t> row, const std::uint8_t* above, std::size_t step) {
    ForEachPrediction(filter, row, above, step,
                      [=](std::size_t i, int predicted) { row[i] = static_cast<std::uint8_t>(row[i] + predicted); });
}

}  // namespace zazodi::png
