#pragma once

#include <optional>

#include "base/handles.h"
#include "base/scope_exit.h"
#include "graphics/dib_scopes.h"
#include "graphics/scratch_pool.h"

namespace zazodi {

class TQuickControlCanvasEx;

// What a control is painted on. Where there is a bitmap, the context is the bitmap's own and both have the same origin.
struct TPaintSurface {
    HDC DC = nullptr;
    TDIB* DIB = nullptr;

    static TPaintSurface Of(TDIB& bitmap) { return {bitmap.GetMemDC(), &bitmap}; }
};

// Moves the origin of a surface to `offset`. That, and all clipping done meanwhile, is undone when the scope is left.
class [[nodiscard]] ScopedSurfaceView {
public:
    explicit ScopedSurfaceView(TPaintSurface surface, TPoint offset = {});

    // Narrows the context's clip to `rect`, and the bitmap's to what is left of that. False when nothing is.
    bool ClipTo(const TRect& rect);

private:
    TPaintSurface surface_;
    ScopedSaveDC saved_dc_;
    std::optional<ScopedClip> saved_clip_;
    std::optional<ScopedOrigin> origin_;
};

// A pooled bitmap that stands in for `area` of another surface, in that surface's coordinates.
class TPaintBuffer {
public:
    explicit TPaintBuffer(const TRect& area);

    TPaintSurface Surface() const { return TPaintSurface::Of(*bitmap_); }

    void CopyFrom(const TDIB& source);
    // Each of these two ends the buffer's use as a surface.
    void CopyTo(HDC dc);
    void CrossFadeTo(TDIB& target, int alpha);

private:
    TRect Finish();

    TRect area_;
    ScratchDIB bitmap_;
    std::optional<ScopedSurfaceView> view_;
};

// Gives a canvas the surface to paint on, as far as its flags ask for it, until the scope is left.
class [[nodiscard]] ScopedCanvasSurface {
public:
    ScopedCanvasSurface(TQuickControlCanvasEx& canvas, TPaintSurface surface);
    ScopedCanvasSurface(const ScopedCanvasSurface&) = delete;
    ScopedCanvasSurface& operator=(const ScopedCanvasSurface&) = delete;
    ~ScopedCanvasSurface();

private:
    TQuickControlCanvasEx& canvas_;
    ScopedValue<TDIB*> bitmap_;
};

}  // namespace zazodi
