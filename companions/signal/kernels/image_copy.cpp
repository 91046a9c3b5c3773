/*
 * Copies, pads and mirrors 8-bit images row by row. The exported functions fix the channel counts
 * and hand over to a few shared routines: CopyImage for whole pixels, CopyChannels for a change of
 * pixel layout, CopyWithBorder for padding and Mirror for flips in place. CopyImage picks its row
 * order so that source and destination may overlap, and Mirror swaps from the outside inwards, so
 * neither needs a buffer.
 */
#include <functional>

#include "base/simd.h"
#include "companions/signal/kernels/arguments.h"
#include "companions/signal/kernels/kernels.h"

namespace zazodi::kernels {
namespace {

using namespace simd;

IppStatus CopyImage(SourceRows src, TargetRows dst, TSize size, int channels) {
    // Take an image moved down by one row in its own memory: writing row 0 first would destroy
    // source row 1, so the last row goes first. With a negative step later rows lie at lower
    // addresses, which turns the choice around. std::less orders even pointers into unrelated
    // blocks.
    return Checked({src.first, dst.first}, size, [=] {
        // Where the areas overlap, each row must be read before it is written.
        const bool last_first = std::less<const Ipp8u*>()(src.first, dst.first) == (dst.step > 0);
        for (int i = 0; i < size.Height; ++i) {
            const int y = last_first ? size.Height - 1 - i : i;
            // The row order does not help where a row overlaps itself, as in a shift sideways, so
            // this has to be memmove.
            std::memmove(dst[y], src[y], BytesOf(size.Width, channels));
        }
    });
}

// Takes the first Copied bytes of each pixel and leaves the remaining bytes of the target pixel as
// they were. Unlike CopyImage, it makes no provision for overlapping areas.
template <int Copied, int SourceChannels, int TargetChannels>
IppStatus CopyChannels(SourceRows src, TargetRows dst, TSize size) {
    return Checked({src.first, dst.first}, size, [=] {
        for (int y = 0; y < size.Height; ++y) {
            const Ipp8u* const from = src[y];
            Ipp8u* const to = dst[y];
            // A pointer-sized index keeps the products with the channel counts from overflowing an
            // int.
            for (std::ptrdiff_t x = 0; x < size.Width; ++x)
                std::memcpy(to + x * TargetChannels, from + x * SourceChannels, Copied);
        }
    });
}

template <int Channels>
void RepeatPixel(const Ipp8u* pixel, Ipp8u* dst, int count) {
    for (std::ptrdiff_t x = 0; x < count; ++x)
        std::memcpy(dst + x * Channels, pixel, Channels);
}

// Without a value, the border repeats the nearest source pixel.
template <int Channels>
IppStatus CopyWithBorder(SourceRows src, TSize src_size, TargetRows dst, TSize dst_size, int top, int left,
                         const Ipp8u* value) {
    return Checked({src.first, dst.first}, src_size, [=] {
        // Compared by subtraction, as top + src_size.Height could overflow. A destination smaller
        // than the source makes the difference negative, so it fails here as well.
        if (!HasArea(dst_size) || top < 0 || left < 0 || top > dst_size.Height - src_size.Height ||
            left > dst_size.Width - src_size.Width)
            return ippStsSizeErr;
        const std::size_t row_bytes = BytesOf(src_size.Width, Channels);
        for (int y = 0; y < dst_size.Height; ++y) {
            // With 3 source rows and top = 2, target rows 0 to 6 take source rows 0, 0, 0, 1, 2,
            // 2, 2.
            const int nearest = std::clamp(y - top, 0, src_size.Height - 1);
            // The clamp changes y - top just for rows above or below the source, and with a value
            // those consist of border alone.
            if (value && nearest != y - top) {
                RepeatPixel<Channels>(value, dst[y], dst_size.Width);
                continue;
            }
            Ipp8u* const middle = dst[y] + BytesOf(left, Channels);
            Ipp8u* const right = middle + row_bytes;
            // Has to come before the sides are filled: without a value, they repeat the first and
            // last pixel of this freshly copied row.
            std::memmove(middle, src[nearest], row_bytes);
            RepeatPixel<Channels>(value ? value : middle, dst[y], left);
            // What remains to the right of the source, possibly nothing. The size check above
            // keeps this count from being negative.
            RepeatPixel<Channels>(value ? value : right - Channels, right, dst_size.Width - left - src_size.Width);
        }
        return ippStsNoErr;
    });
}

// Swaps pixels from both ends until fewer than two are left, so the middle one of an odd width
// stays. Of 11 four-byte pixels, the vector loop swaps 0-3 with 7-10, the pixel loop swaps 4 with
// 6, and 5 remains.
template <int Channels>
void ReverseRow(Ipp8u* row, int width) {
    Ipp8u* left = row;
    Ipp8u* right = row + BytesOf(width, Channels);
    if constexpr (Channels == 4) {
        // Needs two full vectors between the ends, or the two stores would overlap.
        for (; right - left >= std::ptrdiff_t{2 * kVectorBytes}; left += kVectorBytes) {
            right -= kVectorBytes;
            const auto from_left = Load<U32x4>(left);
            Store(left, Reversed(Load<U32x4>(right)));
            Store(right, Reversed(from_left));
        }
    }
    for (; right - left >= 2 * Channels; left += Channels) {
        right -= Channels;
        std::swap_ranges(left, left + Channels, right);
    }
}

template <int Channels>
IppStatus Mirror(TargetRows image, TSize size, IppiAxis axis) {
    return Checked({image.first}, size, [=] {
        if (axis < ippAxsHorizontal || axis > ippAxsBoth)
            return ippStsBadArgErr;
        // Flips top to bottom, for the horizontal axis and for both. Rounding the height down
        // leaves the middle row of an odd height in place.
        if (axis != ippAxsVertical) {
            for (int y = 0; y < size.Height / 2; ++y)
                std::swap_ranges(image[y], image[y] + BytesOf(size.Width, Channels), image[size.Height - 1 - y]);
        }
        // For both axes this follows the row swap, and the two together turn the image by 180
        // degrees.
        if (axis != ippAxsHorizontal) {
            for (int y = 0; y < size.Height; ++y)
                ReverseRow<Channels>(image[y], size.Width);
        }
        return ippStsNoErr;
    });
}

}  // namespace

IppStatus ippiCopy_8u_C3R(const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size) noexcept {
    return CopyImage({src, src_step}, {dst, dst_step}, size, 3);
}

IppStatus ippiCopy_8u_C4R(const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size) noexcept {
    return CopyImage({src, src_step}, {dst, dst_step}, size, 4);
}

// The flags have no effect.
IppStatus ippiCopyManaged_8u_C1R(const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size,
                                 int /*flags*/) noexcept {
    return CopyImage({src, src_step}, {dst, dst_step}, size, 1);
}

IppStatus ippiCopy_8u_AC4C3R(const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size) noexcept {
    return CopyChannels<3, 4, 3>({src, src_step}, {dst, dst_step}, size);
}

// The fourth byte of each target pixel keeps its old value.
IppStatus ippiCopy_8u_C3AC4R(const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size) noexcept {
    return CopyChannels<3, 3, 4>({src, src_step}, {dst, dst_step}, size);
}

// Fills just the first byte of each four-byte pixel: source byte x goes to byte 4 * x of the row.
IppStatus ippiCopy_8u_C1C4R(const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size) noexcept {
    return CopyChannels<1, 1, 4>({src, src_step}, {dst, dst_step}, size);
}

IppStatus ippiCopyConstBorder_8u_C3R(const Ipp8u* src, int src_step, TSize src_size, Ipp8u* dst, int dst_step,
                                     TSize dst_size, int top, int left, const Ipp8u value[3]) noexcept {
    // Must be refused here, since CopyWithBorder takes a null value as the request to repeat the
    // edge pixels.
    if (!value)
        return ippStsNullPtrErr;
    return CopyWithBorder<3>({src, src_step}, src_size, {dst, dst_step}, dst_size, top, left, value);
}

IppStatus ippiCopyConstBorder_8u_C4R(const Ipp8u* src, int src_step, TSize src_size, Ipp8u* dst, int dst_step,
                                     TSize dst_size, int top, int left, const Ipp8u value[4]) noexcept {
    if (!value)
        return ippStsNullPtrErr;
    return CopyWithBorder<4>({src, src_step}, src_size, {dst, dst_step}, dst_size, top, left, value);
}

IppStatus ippiCopyReplicateBorder_8u_C3R(const Ipp8u* src, int src_step, TSize src_size, Ipp8u* dst, int dst_step,
                                         TSize dst_size, int top, int left) noexcept {
    return CopyWithBorder<3>({src, src_step}, src_size, {dst, dst_step}, dst_size, top, left, nullptr);
}

IppStatus ippiCopyReplicateBorder_8u_C4R(const Ipp8u* src, int src_step, TSize src_size, Ipp8u* dst, int dst_step,
                                         TSize dst_size, int top, int left) noexcept {
    return CopyWithBorder<4>({src, src_step}, src_size, {dst, dst_step}, dst_size, top, left, nullptr);
}

IppStatus ippiMirror_8u_C3IR(Ipp8u* data, int step, TSize size, IppiAxis axis) noexcept {
    return Mirror<3>({data, step}, size, axis);
}

IppStatus ippiMirror_8u_C4IR(Ipp8u* data, int step, TSize size, IppiAxis axis) noexcept {
    return Mirror<4>({data, step}, size, axis);
}

}  // namespace zazodi::kernels
