#pragma once

#include <cstdint>

#include "runtime/signal/ipp.h"
#include "runtime/tools/shape_kernels.h"

namespace zazodi {

// A view of one value for each pixel of a span. Every step changes all of them and hands the row on to the next.
class FloatRow {
public:
    FloatRow(float* values, int count) : values_(values), count_(count) {}

    float* Data() const { return values_; }

    FloatRow SetRising(float first) const { return Then(ippsVectorSlope_32f(values_, count_, first, 1)); }
    FloatRow Set(FloatRow row) const { return Then(ippsCopy_32f(row.values_, values_, count_)); }
    FloatRow SetSum(FloatRow row, float x) const { return Then(ippsAddC_32f(row.values_, x, values_, count_)); }
    FloatRow SetProduct(FloatRow row, float x) const { return Then(ippsMulC_32f(row.values_, x, values_, count_)); }
    FloatRow SetSquare(FloatRow row) const { return Then(ippsSqr_32f(row.values_, values_, count_)); }
    FloatRow SetDifference(float x, FloatRow row) const {
        return Then(ippsSubCRev_32f(row.values_, x, values_, count_));
    }
    // The quicker root will do while the results that matter are small.
    FloatRow SetRoot(FloatRow row, float largest) const {
        return Then((largest < 256 ? ippsSqrt_32f_A11 : ippsSqrt_32f_A21)(row.values_, values_, count_));
    }

    FloatRow Add(float x) const { return Then(ippsAddC_32f_I(x, values_, count_)); }
    FloatRow SubtractFrom(float x) const { return Then(ippsSubCRev_32f_I(x, values_, count_)); }
    FloatRow Multiply(float x) const { return Then(ippsMulC_32f_I(x, values_, count_)); }
    FloatRow Multiply(FloatRow row) const { return Then(ippsMul_32f_I(row.values_, values_, count_)); }
    FloatRow Square() const { return Then(ippsSqr_32f_I(values_, count_)); }
    FloatRow Atan() const { return Then(ippsAtan_32f_A11(values_, values_, count_)); }
    FloatRow Exp() const { return Then(ippsExp_32f_A11(values_, values_, count_)); }
    FloatRow AtMost(float x) const { return Then(ippsThreshold_GT_32f_I(values_, count_, x)); }
    FloatRow AtLeast(float x) const { return Then(ippsThreshold_LT_32f_I(values_, count_, x)); }
    FloatRow ClampToUnit() const { return AtMost(1).AtLeast(0); }

    FloatRow Triangle(float frequency, float amplitude) const {
        TriangleShape(values_, values_, count_, frequency, amplitude);
        return *this;
    }

    FloatRow Bump() const {
        BumpShape(values_, values_, count_);
        return *this;
    }

    // In place, so the row is used up.
    std::int32_t* ToIntegers(IppRoundMode mode) const {
        auto* const integers = reinterpret_cast<Ipp32s*>(values_);
        ippsConvert_32f32s_Sfs(values_, integers, count_, mode, 0);
        return integers;
    }

private:
    // Only an empty row is refused, and that needs nothing done.
    FloatRow Then(IppStatus) const { return *this; }

    float* values_;
    int count_;
};

}  // namespace zazodi
