/*
 * Moves or stretches child forms along with the edges of a panel whose size changes.
 * SnapChildForms picks the children that take part, has FollowPanelEdge adjust a copy of their
 * bounds for one axis and then the other, and passes the result to Place if it differs. Lying on
 * an edge is judged by exact equality, so `old_size` must be the size in which the forms were last
 * placed.
 */
#include "forms/wallpaper/child_snapping.h"

#include <ranges>

#include "forms/framed/custom_wp_form.h"
#include "forms/framed/form_snapping.h"
#include "forms/framed/insets.h"
#include "framework/components/guard.h"

namespace zazodi {
namespace {

struct TAxis {
    int TRect::*Start;
    int TRect::*End;
    TWPControlOption Stretches;
    int StartEdge;
};

constexpr TAxis kAcross{&TRect::Left, &TRect::Right, wpSnapHResize, WMSZ_LEFT};
constexpr TAxis kDown{&TRect::Top, &TRect::Bottom, wpSnapVResize, WMSZ_TOP};

// A form at 0 counts as lying on the near edge even if it reaches the far one too. On the far
// edge, a form from 600 to 800 in a panel going from 800 to 1000 moves to 800 to 1000, or becomes
// 600 to 1000 if it stretches.
void FollowPanelEdge(TCustomWPForm& form, const TAxis& axis, int old_size, int new_size, TRect& r) {
    const bool stretches = form.IsSizable() && !form.Captionized() && form.Options.Has(axis.Stretches);
    int& start = r.*axis.Start;
    int& end = r.*axis.End;
    if (start == 0) {
        if (stretches)
            end += new_size - old_size;
    } else if (end == old_size) {
        if (stretches) {
            end = new_size;
            SnapFormRect(&form, axis.StartEdge, r);
        }
        // Does nothing after a stretch, unless snapping has moved the far edge, which this brings
        // back to the panel's.
        start += new_size - end;
        end = new_size;
    }
}

void Place(TCustomWPForm& form, const TRect& r) {
    // A rolled-up form is smaller than any size that it could be quantised to.
    if (form.Captionized())
        return form.SetBoundsRect(r);
    // Only the size inside the border is quantised: of a width of 308 with borders of 8 in all,
    // 300 is quantised and the 8 added again.
    const TSize border = BorderExtent(form.NCBorder());
    form.SetBounds(r.Left, r.Top, form.QuantiseWidth(r.Width() - border.Width) + border.Width,
                   form.QuantiseHeight(r.Height() - border.Height) + border.Height);
}

}  // namespace

void SnapChildForms(TWinControl& panel, TSize old_size, TSize new_size) {
    bool locked = false;
    Guarded([&] {
        // Setting bounds can run handlers that change the panel's list, so the loop goes over a
        // copy.
        for (const auto children = WeakCopy(panel.WinControls());
             TWinControl* const child : children | std::views::reverse) {
            auto* const form = dynamic_cast<TCustomWPForm*>(child);
            if (!form || !form->ScreenSnap || form->Align() != alNone || form->Maximized())
                continue;
            TRect r = form->BoundsRect();
            FollowPanelEdge(*form, kAcross, old_size.Width, new_size.Width, r);
            FollowPanelEdge(*form, kDown, old_size.Height, new_size.Height, r);
            if (r == form->BoundsRect())
                continue;
            // Windows can lock only one window at a time, so the lock is taken once, for the first
            // form that needs it, and released only if it was obtained.
            if (!locked && form->Options.Has(wpNoFlickerSizing))
                locked = LockWindowUpdate(panel.WindowHandle());
            Place(*form, r);
        }
    });
    if (locked)
        LockWindowUpdate(nullptr);
}

}  // namespace zazodi
