/*
 * Works out the target of a step or a reset and hands it to the descendant's UpdateValue, which
 * stores it.
 */
#include "controls/value/selector.h"

#include <algorithm>

namespace zazodi {

void TCustomSelector::SetRange(TRangeEnd end, int value) {
    (end == reMin ? min_ : max_) = value;
    inv_range_ = max_ > min_ ? 1 / static_cast<double>(RangeLength()) : 0;
}

void TCustomSelector::Increment(int delta, bool wrap) {
    // In 64 bits, since the sum may overflow an int.
    const std::int64_t target = std::int64_t{value_} + delta;
    UpdateValue(wrap ? WrapToRange(target) : ClampToRange(target), true);
}

void TCustomSelector::ResetToDefault() {
    if (!HasDefaultValue())
        return;
    // A handler of OnChange may destroy the control.
    const TKeepAlive keep(this);
    UpdateValue(default_value_, true);
    if (!Destroying())
        Fire(OnRelease);
}

int TCustomSelector::ClampToRange(std::int64_t value) const {
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(value, min_), max_));
}

int TCustomSelector::WrapToRange(std::int64_t value) const {
    const std::int64_t count = RangeLength() + 1;
    if (count <= 0)
        return value_;
    // The second remainder handles negatives: in 0 to 9, 12 becomes 2 and -3 becomes 7.
    return static_cast<int>(((value - min_) % count + count) % count + min_);
}

}  // namespace zazodi
