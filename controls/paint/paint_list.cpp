/*
 * Works out, topmost first, which part of a quick control and of the controls in it can still be
 * seen, so that hidden parts need no painting. BuildPaintList passes one region of what is still
 * uncovered through the overlay, the children and the control itself. AddEntry records what is
 * left for each and cuts opaque parts out, so the order of these steps decides the result. Nested
 * quick controls get their own lists by recursion, from the same region.
 */
#include "controls/paint/paint_list.h"

#include <ranges>

#include "controls/core/control_tools.h"
#include "controls/paint/quick_canvas.h"
#include "controls/paint/regions.h"
#include "graphics/dib_types.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

TRect OutsideInParent(const TControl* child) {
    return child->GetRect_Outside().Moved(GetControlPos(child));
}

// Reset also marks a list as built, so a hidden tree counts as done, with nothing to paint.
void BuildEmptyPaintList(TWinControl* control) {
    GetQuickCanvas(control)->PaintListNeeded().Reset();
    for (TWinControl* const child : control->WinControls()) {
        if (IsNonRootQuickControl(child))
            BuildEmptyPaintList(child);
    }
}

void AddQuickWindow(TQuickPaintList& list, TWinControl* child, const TRect& area, HRGN base_clip, HRGN uncovered) {
    const TPoint pos = GetControlPos(child);
    if (child->HandleAllocated() && child->Visible())
        list.AddEntry(child, pos, area, uncovered, TPaintKind::WindowedChild);

    // What a translucent child paints opaquely covers its own background, but nothing below the child.
    const UniqueRegion copy = child->PaintAlpha < kFullAlpha ? CopyRegion(uncovered) : nullptr;
    const HRGN region = copy ? copy.get() : uncovered;
    // The child's list is built in the child's coordinates. The regions are shifted in place, so
    // what the child covers is gone for the caller too, which needs them moved back before it
    // turns to the next sibling.
    MoveRegion(region, -pos);
    MoveRegion(base_clip, -pos);
    BuildPaintList(child, base_clip, region, area.Moved(-pos));
    MoveRegion(region, pos);
    MoveRegion(base_clip, pos);
}

void AddChildren(TQuickPaintList& list, const TWinControl* control, const TRect& rect, HRGN base_clip, HRGN uncovered) {
    for (TWinControl* const child : control->WinControls() | std::views::reverse) {
        const TRect area = ClippedRect(OutsideInParent(child), rect);
        if (IsNonRootQuickControl(child)) {
            AddQuickWindow(list, child, area, base_clip, uncovered);
        } else if (child->Visible() && base_clip) {
            // It paints itself and must not be painted over.
            const TRect window = ClippedRect(child->BoundsRect(), area);
            // Out of `uncovered`, so that nothing lower is listed here; out of `base_clip`, so
            // that the root's clip leaves this window out.
            SubtractFromRegion(uncovered, window);
            SubtractFromRegion(base_clip, window);
        }
    }
    // These come after the windowed children, which lie above them.
    for (TControl* const child : control->GraphicControls() | std::views::reverse) {
        if (child->Visible() && !GetQuickFlags(child).Has(qfNoSelfPaint)) {
            list.AddEntry(child, GetControlPos(child), ClippedRect(OutsideInParent(child), rect), uncovered,
                          TPaintKind::GraphicChild);
        }
    }
}

}  // namespace

void TQuickPaintList::Reset() {
    // SetCount leaves the records in place, so their regions and control references are released
    // here.
    for (TPaintEntry* const entry : *this)
        *entry = {};
    SetCount(0);
    BaseClip.reset();
    Built = true;
}

// With 100 by 100 uncovered except for its top 20 rows, a rect from (0, 0) to (50, 50) gets Bounds
// from (0, 20) to (50, 50). That is a plain rectangle, so Region stays null.
void TQuickPaintList::AddEntry(TControl* control, TPoint offset, const TRect& rect, HRGN uncovered, TPaintKind kind) {
    const RECT corners = ToRECT(rect);
    if (rect.Empty() || !RectInRegion(uncovered, &corners))
        return;
    UniqueRegion visible = IntersectRegion(uncovered, rect);
    if (!visible)
        return;

    const TRect bounds = RegionBounds(visible.get());
    if (RegionIsRect(visible.get()))
        visible.reset();
    *Add() = {control, offset, bounds, std::move(visible), kind};

    // A windowed child covers through the entries of its own list.
    if (kind == TPaintKind::GraphicChild || kind == TPaintKind::Self)
        SubtractFromRegion(uncovered, ClippedRect(control->GetRect_Opacity().Moved(offset), rect));
}

// A control with an overlay can have two entries. The overlay's is added first, so it is the one
// found.
const TPaintEntry* TQuickPaintList::FindEntry(const TControl* control) const {
    for (const TPaintEntry* const entry : *this) {
        if (entry->Control == control)
            return entry;
    }
    return nullptr;
}

TVisiblePart TQuickPaintList::GetVisibleRegion(const TControl* control, const TRect& rect) const {
    const TPaintEntry* const entry = FindEntry(control);
    if (!entry)
        return {};
    if (!entry->Region)
        return {ClippedRect(rect, entry->Bounds)};
    UniqueRegion region = IntersectRegion(entry->Region.get(), rect);
    if (!region)
        return {};
    // Braced initializers run from left to right, so the bounds are read before the region is
    // moved away.
    return {RegionBounds(region.get()), std::move(region)};
}

void BuildPaintList(TWinControl* control, HRGN base_clip, HRGN uncovered, const TRect& rect) {
    TQuickControlCanvasEx* const canvas = GetQuickCanvas(control);
    if (!canvas || control->Destroying())
        return;
    if (!control->Visible() || !control->HandleAllocated()) {
        BuildEmptyPaintList(control);
        return;
    }

    TQuickPaintList& list = canvas->PaintListNeeded();
    list.Reset();
    // Only the outermost call on a root makes the clip. Nested calls cut their windows out of the
    // same region.
    if (!base_clip && canvas->QuickFlags.Has(qfPaintRoot)) {
        list.BaseClip.reset(control->GetRgn_BaseClip());
        base_clip = list.BaseClip.get();
    }

    const TRect outside = ClippedRect(control->GetRect_Outside(), rect);
    if (canvas->QuickFlags.Has(qfOverlay))
        list.AddEntry(control, {}, outside, uncovered, TPaintKind::Overlay);
    AddChildren(list, control, ClippedRect(GetControlRect(control), rect), base_clip, uncovered);
    if (!canvas->QuickFlags.Has(qfNoSelfPaint))
        list.AddEntry(control, {}, outside, uncovered, TPaintKind::Self);

    // Both tests are needed: a clip of 200 by 100 that lost its top 20 rows is still a plain
    // rectangle, and only its bounds tell it from an untouched one.
    if (list.BaseClip && RegionIsRect(base_clip) && RegionBounds(base_clip) == rect)
        list.BaseClip.reset();
}

}  // namespace zazodi
