#pragma once

// The vector and image routines that Divivuv_x64.dll exports.
//
// A length counts elements, a size counts pixels, and a step is the signed distance in bytes from one row to the
// next. No pointer needs more alignment than its type has. A null pointer or a length or size below 1 gives an error
// status and nothing is touched. No routine throws.

#include <cstdint>

#include "base/geometry.h"

namespace zazodi {

using Ipp8u = std::uint8_t;
using Ipp32s = std::int32_t;
using Ipp32u = std::uint32_t;
using Ipp64s = std::int64_t;

// Errors are negative.
enum IppStatus : int {
    ippStsNoErr = 0,
    ippStsBadArgErr = -5,
    ippStsSizeErr = -6,
    ippStsNullPtrErr = -8,
    ippStsMemAllocErr = -9,
};

struct IppiRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

constexpr IppiRect ToIppiRect(const TRect& r) {
    return {r.Left, r.Top, r.Width(), r.Height()};
}

enum IppRoundMode : int {
    ippRndZero,
    ippRndNear,  // halves to even
};

enum IppiAxis : int {
    ippAxsHorizontal,  // top and bottom change places
    ippAxsVertical,    // left and right change places
    ippAxsBoth,
};

// The result for sources A and B with constant alphas a and b, in every channel alike, rounded and saturated.
enum IppiAlphaType : int {
    ippAlphaOver,  // aA + (1 - a)bB
    ippAlphaIn,    // abA
    ippAlphaOut,   // a(1 - b)A
    ippAlphaATop,  // abA + (1 - a)bB
    ippAlphaXor,   // a(1 - b)A + (1 - a)bB
    ippAlphaPlus,  // aA + bB
    // The same for sources that already hold aA and bB.
    ippAlphaOverPremul,
    ippAlphaInPremul,
    ippAlphaOutPremul,
    ippAlphaATopPremul,
    ippAlphaXorPremul,
    ippAlphaPlusPremul,
};

// An interpolation argument is one method, optionally with the edge flag added.
inline constexpr int ippInterNearest = 1;
inline constexpr int ippInterLinear = 2;
inline constexpr int ippInterSuper = 8;     // the mean of the source area that a pixel covers
inline constexpr int ippInterLanczos = 16;  // three lobes, widened when reducing
// Also writes the pixels that the source covers only in part, and not just those whose centre it covers.
inline constexpr int ippSubpixelEdge = 0x40000000;

// What a filter sees outside its source.
enum IppiBorderType : int {
    ippBorderRepl = 1,   // the nearest edge pixel
    ippBorderConst = 6,  // the border value
};

enum IppDataType : int {
    ipp8u = 1,
};

// The one flag of ippiCopyManaged_8u_C1R: a hint that the copy will not be read again soon.
inline constexpr int ippNonTemporalStore = 1;

// X(name, parameters...) for every entry point; each returns IppStatus. The library's declarations and exports and the
// system's variables and binding are all made from this list.
// clang-format off
#define ZAZODI_SIGNAL_FUNCTIONS(X) \
    /* Switch a mode of the calling thread on or off. The first also reports the earlier underflow mask, if asked. */ \
    X(ippSetFlushToZero, int value, unsigned* underflow_mask) \
    X(ippSetDenormAreZeros, int value) \
    \
    /* Fills and copies. Source and destination may overlap. */ \
    X(ippsZero_8u, Ipp8u* dst, int length) \
    X(ippsMove_8u, const Ipp8u* src, Ipp8u* dst, int length) \
    X(ippsSet_32s, Ipp32s value, Ipp32s* dst, int length) \
    X(ippsSet_64s, Ipp64s value, Ipp64s* dst, int length) \
    X(ippsCopy_32s, const Ipp32s* src, Ipp32s* dst, int length) \
    X(ippsCopy_32f, const float* src, float* dst, int length) \
    X(ippsOrC_32u_I, Ipp32u value, Ipp32u* data, int length) \
    \
    /* Element by element; dst may be a source. Sub is data - src, SubCRev is value - element. */ \
    X(ippsAddC_32f, const float* src, float value, float* dst, int length) \
    X(ippsAddC_32f_I, float value, float* data, int length) \
    X(ippsSub_32f_I, const float* src, float* data, int length) \
    X(ippsSubCRev_32f, const float* src, float value, float* dst, int length) \
    X(ippsSubCRev_32f_I, float value, float* data, int length) \
    X(ippsMul_32f, const float* src1, const float* src2, float* dst, int length) \
    X(ippsMul_32f_I, const float* src, float* data, int length) \
    X(ippsMulC_32f, const float* src, float value, float* dst, int length) \
    X(ippsMulC_32f_I, float value, float* data, int length) \
    X(ippsSqr_32f, const float* src, float* dst, int length) \
    X(ippsSqr_32f_I, float* data, int length) \
    /* Right to at least 11 or 21 bits. The root of a negative number is NaN. */ \
    X(ippsSqrt_32f_A11, const float* src, float* dst, int length) \
    X(ippsSqrt_32f_A21, const float* src, float* dst, int length) \
    X(ippsAtan_32f_A11, const float* src, float* dst, int length) \
    X(ippsExp_32f_A11, const float* src, float* dst, int length) \
    /* Elements greater (GT) or less (LT) than the level become the level. NaN stays. */ \
    X(ippsThreshold_GT_32f, const float* src, float* dst, int length, float level) \
    X(ippsThreshold_GT_32f_I, float* data, int length, float level) \
    X(ippsThreshold_LT_32f_I, float* data, int length, float level) \
    X(ippsThreshold_GT_32s_I, Ipp32s* data, int length, Ipp32s level) \
    /* src / 2^scale, rounded and saturated; NaN gives 0. dst may be the memory of src. */ \
    X(ippsConvert_32f32s_Sfs, const float* src, Ipp32s* dst, int length, IppRoundMode mode, int scale) \
    /* dst[i] = offset + slope * i */ \
    X(ippsVectorSlope_32f, float* dst, int length, float offset, float slope) \
    \
    /* Copies of pixels of 1, 3 or 4 bytes. Areas of one image may overlap. */ \
    X(ippiCopy_8u_C3R, const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size) \
    X(ippiCopy_8u_C4R, const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size) \
    X(ippiCopyManaged_8u_C1R, const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size, int flags) \
    /* 4 bytes to 3; 3 to the first 3 of 4; 1 to the byte of 4 that dst points at. Other bytes are kept. */ \
    X(ippiCopy_8u_AC4C3R, const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size) \
    X(ippiCopy_8u_C3AC4R, const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size) \
    X(ippiCopy_8u_C1C4R, const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size) \
    /* The source lands at (left, top) of the destination; the rest gets `value` or the nearest source pixel. */ \
    X(ippiCopyConstBorder_8u_C3R, const Ipp8u* src, int src_step, TSize src_size, \
        Ipp8u* dst, int dst_step, TSize dst_size, int top, int left, const Ipp8u value[3]) \
    X(ippiCopyConstBorder_8u_C4R, const Ipp8u* src, int src_step, TSize src_size, \
        Ipp8u* dst, int dst_step, TSize dst_size, int top, int left, const Ipp8u value[4]) \
    X(ippiCopyReplicateBorder_8u_C3R, const Ipp8u* src, int src_step, TSize src_size, \
        Ipp8u* dst, int dst_step, TSize dst_size, int top, int left) \
    X(ippiCopyReplicateBorder_8u_C4R, const Ipp8u* src, int src_step, TSize src_size, \
        Ipp8u* dst, int dst_step, TSize dst_size, int top, int left) \
    \
    /* One value for each channel. Results are divided by 2^scale, rounded (halves to even) and saturated. */ \
    X(ippiSet_8u_C3R, const Ipp8u value[3], Ipp8u* dst, int step, TSize size) \
    X(ippiAddC_8u_C3IRSfs, const Ipp8u value[3], Ipp8u* data, int step, TSize size, int scale) \
    X(ippiAddC_8u_C4IRSfs, const Ipp8u value[4], Ipp8u* data, int step, TSize size, int scale) \
    X(ippiSubC_8u_C3IRSfs, const Ipp8u value[3], Ipp8u* data, int step, TSize size, int scale) \
    X(ippiSubC_8u_C4IRSfs, const Ipp8u value[4], Ipp8u* data, int step, TSize size, int scale) \
    X(ippiMulC_8u_C3IRSfs, const Ipp8u value[3], Ipp8u* data, int step, TSize size, int scale) \
    /* The first three channels times the fourth / 255, rounded. */ \
    X(ippiAlphaPremul_8u_AC4IR, Ipp8u* data, int step, TSize size) \
    X(ippiMirror_8u_C3IR, Ipp8u* data, int step, TSize size, IppiAxis axis) \
    X(ippiMirror_8u_C4IR, Ipp8u* data, int step, TSize size, IppiAxis axis) \
    /* dst may be either source. */ \
    X(ippiAlphaCompC_8u_C3R, const Ipp8u* src1, int step1, Ipp8u alpha1, const Ipp8u* src2, int step2, Ipp8u alpha2, \
        Ipp8u* dst, int dst_step, TSize size, IppiAlphaType type) \
    X(ippiAlphaCompC_8u_C4R, const Ipp8u* src1, int step1, Ipp8u alpha1, const Ipp8u* src2, int step2, Ipp8u alpha2, \
        Ipp8u* dst, int dst_step, TSize size, IppiAlphaType type) \
    \
    /* src and dst point at pixel (0, 0), which spans 0..1. The source point x lands at x * factor + shift. Pixels */ \
    /* of dst_roi that the image of src_roi does not reach are kept; nothing outside src_roi is read. */ \
    X(ippiResizeGetBufSize, IppiRect src_roi, IppiRect dst_roi, int channels, int interpolation, int* buffer_size) \
    X(ippiResizeSqrPixel_8u_C1R, const Ipp8u* src, TSize src_size, int src_step, IppiRect src_roi, \
        Ipp8u* dst, int dst_step, IppiRect dst_roi, double x_factor, double y_factor, double x_shift, double y_shift, \
        int interpolation, Ipp8u* buffer) \
    X(ippiResizeSqrPixel_8u_C3R, const Ipp8u* src, TSize src_size, int src_step, IppiRect src_roi, \
        Ipp8u* dst, int dst_step, IppiRect dst_roi, double x_factor, double y_factor, double x_shift, double y_shift, \
        int interpolation, Ipp8u* buffer) \
    X(ippiResizeSqrPixel_8u_C4R, const Ipp8u* src, TSize src_size, int src_step, IppiRect src_roi, \
        Ipp8u* dst, int dst_step, IppiRect dst_roi, double x_factor, double y_factor, double x_shift, double y_shift, \
        int interpolation, Ipp8u* buffer) \
    /* Maps one convex quadrangle onto another, nearest or linear. Here whole coordinates are pixel centres. */ \
    /* Pixels outside dst_quad, and those that come from outside src_roi, are kept. */ \
    X(ippiWarpPerspectiveQuad_8u_C4R, const Ipp8u* src, TSize src_size, int src_step, IppiRect src_roi, \
        const TPointF src_quad[4], Ipp8u* dst, int dst_step, IppiRect dst_roi, const TPointF dst_quad[4], \
        int interpolation) \
    \
    /* Each pixel becomes the rounded mean of the mask whose cell `anchor` lies on it. The pixels that the mask */ \
    /* reaches around the area are read and must exist. */ \
    X(ippiFilterBox_8u_C3IR, Ipp8u* data, int step, TSize size, TSize mask, TPoint anchor) \
    X(ippiFilterBox_8u_C4IR, Ipp8u* data, int step, TSize size, TSize mask, TPoint anchor) \
    /* The same with the anchor at (mask - 1) / 2, reading only the area itself. src and dst may overlap. */ \
    X(ippiFilterBoxBorderGetBufferSize, TSize size, TSize mask, IppDataType type, int channels, int* buffer_size) \
    X(ippiFilterBoxBorder_8u_C4R, const Ipp8u* src, int src_step, Ipp8u* dst, int dst_step, TSize size, TSize mask, \
        IppiBorderType border, const Ipp8u border_value[4], Ipp8u* buffer)
// clang-format on

}  // namespace zazodi
