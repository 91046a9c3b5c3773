#include "controls/paint/paint_engine.h"

#include "controls/core/control_tools.h"
#include "controls/paint/paint_list.h"
#include "controls/paint/paint_root.h"
#include "controls/paint/paint_surface.h"
#include "controls/paint/quick_canvas.h"
#include "controls/paint/regions.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

void PaintTree(TWinControl* control, TPaintSurface surface, TRect area);

TPaintSurface SurfaceOf(const TMessage& message) {
    const auto dc = reinterpret_cast<HDC>(message.WParam);
    TDIB* const bitmap = dc ? message.LParamAs<TDIB>() : nullptr;
    return bitmap ? TPaintSurface::Of(*bitmap) : TPaintSurface{dc};
}

void SendPaint(TControl* control, TPaintSurface surface) {
    control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC), reinterpret_cast<LPARAM>(surface.DIB));
    GdiFlush();
}

void CallPaint(TControl* control, TPaintSurface surface, bool overlay = false) {
    if (control->Destroying())
        return;
    TQuickControlCanvasEx& canvas = *GetQuickCanvas(control);
    const ScopedCanvasSurface lent(canvas, surface);
    const ScopedValue pass(canvas.OverlayPass, overlay);
    control->Paint();
}

// Runs `paint` with the bitmap's clip on each rectangle of the region in turn, or just once without a region.
void ForEachClipRect(TDIB& bitmap, HRGN region, auto paint) {
    if (!region)
        return paint();
    const ScopedClip whole(bitmap);
    for (const TRect& rect : GetRegionRects(region)) {
        if (bitmap.IntersectClipWith(rect, whole.Saved()))
            paint();
    }
}

// --- Painting from a list

void PaintOpaque(TControl* control, TPaintKind kind, TDIB& bitmap) {
    if (kind == TPaintKind::WindowedChild)
        PaintTree(control->AsWinControl(), TPaintSurface::Of(bitmap), bitmap.GetClipRect());
    else if (GetQuickCanvas(control))
        CallPaint(control, TPaintSurface::Of(bitmap), kind == TPaintKind::Overlay);
    else
        SendPaint(control, {bitmap.GetMemDC()});
}

// A window's own entries are never faded: its parent fades it as a whole, children and all.
void PaintAlphaBlended(TControl* control, TPaintKind kind, TDIB& bitmap) {
    const int alpha = control->PaintAlpha;
    if (alpha >= kFullAlpha || kind == TPaintKind::Self || kind == TPaintKind::Overlay) {
        PaintOpaque(control, kind, bitmap);
    } else if (alpha > 0) {
        TPaintBuffer layer(bitmap.GetClipRect());
        layer.CopyFrom(bitmap);
        PaintOpaque(control, kind, *layer.Surface().DIB);
        layer.CrossFadeTo(bitmap, alpha);
    }
}

void PaintEntry(const TPaintEntry& entry, TDIB& bitmap) {
    TControl* const control = entry.Control;
    const TPaintKind kind = entry.Kind;
    const TKeepAlive keep(control);
    const TPaintSurface surface = TPaintSurface::Of(bitmap);

    const ScopedSaveDC saved(surface.DC);
    if (entry.Region)
        IntersectDCClip(surface.DC, entry.Region.get());
    ScopedSurfaceView view(surface, entry.Offset);
    if (!view.ClipTo(entry.Bounds.Moved(-entry.Offset)))
        return;

    const bool per_rect = kind != TPaintKind::WindowedChild && GetQuickFlags(control).Has(qfClipPerRect);
    const UniqueRegion clip = per_rect ? GetDCClipRegion(surface.DC, {}, false) : nullptr;
    ForEachClipRect(bitmap, clip.get(), [&] { PaintAlphaBlended(control, kind, bitmap); });
}

// From the bottom up. A Paint may free or remove any control, or even have the list rebuilt from a parent's.
void PaintFromList(const TWinControl* owner, TQuickPaintList& list, TDIB& bitmap, const TRect& area) {
    const ScopedValue painting(list.Painting, true);
    for (int i = list.Count() - 1; i >= 0 && i < list.Count(); --i) {
        const TPaintEntry& entry = *list[i];
        const TControl* const control = entry.Control;
        if (control && (control == owner || control->Parent() == owner) && RectsOverlap(entry.Bounds, area))
            PaintEntry(entry, bitmap);
    }
}

// --- Painting without a list

bool CoversParent(const TControl* child, TPaintSurface surface) {
    // Without a bitmap to share, a transparent child paints its own copy of the background.
    return child->ControlStyle.Has(csOpaque) || (child->ControlStyle.Has(csQuickTransparent) && !surface.DIB);
}

void PaintBehindChildren(TWinControl* control, TPaintSurface surface) {
    const ScopedSaveDC saved(surface.DC);
    for (const TControl* const child : control->GraphicControls()) {
        const TRect bounds = child->BoundsRect();
        if (child->Visible() && CoversParent(child, surface))
            ExcludeClipRect(surface.DC, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    }
    if (GetDCClipBox(surface.DC).Empty())
        return;
    const ScopedValue lent(GetQuickCanvas(control)->DIB, surface.DIB);
    control->PaintWindow(surface.DC);
    GdiFlush();
}

void PaintWithoutList(TWinControl* control, TPaintSurface surface, const TRect& area) {
    PaintBehindChildren(control, surface);
    for (TControl* const child : WeakCopy(control->GraphicControls())) {
        if (!child || !child->Visible() || !RectsOverlap(child->BoundsRect(), area))
            continue;
        ScopedSurfaceView view(surface, GetControlPos(child));
        if (view.ClipTo(GetControlRect(child)))
            SendPaint(child, surface);
    }
}

// --- A window as a whole

void PaintTree(TWinControl* control, TPaintSurface surface, TRect area) {
    ScopedSurfaceView view(surface);
    if (control->Destroying() || !view.ClipTo(area))
        return;
    TQuickPaintList* const list = GetPaintList(control);
    if (list && surface.DIB && !control->ControlState.Has(csPaintCopy))
        PaintFromList(control, *list, *surface.DIB, area);
    else
        PaintWithoutList(control, surface, area);
}

bool PaintsBuffered(const TWinControl* control) {
    return GetQuickFlags(control).Has(qfBuffered) || GetPaintList(control);
}

// `update`, when given, is the part of `area` that needs painting.
void PaintOnDC(TWinControl* control, HDC dc, const TRect& area, HRGN update) {
    if (area.Empty() || control->Destroying())
        return;
    if (!PaintsBuffered(control))
        return PaintTree(control, {dc}, area);

    EnsurePaintListBuilt(FindPaintRoot(control));
    const ScopedSaveDC saved(dc);
    if (const TQuickPaintList* const list = GetPaintList(control); list && list->BaseClip)
        IntersectDCClip(dc, list->BaseClip.get());

    TPaintBuffer buffer(area);
    if (update)
        IntersectDCClip(buffer.Surface().DC, update);
    PaintTree(control, buffer.Surface(), area);
    buffer.CopyTo(dc);
}

void PaintUpdateRegion(TWinControl* control) {
    const HWND window = control->WindowHandle();
    if (!window)
        return;
    if (IsPaintedByRoot(control)) {
        ValidateRect(window, nullptr);
        return;
    }
    const UniqueRegion update = PaintsBuffered(control) ? GetUpdateRegion(window) : nullptr;
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    const ScopeExit end_paint([&] { EndPaint(window, &paint); });
    PaintOnDC(control, dc, ToRect(paint.rcPaint), update.get());
}

// --- A windowless control on its own

void PaintParentBackground(TControl* control, TPaintSurface surface) {
    TWinControl* const parent = control->Parent();
    const TKeepAlive keep(parent);
    const ScopedSurfaceView view(surface, -GetControlPos(control));
    // A parent that leaves its background to WM_ERASEBKGND paints none.
    const RECT box = ToRECT(GetDCClipBox(surface.DC));
    FillRect(surface.DC, &box, parent->Brush().Handle());
    parent->PaintWindow(surface.DC);
    GdiFlush();
}

void PaintGraphicBuffered(TControl* control, TDIB& bitmap, HRGN clip) {
    ScopedSurfaceView view(TPaintSurface::Of(bitmap));
    if (view.ClipTo(GetControlRect(control)))
        ForEachClipRect(bitmap, clip, [&] { CallPaint(control, TPaintSurface::Of(bitmap)); });
}

}  // namespace

void QuickPaintHandler(TWinControl* control, TMessage& message) {
    const TKeepAlive keep(control);
    const TPaintSurface surface = SurfaceOf(message);
    if (surface.DIB) {
        EnsurePaintListBuilt(FindPaintRoot(control));
        PaintTree(control, surface, surface.DIB->GetClipRect());
    } else if (surface.DC) {
        PaintOnDC(control, surface.DC, GetDCClipBox(surface.DC), nullptr);
    } else {
        PaintUpdateRegion(control);
    }
    message.Result = 0;
}

void QuickGraphicPaintHandler(TControl* control, TMessage& message) {
    const TPaintSurface surface = SurfaceOf(message);
    if (!surface.DC || control->Destroying())
        return;
    const TQuickFlags flags = GetQuickFlags(control);
    if (!flags.Has(qfBuffered))
        return CallPaint(control, {surface.DC});

    const UniqueRegion clip = flags.Has(qfClipPerRect) ? GetDCClipRegion(surface.DC, {}, !surface.DIB) : nullptr;
    if (surface.DIB)
        return PaintGraphicBuffered(control, *surface.DIB, clip.get());

    const TRect area = ClippedRect(GetDCClipBox(surface.DC), GetControlRect(control));
    if (area.Empty())
        return;
    TPaintBuffer buffer(area);
    if (flags.Has(qfTransparent) && control->Parent())
        PaintParentBackground(control, buffer.Surface());
    PaintGraphicBuffered(control, *buffer.Surface().DIB, clip.get());
    buffer.CopyTo(surface.DC);
}

void RenderControlToDIB(TControl* control, TDIB& bitmap, int x, int y) {
    TPoint offset{-x, -y};
    TWinControl* const windowed = control->AsWinControl();
    TWinControl* const root = windowed ? FindPaintRoot(windowed, offset) : FindPaintRootAbove(control, offset);
    if (!root || !GetQuickCanvas(root) || bitmap.GetEmpty())
        return;
    if (!bitmap.GetMemDC()) {
        const ScopedClip keep_clip(bitmap);
        bitmap.MakeDIBSection();
    }

    const TKeepAlive keep(root);
    EnsurePaintListBuilt(root);
    const TPaintSurface surface = TPaintSurface::Of(bitmap);
    const ScopedSaveDC saved(surface.DC);
    SetWindowOrgEx(surface.DC, -bitmap.Origin().X, -bitmap.Origin().Y, nullptr);
    const ScopedSurfaceView view(surface, -offset);
    PaintTree(root, surface, bitmap.GetClipRect());
}

}  // namespace zazodi
