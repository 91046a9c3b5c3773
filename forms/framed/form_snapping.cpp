#include "forms/framed/form_snapping.h"

#include <algorithm>

#include "base/numeric.h"
#include "controls/core/control_tools.h"
#include "forms/framed/custom_wp_form.h"
#include "forms/framed/insets.h"
#include "forms/framed/sizing_zone.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"
#include "runtime/tools/rect_tools.h"
#include "runtime/windows/input_tools.h"

namespace zazodi {
namespace {

// Beyond every screen, yet the distance between two such edges still fits an int.
constexpr int kFarAway = MaxInt / 2;

void SetWidthAt(TRect& r, int width, bool left_moves) {
    left_moves ? r.Left = r.Right - width : r.Right = r.Left + width;
}

void SetHeightAt(TRect& r, int height, bool top_moves) {
    top_moves ? r.Top = r.Bottom - height : r.Bottom = r.Top + height;
}

void ApplySizeLimits(TCustomWPForm& form, int edge, TRect& r) {
    auto [width, height] = r.Size();
    form.CanResize(width, height);
    SetWidthAt(r, width, MovesLeftEdge(edge));
    SetHeightAt(r, height, MovesTopEdge(edge));
}

// In order of precedence: the other forms that snap, then what lies outside each side of the work area.
std::vector<TRect> SnapTargets(const TCustomWPForm& form) {
    std::vector<TRect> targets;
    for (const TComponent* const component : Application->Components()) {
        const auto* const other = dynamic_cast<const TCustomWPForm*>(component);
        if (other && other != &form && other->Visible() && other->Parent() == form.Parent() && !other->Maximized() &&
            other->ScreenSnap)
            targets.push_back(other->BoundsRect());
    }
    const TRect area =
        form.Parent() ? GetControlRect(form.Parent()) : Screen->MonitorFromRect(form.BoundsRect()).WorkareaRect;
    targets.push_back({-kFarAway, area.Top, area.Left, area.Bottom});
    targets.push_back({area.Left, -kFarAway, area.Right, area.Top});
    targets.push_back({area.Right, area.Top, kFarAway, area.Bottom});
    targets.push_back({area.Left, area.Bottom, area.Right, kFarAway});
    return targets;
}

TRect Snapped(const TCustomWPForm& form, const TRect& unsnapped) {
    TRect r = unsnapped;
    int dx = form.SnapBuffer;
    int dy = form.SnapBuffer;
    for (const TRect& target : SnapTargets(form))
        SnapToRect(r, unsnapped, target, dx, dy);
    return r;
}

// The edges that stay are put out of reach of every target. An axis that is sized in steps does not snap.
void SnapMovingEdges(const TCustomWPForm& form, int edge, TRect& r) {
    const TRect snapped =
        Snapped(form, {MovesLeftEdge(edge) ? r.Left : -kFarAway, MovesTopEdge(edge) ? r.Top : -kFarAway,
                       MovesRightEdge(edge) ? r.Right : kFarAway, MovesBottomEdge(edge) ? r.Bottom : kFarAway});
    if (form.SizingSnap.X <= 1) {
        r.Left = MovesLeftEdge(edge) ? snapped.Left : r.Left;
        r.Right = MovesRightEdge(edge) ? snapped.Right : r.Right;
    }
    if (form.SizingSnap.Y <= 1) {
        r.Top = MovesTopEdge(edge) ? snapped.Top : r.Top;
        r.Bottom = MovesBottomEdge(edge) ? snapped.Bottom : r.Bottom;
    }
}

int NearestStep(int size, int least, int step) {
    step = std::max(step, 1);
    const int excess = size - least + step / 2;
    return least + std::max(excess - excess % step, 0);
}

void ApplySizingSteps(const TCustomWPForm& form, int edge, TRect& r) {
    const TSize border = BorderExtent(form.NCBorder());
    // Leaving the height alone at the sides lets a rolled-up form be made wider.
    if (edge != WMSZ_LEFT && edge != WMSZ_RIGHT)
        SetHeightAt(r, NearestStep(r.Height(), border.Height + form.MinMax().Top, form.SizingSnap.Y),
                    !MovesBottomEdge(edge));
    SetWidthAt(r, NearestStep(r.Width(), border.Width + form.MinMax().Left, form.SizingSnap.X), MovesLeftEdge(edge));
}

}  // namespace

void SnapFormRect(TCustomWPForm* form, int edge, TRect& r) {
    const bool snaps = form->ScreenSnap && !IsKeyDown(VK_MENU);
    if (!IsSizingZone(edge)) {
        if (snaps)
            r = Snapped(*form, r);
        return;
    }
    ApplySizeLimits(*form, edge, r);
    if (snaps)
        SnapMovingEdges(*form, edge, r);
    ApplySizingSteps(*form, edge, r);
}

void SnapFormPosition(TCustomWPForm* form, TPoint& position) {
    TRect r = GetControlRect(form).Moved(position);
    SnapFormRect(form, kNoZone, r);
    position = r.TopLeft();
}

}  // namespace zazodi
