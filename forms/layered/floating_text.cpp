#include "forms/layered/floating_text.h"

#include <algorithm>

#include "base/numeric.h"
#include "controls/metrics/disp_metrics.h"
#include "forms/layered/generic_anim.h"
#include "framework/forms/screen.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

constexpr int kDriftDelayMs = 400;
constexpr float kSpeedUnitMs = 24;

// The alpha falls with the square of the time, from so far above opaque that the text stays a while.
constexpr int kStartingAlpha = 300;
constexpr double kFadeRate = 0.015;

constexpr float kFontHeight = 14;
constexpr float kFontWeight = 0.25F;
constexpr double kLetterSpacing = 0.25;

constexpr TRect kAmpleLayout{0, 0, 10000, 10000};
constexpr TPixel kGlowColor{0xFF000000};
constexpr float kGlowIntensity = 6;
// From the point that the caller names to the middle of the picture's left edge.
constexpr TPoint kGlowOffset{-5, 1};

void UseInterfaceFont(TQuickFont& font) {
    font.SetName(UIFontName);
    font.SetHeight(static_cast<float>(MainMetrics.ScaleRound(kFontHeight)));
    font.SetWeight(kFontWeight);
    font.XSpacing = kLetterSpacing;
}

int AlphaAfter(double ms) {
    const double root = kFadeRate * ms;
    return std::min(kStartingAlpha - Round(std::min<double>(root * root, kStartingAlpha)), kOpaqueAlpha);
}

}  // namespace

bool FloatingTextFrame(TGenericAnimForm& form) {
    form.Alpha = AlphaAfter(form.ElapsedMs);
    if (const double drifted = form.ElapsedMs - kDriftDelayMs; drifted > 0)
        form.SetBounds(form.StartRect.Moved(Round(drifted * form.DriftX), Round(drifted * form.DriftY)), false);
    form.Repaint();
    return form.Alpha > 0;
}

TGenericAnimForm* PushOlderFloatingTexts(TPoint point, TDIB& bitmap, float speed_x, float speed_y) {
    for (TGenericAnimForm* const older : AnimForms) {
        if (older->FrameProc == FloatingTextFrame && older->StartPoint == point)
            older->Elapsed = std::max(older->Elapsed, kDriftDelayMs);
    }
    TGenericAnimForm* const form = CreateAnimFormAt(point, bitmap, FloatingTextFrame);
    if (form) {
        form->DriftX = speed_x / kSpeedUnitMs;
        form->DriftY = speed_y / kSpeedUnitMs;
    }
    return form;
}

TGenericAnimForm* ShowFloatingText(TPoint point, const std::wstring& text, const TQuickFont* font, float speed_x,
                                   float speed_y, TPixel color) {
    if (text.empty())
        return nullptr;
    TQuickFont interface_font;
    if (!font)
        UseInterfaceFont(interface_font);
    TDIB picture(1, 1);
    TRect layout = kAmpleLayout;
    picture.DrawGlowText(font ? *font : interface_font, text, layout, 0, color, kGlowColor, kFullAlpha, kGlowIntensity);

    const auto [x, y] = point + kGlowOffset;
    const TPoint corner{std::min(x, Screen->DesktopRect().Right - picture.Width()), y - picture.Height() / 2};
    return PushOlderFloatingTexts(corner, picture, speed_x, speed_y);
}

}  // namespace zazodi
