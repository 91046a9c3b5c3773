#pragma once

#include <array>
#include <cstdint>
#include <numbers>

#include "base/flags.h"

namespace zazodi {

// How far from a corner's vertex the handles of a cubic quarter ellipse lie, as a fraction of the radius.
inline constexpr float kQuarterEllipseHandle = static_cast<float>(1 - (std::numbers::sqrt2 - 1) * 4 / 3);
// 1 / sin(pi / 4): from a square's half side to its half diagonal.
inline constexpr float kHalfDiagonal = std::numbers::sqrt2_v<float>;

inline constexpr double kTiny = 1.0 / 65536;

constexpr bool IsNotTiny(double x) {
    return x > kTiny || x < -kTiny;
}

// Indices of TRoundRectShape's arrays.
enum TShapeCorner { scTopLeft, scTopRight, scBottomRight, scBottomLeft };

// Values of TRoundRectShape::Style. Those after the quarter ellipse are shaped corners (pads, arrows and skews) of
// two curves each; any beyond the last is straight.
inline constexpr std::uint8_t kCornerStraight = 0;
inline constexpr std::uint8_t kCornerQuarterEllipse = 1;
inline constexpr std::uint8_t kCornerArrowOutH = 2;
inline constexpr std::uint8_t kCornerArrowOutV = 3;
inline constexpr std::uint8_t kCornerArrowInH = 4;
inline constexpr std::uint8_t kCornerArrowInV = 5;
inline constexpr std::uint8_t kCornerSkewH = 8;
inline constexpr std::uint8_t kCornerSkewV = 9;
inline constexpr std::uint8_t kCornerAltSkewH = 10;
inline constexpr std::uint8_t kCornerAltSkewV = 11;
inline constexpr std::uint8_t kCornerSoftPad = 12;
inline constexpr std::uint8_t kCornerPad = 13;
inline constexpr std::uint8_t kLastCornerStyle = 13;

struct TRoundRectShape {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    std::array<float, 4> RadiusX{};
    std::array<float, 4> RadiusY{};
    // Scales the curve's handles; 1 gives a true quarter ellipse.
    std::array<float, 4> Factor{};
    std::array<std::uint8_t, 4> Style{};
};

// Which corners of a filled or framed rectangle are round.
enum TRoundCorner { RoundTL, RoundTR, RoundBL, RoundBR };
using TRoundCorners = TFlags<TRoundCorner>;
inline constexpr TRoundCorners kAllCornersRound{RoundTL, RoundTR, RoundBL, RoundBR};

// How TDIB::FillArcAA shapes its lobes.
enum class TArcFlag {
    Linear,      // a triangle wave round the centre instead of its square
    Squared,     // narrower lobes
    Bump,        // lobes with flat tops
    FadeCentre,  // weaker towards the centre
    Rings,       // concentric grooves
    Quadrants,   // fixed lobes left and right, in place of the wave
};
using TArcFlags = TFlags<TArcFlag>;

}  // namespace zazodi
