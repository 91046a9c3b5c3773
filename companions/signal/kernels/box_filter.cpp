/*
 * Replaces each pixel of an 8-bit image by the mean of the mask-sized rectangle around it. The
 * in-place filters and the border filter share one path: LayOut checks and measures the work, a
 * copy of the image with its surroundings goes into a buffer, and FilterCopy averages that copy
 * into the destination. They differ in where the surroundings come from: the in-place filters read
 * them from memory around the image, the border filter makes them up. A caller that supplies the
 * buffer must size it for the same image and mask.
 */
#include <memory>
#include <optional>

#include "base/simd.h"
#include "companions/signal/kernels/arguments.h"
#include "companions/signal/kernels/kernels.h"

namespace zazodi::kernels {
namespace {

using namespace simd;

// A work buffer holds a copy of every pixel that the mask reaches, which frees the destination to overlap the source,
// and behind it one vector of channel sums for each column of that copy.
struct BoxLayout {
    TSize size;
    TSize mask;
    // The image plus mask - 1 in each direction, as the masks of the outermost pixels stick out by
    // that much in total.
    TSize reach;
    // Four bytes a pixel even for three channels. That also keeps the four-byte load of a row's
    // last three-byte pixel within the row.
    int step;

    std::size_t CopyBytes() const { return BytesOf(reach.Height, step); }
    std::size_t SumBytes() const { return BytesOf(reach.Width, sizeof(I32x4)); }
    std::size_t BufferBytes() const { return CopyBytes() + SumBytes(); }
};

// An image of 100 x 50 with a mask of 5 x 3 reaches 104 x 52 pixels: a step of 416, 21632 bytes of
// copy and 1664 bytes of sums.
std::optional<BoxLayout> LayOut(TSize size, TSize mask) {
    // Keeps the sum of a mask within 31 bits.
    constexpr std::int64_t kLargestMask = 1 << 23;
    // At the limit a sum is 255 * 2^23 = 2139095040, and adding half the area for rounding still
    // stays below 2^31.
    if (!HasArea(mask) || std::int64_t{mask.Width} * mask.Height > kLargestMask)
        return std::nullopt;
    // Added in 64 bits, so that huge sizes are refused below instead of wrapping around. The width
    // has the tighter limit because the step is four times as large.
    const std::int64_t width = std::int64_t{size.Width} + mask.Width - 1;
    const std::int64_t height = std::int64_t{size.Height} + mask.Height - 1;
    if (width > INT32_MAX / 4 || height > INT32_MAX)
        return std::nullopt;
    return BoxLayout{size, mask, {static_cast<int>(width), static_cast<int>(height)}, static_cast<int>(width * 4)};
}

// The byte after a pixel of three comes along in the fourth lane, and is never stored.
I32x4 LoadChannels(const Ipp8u* pixel) {
    // The other three lanes start as zero. Widening to words and interleaving with zeros then
    // leaves one channel in each 32-bit lane.
    const auto bytes = As<U8x16>(U32x4{Load<std::uint32_t>(pixel)});
    return As<I32x4>(ZipLow(WidenLow<I16x8>(bytes), I16x8{}));
}

// Running sums in both directions: a pixel costs the same whatever the mask.
template <int Channels>
void FilterCopy(const BoxLayout layout, Ipp8u* buffer, TargetRows dst) {
    const SourceRows copy{buffer, layout.step};
    Ipp8u* const sums = buffer + layout.CopyBytes();
    const auto column = [sums](int x) { return sums + BytesOf(x, sizeof(I32x4)); };
    const auto pixel = [copy](int x, int y) { return LoadChannels(copy[y] + BytesOf(x, Channels)); };

    // A buffer from the caller may hold anything, and the loop below adds to what is there.
    std::memset(sums, 0, layout.SumBytes());
    for (int y = 0; y < layout.mask.Height; ++y) {
        for (int x = 0; x < layout.reach.Width; ++x)
            Store(column(x), Load<I32x4>(column(x)) + pixel(x, y));
    }

    const int area = layout.mask.Width * layout.mask.Height;
    const float reciprocal = 1.0f / static_cast<float>(area);
    // At the start of each pass, column(x) holds the sum of the mask.Height rows of the copy from
    // row y down.
    for (int y = 0; y < layout.size.Height; ++y) {
        // With a mask 3 high, the step to y = 1 adds row 3 and drops row 0.
        if (y > 0) {
            for (int x = 0; x < layout.reach.Width; ++x)
                Store(column(x), Load<I32x4>(column(x)) + pixel(x, y + layout.mask.Height - 1) - pixel(x, y - 1));
        }
        // Half the area makes the truncation below round to nearest. For a 3 x 3 mask it is 4: a
        // sum of 14 becomes 18.5 / 9 and gives 2, a sum of 13 becomes 17.5 / 9 and gives 1.
        I32x4 sum = Splat<I32x4>(area / 2);
        for (int x = 0; x < layout.mask.Width - 1; ++x)
            sum += Load<I32x4>(column(x));
        Ipp8u* const row = dst[y];
        // On entry the sum lacks the mask's rightmost column. Each step adds that column, stores
        // the mean and drops the leftmost one.
        for (int x = 0; x < layout.size.Width; ++x) {
            sum += Load<I32x4>(column(x + layout.mask.Width - 1));
            // The half keeps an exact multiple of the area clear of the reciprocal's rounding error.
            const I32x4 mean = TruncToInts((ToFloats(sum) + 0.5f) * reciprocal);
            const I16x8 words = Narrow(mean, mean);
            StoreFirst(row + BytesOf(x, Channels), Narrow(words, words), Channels);
            sum -= Load<I32x4>(column(x));
        }
    }
}

template <int Channels>
IppStatus FilterInPlace(TargetRows image, TSize size, TSize mask, TPoint anchor) {
    return Checked({image.first}, size, [=] {
        const auto layout = LayOut(size, mask);
        if (!layout)
            return ippStsSizeErr;
        // The anchor is the cell of the mask that lies on the pixel being written. The caller must
        // own anchor.X pixels to the left of the image and mask.Width - 1 - anchor.X to its right,
        // and likewise above and below.
        if (!Bounds(0, 0, mask.Width, mask.Height).Contains(anchor))
            return ippStsBadArgErr;
        const auto buffer = std::make_unique<Ipp8u[]>(layout->BufferBytes());
        // Copied as single bytes, so one call serves both channel counts.
        ippiCopyManaged_8u_C1R(image[-anchor.Y] - BytesOf(anchor.X, Channels), static_cast<int>(image.step),
                               buffer.get(), layout->step, {layout->reach.Width * Channels, layout->reach.Height}, 0);
        FilterCopy<Channels>(*layout, buffer.get(), image);
        return ippStsNoErr;
    });
}

}  // namespace

IppStatus ippiFilterBox_8u_C3IR(Ipp8u* data, int step, TSize size, TSize mask, TPoint anchor) noexcept {
    return FilterInPlace<3>({data, step}, size, mask, anchor);
}

IppStatus ippiFilterBox_8u_C4IR(Ipp8u* data, int step, TSize size, TSize mask, TPoint anchor) noexcept {
    return FilterInPlace<4>({data, step}, size, mask, anchor);
}

IppStatus ippiFilterBoxBorderGetBufferSize(TSize size, TSize mask, IppDataType type, int channels,
                                           int* buffer_size) noexcept {
    return Checked({buffer_size}, size, [=] {
        if (type != ipp8u || channels < 1 || channels > 4)
            return ippStsBadArgErr;
        // The layout does not depend on the channel count, so the size is the same for one channel
        // as for four.
        const auto layout = LayOut(size, mask);
        return layout ? ReportBufferSize(layout->BufferBytes(), buffer_size) : ippStsSizeErr;
    });
}

IppStatus ippiFilterBoxBorder_8u_C4R(const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size, TSize mask,
                                     IppiBorderType border, const Ipp8u border_value[4], Ipp8u* buffer) noexcept {
    return Checked({src, dst, buffer}, size, [=] {
        const auto layout = LayOut(size, mask);
        if (!layout)
            return ippStsSizeErr;
        // An even mask reaches one pixel further down and right: a width of 4 takes 1 pixel from
        // the left and 2 from the right.
        const int top = (mask.Height - 1) / 2;
        const int left = (mask.Width - 1) / 2;
        // Stays in force for border types other than the two below.
        IppStatus status = ippStsBadArgErr;
        if (border == ippBorderConst)
            status = ippiCopyConstBorder_8u_C4R(src, src_step, size, buffer, layout->step, layout->reach, top, left,
                                                border_value);
        else if (border == ippBorderRepl)
            status =
                ippiCopyReplicateBorder_8u_C4R(src, src_step, size, buffer, layout->step, layout->reach, top, left);
        if (status == ippStsNoErr)
            FilterCopy<4>(*layout, buffer, {dst, dst_step});
        return status;
    });
}

}  // namespace zazodi::kernels
