#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <type_traits>

#include "companions/abi/signal_library.h"

namespace zazodi::kernels {

// The rows of an image.
template <typename Byte>
struct Rows {
    Byte* first;
    std::ptrdiff_t step;

    Byte* operator[](std::ptrdiff_t y) const { return first + y * step; }
};

using SourceRows = Rows<const Ipp8u>;
using TargetRows = Rows<Ipp8u>;

constexpr std::size_t BytesOf(int count, std::size_t element_bytes) {
    return static_cast<std::size_t>(count) * element_bytes;
}

constexpr bool HasArea(TSize size) {
    return size.Width > 0 && size.Height > 0;
}

constexpr TSize SizeOf(const IppiRect& roi) {
    return {roi.Width, roi.Height};
}

// The part of a region that lies in an image.
constexpr TRect Inside(const IppiRect& roi, TSize image = {INT32_MAX, INT32_MAX}) {
    const auto limited = [](std::int64_t edge, int extent) {
        return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(edge, extent)));
    };
    return {limited(roi.X, image.Width), limited(roi.Y, image.Height),
            limited(std::int64_t{roi.X} + roi.Width, image.Width),
            limited(std::int64_t{roi.Y} + roi.Height, image.Height)};
}

// The frame of every entry point: runs `body` when no pointer is null and the size is positive, and lets no exception
// out. The body returns a status, or nothing for success.
[[gnu::always_inline]] inline IppStatus Checked(std::initializer_list<const void*> pointers, TSize size,
                                                auto body) noexcept {
    for (const void* pointer : pointers) {
        if (!pointer)
            return ippStsNullPtrErr;
    }
    if (!HasArea(size))
        return ippStsSizeErr;
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return ippStsNoErr;
        } else {
            return body();
        }
    } catch (const std::exception&) {
        // Only allocations throw here.
        return ippStsMemAllocErr;
    }
}

[[gnu::always_inline]] inline IppStatus Checked(std::initializer_list<const void*> pointers, int length,
                                                auto body) noexcept {
    return Checked(pointers, TSize{length, 1}, body);
}

// Answers a question for the size of a work buffer.
inline IppStatus ReportBufferSize(std::uint64_t bytes, int* buffer_size) {
    if (bytes > INT32_MAX)
        return ippStsSizeErr;
    *buffer_size = static_cast<int>(bytes);
    return ippStsNoErr;
}

}  // namespace zazodi::kernels
