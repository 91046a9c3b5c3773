#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Before compression, each byte of a row is replaced by its difference from a prediction made from its neighbours.
namespace zazodi::png {

enum class Filter : std::uint8_t { None, Sub, Up, Average, Paeth };
inline constexpr int kFilterCount = 5;

// `above` is the unfiltered row before, all zeros for the first; `step` is the size of a pixel, at least one byte.
void ApplyFilter(Filter filter, std::span<const std::uint8_t> row, const std::uint8_t* above, std::size_t step,
                 std::uint8_t* out);
void UndoFilter(Filter filter, std::span<std::uint8_t> row, const std::uint8_t* above, std::size_t step);

}  // namespace zazodi::png
