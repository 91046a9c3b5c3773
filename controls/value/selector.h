#pragma once

#include <cstdint>

#include "base/numeric.h"
#include "controls/core/quick_graphic_control.h"

namespace zazodi {

// When a control shows its highlight while the shared "High Visibility" setting is on.
enum THighVisibilityMode { HV_Off, HV_Always, HV_OnDown };

enum TRangeEnd { reMin, reMax };

// The base of every control that holds an integer in a range. To derive: override UpdateValue.
class TCustomSelector : public TQuickGraphicControl {
public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int value) { SetRange(reMin, value); }
    void SetMax(int value) { SetRange(reMax, value); }
    // Leaves Value where it is, even outside the new range.
    virtual void SetRange(TRangeEnd end, int value);
    // 1 / (Max - Min), or 0 for a range without length.
    double InvRange() const { return inv_range_; }

    int Value() const { return value_; }
    // Never fires OnChange.
    void SetValue(int value) { UpdateValue(value, false); }
    // Clamps or maps the value, stores it and repaints. With `notify` a change fires OnChange.
    virtual void UpdateValue(int value, bool notify) = 0;
    // Notifies. Without `wrap` the step stops at the ends.
    void Increment(int delta, bool wrap);

    // MaxInt means that there is none.
    int DefaultValue() const { return default_value_; }
    bool HasDefaultValue() const { return default_value_ != MaxInt; }
    virtual void SetDefaultValue(int value) { default_value_ = value; }
    virtual void ResetToDefault();

    THighVisibilityMode HighVisibility() const { return high_visibility_; }
    virtual void SetHighVisibility(THighVisibilityMode value) { high_visibility_ = value; }

    TNotifyEvent OnChange;
    // An edit has ended.
    TNotifyEvent OnRelease;

protected:
    void StoreValue(int value) { value_ = value; }
    // Max - Min, which need not fit an int.
    std::int64_t RangeLength() const { return std::int64_t{max_} - min_; }
    int ClampToRange(std::int64_t value) const;
    // Counts on from Min after Max. Where Max lies below Min the answer is the current Value.
    int WrapToRange(std::int64_t value) const;

private:
    int min_ = 0;
    int max_ = 0;
    int value_ = 0;
    int default_value_ = MaxInt;
    THighVisibilityMode high_visibility_ = HV_OnDown;
    double inv_range_ = 0;
};

}  // namespace zazodi
