#include "framework/png/png_filters.h"

#include "base/simd.h"

namespace zazodi::png {
namespace {

// A value is one byte, or a vector of the bytes of a pixel.
template <typename Value>
Value NearestToGradient(Value left, Value up, Value corner) {
    const auto distance = [](Value difference) { return difference < 0 ? -difference : difference; };
    const Value from_left = distance(up - corner);
    const Value from_up = distance(left - corner);
    const Value from_corner = distance(left + up - 2 * corner);
    const Value other = from_up <= from_corner ? up : corner;
    return ((from_left <= from_up) & (from_left <= from_corner)) ? left : other;
}

// Calls run(predict), where predict(left, up, corner) is the filter's guess at a value.
template <typename Value>
void WithPredictor(Filter filter, auto run) {
    switch (filter) {
    case Filter::None:
        return run([](Value, Value, Value) { return Value{}; });
    case Filter::Sub:
        return run([](Value left, Value, Value) { return left; });
    case Filter::Up:
        return run([](Value, Value up, Value) { return up; });
    case Filter::Average:
        return run([](Value left, Value up, Value) { return (left + up) >> 1; });
    case Filter::Paeth:
        return run([](Value left, Value up, Value corner) { return NearestToGradient(left, up, corner); });
    }
}

// Calls use(index, prediction) from left to right. `plain` must hold the unfiltered bytes before that index.
void ForEachPrediction(Filter filter, std::span<const std::uint8_t> plain, const std::uint8_t* above, std::size_t step,
                       auto use) {
    WithPredictor<int>(filter, [=](auto predict) {
        for (std::size_t i = 0; i < step; ++i)
            use(i, predict(0, above[i], 0));
        for (std::size_t i = step; i < plain.size(); ++i)
            use(i, predict(plain[i - step], above[i], above[i - step]));
    });
}

constexpr std::size_t kRgbaBytes = 4;

// Each pixel waits for the one before it, but its four bytes can go together.
void UndoFilterByPixel(Filter filter, std::span<std::uint8_t> row, const std::uint8_t* above) {
    using namespace simd;
    const auto load = [](const std::uint8_t* pixel) {
        return WidenLow<I16x8>(As<U8x16>(U32x4{Load<std::uint32_t>(pixel)}));
    };
    WithPredictor<I16x8>(filter, [=](auto predict) {
        I16x8 left{}, corner{};
        for (std::size_t i = 0; i < row.size(); i += kRgbaBytes) {
            const I16x8 up = load(above + i);
            left = (load(&row[i]) + predict(left, up, corner)) & 0xFF;
            corner = up;
            Store(&row[i], As<U32x4>(Narrow(left, left))[0]);
        }
    });
}

}  // namespace

void ApplyFilter(Filter filter, std::span<const std::uint8_t> row, const std::uint8_t* above, std::size_t step,
                 std::uint8_t* out) {
    ForEachPrediction(filter, row, above, step,
                      [=](std::size_t i, int predicted) { out[i] = static_cast<std::uint8_t>(row[i] - predicted); });
}

void UndoFilter(Filter filter, std::span<std::uint8_t> row, const std::uint8_t* above, std::size_t step) {
    if (step == kRgbaBytes)
        return UndoFilterByPixel(filter, row, above);
    ForEachPrediction(filter, row, above, step,
                      [=](std::size_t i, int predicted) { row[i] = static_cast<std::uint8_t>(row[i] + predicted); });
}

}  // namespace zazodi::png
