/*
 * Computes colours in hue, lightness and saturation: a fixed grid for the menu, a ring of hues for
 * the colour dialog and a background for selected text. The functions keep no state, so the same
 * input gives the same colour.
 */
#include "forms/name_dialog/palette.h"

#include <cmath>

#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

constexpr int kSteps = 5;
static_assert(kSteps * kSteps == kShadesPerHue);

constexpr double kMinLightness = 0.25;
constexpr double kMaxLightness = 0.45;
constexpr double kMinSaturation = 0.075;
constexpr double kMaxSaturation = 0.4;
constexpr int kBrightnessOffset = 0;
// The lightness falls along an exponential with this ratio between its ends, so the dark steps are the finer ones.
constexpr double kLightnessRatio = 3.5;
// Only the fraction counts, since WrapHue drops the whole turn.
constexpr double kFirstHue = 1.2428571428571429;

constexpr float kSelectionLightness = 0.38f;

struct THLS {
    explicit THLS(TColor color) { ColorToHLS(color, Hue, Lightness, Saturation); }

    float Hue = 0;
    float Lightness = 0;
    float Saturation = 0;
};

float WrapHue(double hue) {
    return static_cast<float>(hue - std::floor(hue));
}

// From 0 at the first step to 1 at the last.
double Descent(int step) {
    return static_cast<double>(step % kSteps) / (kSteps - 1);
}

}  // namespace

// The index splits into saturation (its remainder by 5), lightness (the fives within a column) and
// hue (the column). Index 7 is in column 0 with saturation 0.2375 and lightness about 0.375.
TColor PaletteColor(int index) {
    const double saturation = kMaxSaturation - Descent(index) * (kMaxSaturation - kMinSaturation);
    // Runs from 1 down to 0. The middle step gives about 0.35, hence a lightness near 0.32 and not
    // 0.35.
    const double level = (std::pow(kLightnessRatio, 1 - Descent(index / kSteps)) - 1) / (kLightnessRatio - 1);
    const double lightness = kMaxLightness - (1 - level) * (kMaxLightness - kMinLightness);
    const int column = index / kShadesPerHue;
    const float hue = WrapHue(kFirstHue + static_cast<double>(column) / kPaletteHues);
    return ColorAdd(HLSToColor(hue, static_cast<float>(lightness), static_cast<float>(saturation)), kBrightnessOffset);
}

std::array<TColor, 16> HueCircle(TColor color) {
    const THLS start(color);
    std::array<TColor, 16> circle;
    for (std::size_t i = 0; i < circle.size(); ++i) {
        // Entry 0 keeps the colour's own hue, and each next one is a sixteenth of a turn further.
        const float hue = WrapHue(start.Hue + static_cast<double>(i) / circle.size());
        circle[i] = HLSToColor(hue, start.Lightness, start.Saturation);
    }
    return circle;
}

TColor SelectionShade(TColor color) {
    const THLS own(color);
    return HLSToColor(own.Hue, kSelectionLightness, own.Saturation);
}

}  // namespace zazodi
