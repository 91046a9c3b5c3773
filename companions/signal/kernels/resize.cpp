/*
 * Resamples a rectangle of an 8-bit image by separate filters for rows and columns. Resize checks
 * the arguments and builds one AxisFilter per direction. For each target row, Resample blends the
 * source rows it needs into one row of 16-bit words, and BlendColumns turns that row into target
 * pixels. The words live in the caller's buffer and are overwritten for each target row, so calls
 * that run at the same time need buffers of their own.
 */
#include <cmath>
#include <span>
#include <vector>

#include "base/simd.h"
#include "companions/signal/kernels/arguments.h"
#include "companions/signal/kernels/axis_filter.h"
#include "companions/signal/kernels/kernels.h"

namespace zazodi::kernels {
namespace {

using namespace simd;

// A target row is made in two passes. The first blends source rows into a row of words, which keep some bits of
// fraction and have room for overshoot; the second blends neighbours within that row.
constexpr int kFractionBits = 6;
// These are 8 and 20. A flat area of 100 gives 100 * 16384 >> 8 = 6400 in the words, which is 100
// with 6 bits of fraction, and then 6400 * 16384 >> 20 = 100.
constexpr int kRowShift = AxisFilter::kWeightBits - kFractionBits;
constexpr int kColumnShift = AxisFilter::kWeightBits + kFractionBits;

// Both passes work in whole vectors, so the row of words is followed by some spare ones.
constexpr std::size_t kSpareWords = 2 * kVectorBytes;

// Reads two neighbouring weights as one 32-bit value and repeats it, so each 32-bit lane holds the
// pair that MulAddPairs applies to two interleaved samples.
I16x8 WeightPair(const std::int16_t* weights) {
    return As<I16x8>(Splat<U32x4>(Load<std::uint32_t>(weights)));
}

// Two source rows with their weights: the upper row's in the even lanes, the lower row's in the
// odd ones.
struct RowPair {
    const Ipp8u* upper;
    const Ipp8u* lower;
    I16x8 weights;
};

// Calls blend(offset, load) for each vector of a source row, where `load` reads nothing past the row's end.
void ForEachVector(std::size_t bytes, auto blend) {
    std::size_t offset = 0;
    for (; offset + kVectorBytes <= bytes; offset += kVectorBytes)
        blend(offset, [](const Ipp8u* from) { return Load<U8x16>(from); });
    // Runs even if nothing is left over, so the blend may write a whole vector's worth of words
    // past the row. The spare words take that in.
    blend(offset, [rest = bytes - offset](const Ipp8u* from) { return LoadFirst<U8x16>(from, rest); });
}

// Neither this nor the next rounds: what they drop is at most a 32nd of a level.
void BlendRows(std::span<const RowPair> pairs, std::size_t bytes, Ipp8u* words) {
    ForEachVector(bytes, [=](std::size_t offset, auto load) {
        // Sixteen bytes grow to sixteen 32-bit sums, in four vectors that stay in pixel order.
        I32x4 a{}, b{}, c{}, d{};
        for (const RowPair& pair : pairs) {
            // Interleaving puts the upper and lower byte of the same position side by side, where
            // one MulAddPairs weighs and adds them.
            const U8x16 upper = load(pair.upper + offset);
            const U8x16 lower = load(pair.lower + offset);
            a += MulAddPairs(WidenLow<I16x8>(ZipLow(upper, lower)), pair.weights);
            b += MulAddPairs(WidenHigh<I16x8>(ZipLow(upper, lower)), pair.weights);
            c += MulAddPairs(WidenLow<I16x8>(ZipHigh(upper, lower)), pair.weights);
            d += MulAddPairs(WidenHigh<I16x8>(ZipHigh(upper, lower)), pair.weights);
        }
        // Each byte turns into a word, hence twice the offset.
        Store(words + 2 * offset, Narrow(a >> kRowShift, b >> kRowShift));
        Store(words + 2 * offset + kVectorBytes, Narrow(c >> kRowShift, d >> kRowShift));
    });
}

// Two weights that are not negative need no 32-bit sums: a byte in the high half of a word leaves the product in place.
void BlendTwoRows(const RowPair pair, std::size_t bytes, Ipp8u* words) {
    // A byte in the high half counts 256-fold, and MulHigh drops 16 bits, which leaves byte *
    // weight >> 8. For 200 and a weight of 8192 that is 51200 * 8192 >> 16 = 6400, or 100 with 6
    // bits of fraction.
    static_assert(kRowShift == 8);
    const auto upper_weight = Splat<U16x8>(static_cast<std::uint16_t>(pair.weights[0]));
    const auto lower_weight = Splat<U16x8>(static_cast<std::uint16_t>(pair.weights[1]));
    const auto mix = [=](U8x16 upper, U8x16 lower) {
        return MulHigh(As<U16x8>(upper), upper_weight) + MulHigh(As<U16x8>(lower), lower_weight);
    };
    ForEachVector(bytes, [=](std::size_t offset, auto load) {
        const U8x16 upper = load(pair.upper + offset);
        const U8x16 lower = load(pair.lower + offset);
        Store(words + 2 * offset, mix(ZipLow(U8x16{}, upper), ZipLow(U8x16{}, lower)));
        Store(words + 2 * offset + kVectorBytes, mix(ZipHigh(U8x16{}, upper), ZipHigh(U8x16{}, lower)));
    });
}

// The horizontal filter in the form that the second pass reads.
struct Columns {
    Columns(const AxisFilter& filter, int channels) : pairs(filter.taps / 2) {
        offsets.reserve(filter.first_source.size());
        // Offsets count from the first source pixel in use, because that is where Resample starts
        // the row of words.
        for (const int first : filter.first_source)
            offsets.push_back(BytesOf(first - filter.first_source.front(), channels * sizeof(std::int16_t)));
        weights.reserve(filter.weights.size() / 2);
        for (std::size_t tap = 0; tap < filter.weights.size(); tap += 2)
            weights.push_back(WeightPair(&filter.weights[tap]));
    }

    int pairs;
    // In bytes, one for each target pixel.
    std::vector<std::size_t> offsets;
    // The pairs of target pixel x start at x * pairs.
    std::vector<I16x8> weights;
};

// Pixels of fewer than four channels drag their neighbours' words along in the other lanes, which are never stored.
// `pairs` is a compile-time constant where that lets the compiler drop the inner loop.
template <int Channels>
void BlendColumns(const Ipp8u* words, const Columns& columns, auto pairs, Ipp8u* dst) {
    constexpr std::size_t kPixelBytes = Channels * sizeof(std::int16_t);
    const std::size_t* const offsets = columns.offsets.data();
    const I16x8* const weights = columns.weights.data();
    const auto blend = [=](std::size_t x) {
        const Ipp8u* pixel = words + offsets[x];
        // Half of the final divisor, so that this pass rounds to nearest.
        I32x4 sum = Splat<I32x4>(1 << (kColumnShift - 1));
        // Takes two neighbouring pixels per round and interleaves their channels, so each lane of
        // the sum belongs to one channel. The loads fetch eight words whatever the channel count,
        // and near the row's end they run into the spare words.
        for (int pair = 0; pair < pairs; ++pair, pixel += 2 * kPixelBytes)
            sum += MulAddPairs(ZipLow(Load<I16x8>(pixel), Load<I16x8>(pixel + kPixelBytes)), weights[x * pairs + pair]);
        return sum >> kColumnShift;
    };

    const std::size_t count = columns.offsets.size();
    std::size_t x = 0;
    if constexpr (Channels == 4) {
        // Four pixels of four channels fill one vector exactly, so the whole of it can be stored.
        for (; x + 4 <= count; x += 4)
            Store(dst + x * Channels, Narrow(Narrow(blend(x), blend(x + 1)), Narrow(blend(x + 2), blend(x + 3))));
    }
    // Writes just the bytes of the pixel, so nothing beyond the last target pixel changes.
    for (; x < count; ++x)
        StoreFirst(dst + x * Channels, Narrow(Narrow(blend(x), I32x4{}), I16x8{}), Channels);
}

template <int Channels>
void Resample(SourceRows src, const TRect& source, TargetRows dst, const AxisFilter& across, const AxisFilter& down,
              Ipp8u* words) {
    const int left = across.first_source.front();
    // Blends just the columns that the filter reads, cut off at the source's right edge. With
    // first pixels from 10 to 50, 4 taps and a right edge of 52, that is min(44, 42) = 42 pixels.
    // Taps beyond may meet stale words, but their weight is zero.
    const std::size_t used_bytes =
        BytesOf(std::min(across.first_source.back() - left + across.taps, source.Right - left), Channels);
    const Columns columns(across, Channels);
    std::vector<RowPair> rows(down.taps / 2);

    for (int y = 0; y < down.Count(); ++y) {
        const auto row = [&](int tap) {
            // Taps below the source weigh nothing, yet their rows are still loaded, so they are
            // pointed at the last row.
            return src[std::min(down.first_source[y] + tap, source.Bottom - 1)] + BytesOf(left, Channels);
        };
        for (int tap = 0; tap < down.taps; tap += 2)
            rows[tap / 2] = {row(tap), row(tap + 1), WeightPair(down.WeightsOf(y) + tap)};
        // BlendTwoRows treats weights as unsigned, so a negative one has to take the general path.
        if (rows.size() == 1 && rows[0].weights[0] >= 0 && rows[0].weights[1] >= 0)
            BlendTwoRows(rows[0], used_bytes, words);
        else
            BlendRows(rows, used_bytes, words);

        // Target pixels that the source does not reach are left untouched.
        Ipp8u* const target = dst[down.first_target + y] + BytesOf(across.first_target, Channels);
        // A single pair gets its own instance, with the count fixed at compile time.
        if (columns.pairs == 1)
            BlendColumns<Channels>(words, columns, std::integral_constant<int, 1>(), target);
        else
            BlendColumns<Channels>(words, columns, columns.pairs, target);
    }
}

bool IsUsableMapping(double factor, double shift) {
    // The first test also turns away NaN. A tiny factor such as 1e-310 is finite, but its inverse
    // is not.
    return factor > 0 && std::isfinite(factor) && std::isfinite(1 / factor) && std::isfinite(shift);
}

template <int Channels>
IppStatus Resize(SourceRows src, TSize src_size, IppiRect src_roi, TargetRows dst, IppiRect dst_roi, TPointF factor,
                 TPointF shift, int interpolation, Ipp8u* buffer) {
    return Checked({src.first, dst.first, buffer}, src_size, [=] {
        const TRect source = Inside(src_roi, src_size);
        const TRect target = Inside(dst_roi);
        if (source.Empty() || target.Empty())
            return ippStsSizeErr;
        if (!IsResamplingMethod(interpolation) || !IsUsableMapping(factor.X, shift.X) ||
            !IsUsableMapping(factor.Y, shift.Y))
            return ippStsBadArgErr;
        const AxisFilter across({source.Left, source.Right, target.Left, target.Right, factor.X, shift.X},
                                interpolation);
        const AxisFilter down({source.Top, source.Bottom, target.Top, target.Bottom, factor.Y, shift.Y}, interpolation);
        // If no target column is reached, there is nothing to write and the call still succeeds.
        // Resample must not run then, as it reads the first and last entry of `across`. An empty
        // `down` merely skips its loop.
        if (across.Count() > 0)
            Resample<Channels>(src, source, dst, across, down, buffer);
        return ippStsNoErr;
    });
}

}  // namespace

IppStatus ippiResizeGetBufSize(IppiRect src_roi, IppiRect dst_roi, int channels, int interpolation,
                               int* buffer_size) noexcept {
    return Checked({buffer_size}, SizeOf(src_roi), [=] {
        if (!HasArea(SizeOf(dst_roi)))
            return ippStsSizeErr;
        if (!IsResamplingMethod(interpolation) || (channels != 1 && channels != 3 && channels != 4))
            return ippStsBadArgErr;
        // Rows pass through one at a time, so the height plays no part. A source 100 pixels wide
        // with 4 channels needs (400 + 32) * 2 = 864 bytes. The target rectangle is checked but
        // does not change the size.
        return ReportBufferSize((BytesOf(src_roi.Width, channels) + kSpareWords) * sizeof(std::int16_t), buffer_size);
    });
}

IppStatus ippiResizeSqrPixel_8u_C1R(const Ipp8u* src, TSize src_size, int src_step, IppiRect src_roi, Ipp8u* dst,
                                    int dst_step, IppiRect dst_roi, double x_factor, double y_factor, double x_shift,
                                    double y_shift, int interpolation, Ipp8u* buffer) noexcept {
    return Resize<1>({src, src_step}, src_size, src_roi, {dst, dst_step}, dst_roi, {x_factor, y_factor},
                     {x_shift, y_shift}, interpolation, buffer);
}

IppStatus ippiResizeSqrPixel_8u_C3R(const Ipp8u* src, TSize src_size, int src_step, IppiRect src_roi, Ipp8u* dst,
                                    int dst_step, IppiRect dst_roi, double x_factor, double y_factor, double x_shift,
                                    double y_shift, int interpolation, Ipp8u* buffer) noexcept {
    return Resize<3>({src, src_step}, src_size, src_roi, {dst, dst_step}, dst_roi, {x_factor, y_factor},
                     {x_shift, y_shift}, interpolation, buffer);
}

IppStatus ippiResizeSqrPixel_8u_C4R(const Ipp8u* src, TSize src_size, int src_step, IppiRect src_roi, Ipp8u* dst,
                                    int dst_step, IppiRect dst_roi, double x_factor, double y_factor, double x_shift,
                                    double y_shift, int interpolation, Ipp8u* buffer) noexcept {
    return Resize<4>({src, src_step}, src_size, src_roi, {dst, dst_step}, dst_roi, {x_factor, y_factor},
                     {x_shift, y_shift}, interpolation, buffer);
}

}  // namespace zazodi::kernels
