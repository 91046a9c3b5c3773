#pragma once

#include "base/flags.h"

namespace zazodi {

inline constexpr int kBasePPI = 96;
inline constexpr int kHighestPPI = 4 * kBasePPI;

// The scale factors of one pixel density. A new set is that of 96 PPI.
class TDispMetrics {
public:
    // Painters only read these.
    int PPI = kBasePPI;
    float Scale = 1;  // 1 to 4: in quarters below 2, in halves above
    float InvScale = 1;
    int TruePPI = kBasePPI;  // of the physical monitor, for distances that a hand must travel
    float TrueScale = 1;
    int LineWidth = 1;
    int ThinLineWidth = 1;
    float LineWidthF = 1;
    float ThinLineWidthF = 1;
    float LineScale = 1;
    float HalfLineScale = 1;
    int IntScale = 1;

    // Both also set DragThreshold.
    void SetPPI(int ppi, int true_ppi);
    void SetUniformPPI(int ppi) { SetPPI(ppi, ppi); }
    void SetLineScale(float scale);

    // The two that give whole pixels round down.
    int ScaleRound(float x) const;
    int TrueScaleRound(float x) const;
    float ScaleFloat(float x) const { return x * Scale; }
    float TrueScaleFloat(float x) const { return x * TrueScale; }
    float Unscale(float x) const { return x * InvScale; }
};

// Controls point at one of these, so ApplyDispMetrics changes them in place.
inline constexpr TDispMetrics DefaultMetrics;  // of a newly made control
inline constinit TDispMetrics MainMetrics;     // editor panels, forms, sprite sheets, floating texts
inline constinit TDispMetrics PopupMetrics;    // menus and dialogs
inline constinit TDispMetrics ToolbarMetrics;
inline constinit TDispMetrics RoundedMetrics;  // at a whole multiple of 96 PPI

// The raw density of the first monitor; 0 when unknown.
inline int MonitorTruePPI = 0;

// How many pixels a press must move to become a drag.
inline int DragThreshold = 2;

enum TPPIFlag { pfFullScaleLines };  // without it, lines grow at half the scale
using TPPIFlags = TFlags<TPPIFlag>;
inline TPPIFlags PPIFlags = pfFullScaleLines;

}  // namespace zazodi
