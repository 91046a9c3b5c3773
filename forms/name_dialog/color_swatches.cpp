#include "forms/name_dialog/color_swatches.h"

#include "base/numeric.h"
#include "forms/name_dialog/palette.h"
#include "graphics/dib.h"

namespace zazodi {
namespace {

constexpr int kUnzoomedCell = 14;
constexpr int kFirstColumnExtraWidth = 4;
// What a very high button leaves to the rest of the first column, in cells.
constexpr int kLeastRoomBelowButton = 6;
// Sets the first column's colours apart from each other and from the palette.
constexpr int kSwatchGap = 2;

constexpr int kSignThickness = 2;
constexpr double kRingShare = 0.8;
constexpr float kRingGrowth = 0.45f;
constexpr float kRingWidth = 4.0f / 3;
constexpr float kRingOpacity = 2.0f / 3;

TPixel Solid(TColor color) {
    return ToPixel(color).Opaque();
}

// Even, so that the ring and the sign can be centred.
int CellSize(float zoom) {
    return Round(std::max(zoom, 1.0f) * kUnzoomedCell) / 2 * 2;
}

void PaintHoverRing(TDIB& target, const TRect& swatch) {
    const float radius = Round(kRingShare * std::min(swatch.Width(), swatch.Height()) / 2) + kRingGrowth;
    const float x = (swatch.Left + swatch.Right - 1) / 2.0f;
    const float y = (swatch.Top + swatch.Bottom - 1) / 2.0f;
    target.FillCircleLCD(x, y, radius - kRingWidth, radius, Solid(clBlack), kRingOpacity);
}

}  // namespace

TSize MeasureSwatch(int index, float zoom, int button_height) {
    const int cell = CellSize(zoom);
    if (index >= kFirstPaletteItem)
        return {cell, cell};

    const int width = cell + kFirstColumnExtraWidth;
    const int column = kShadesPerHue * cell;
    const int below = std::max(column - button_height, kLeastRoomBelowButton * cell);
    // A twelfth, taken up by just below a half, so that a whole twelfth that is odd goes one higher. The random colour
    // takes the rest.
    const int recent = Round(static_cast<double>(below) / kFirstPaletteItem + kJustBelowHalf);
    if (index == kMoreColorsItem)
        return {width, column - below};
    return {width, index == kRandomColorItem ? below - kRecentCount * recent : recent};
}

void PaintMoreColorsSign(TDIB& target, const TRect& rect, const TQuickMenuStyle& style, TColor color, bool hovered) {
    target.FillRect(rect, Solid(hovered ? color : style.BorderColor));
    const TPixel ink = Solid(hovered ? style.BorderColor : color);
    const TRect centre = Bounds((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2, 0, 0);
    const int arm = rect.Width() / 4;
    target.FillRect(centre.Grown(arm, kSignThickness / 2), ink);
    target.FillRect(centre.Grown(kSignThickness / 2, arm), ink);
}

void PaintSwatch(TDIB& target, const TRect& rect, const TQuickMenuStyle& style, TColor color, bool hovered) {
    TRect swatch = rect;
    if (rect.Width() > CellSize(style.Zoom)) {
        target.FillRect(rect, Solid(style.BorderColor));
        swatch.Right -= kSwatchGap;
        swatch.Top += kSwatchGap;
    }
    target.FillRect(swatch, Solid(color));
    if (hovered)
        PaintHoverRing(target, swatch);
}

}  // namespace zazodi
