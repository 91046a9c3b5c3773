#pragma once

#include "graphics/dib.h"

namespace zazodi {

// Narrows a bitmap's clip until the scope is left.
class [[nodiscard]] ScopedClip {
public:
    // Only saves the clip, for code that sets it several times.
    explicit ScopedClip(TDIB& bitmap, TEngineSync sync = TEngineSync::Follow)
        : bitmap_(bitmap), saved_(bitmap.GetClipRect()), sync_(sync) {}
    ScopedClip(TDIB& bitmap, const TRect& rect, TEngineSync sync = TEngineSync::Follow) : ScopedClip(bitmap, sync) {
        bitmap.IntersectClip(rect, sync);
    }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;
    ~ScopedClip() { bitmap_.SetClipRectEx(saved_, sync_); }

    // Whether anything is left to draw on.
    explicit operator bool() const { return !bitmap_.IsClipEmpty(); }
    const TRect& Saved() const { return saved_; }

private:
    TDIB& bitmap_;
    TRect saved_;
    TEngineSync sync_;
};

// Until the scope is left, (0, 0) addresses what was `offset`.
class [[nodiscard]] ScopedOrigin {
public:
    ScopedOrigin(TDIB& bitmap, TPoint offset, TEngineSync sync = TEngineSync::Follow)
        : bitmap_(bitmap), offset_(offset), sync_(sync) {
        bitmap.MoveOrigin(offset.X, offset.Y, sync);
    }
    ScopedOrigin(const ScopedOrigin&) = delete;
    ScopedOrigin& operator=(const ScopedOrigin&) = delete;
    ~ScopedOrigin() { bitmap_.MoveOrigin(-offset_.X, -offset_.Y, sync_); }

private:
    TDIB& bitmap_;
    TPoint offset_;
    TEngineSync sync_;
};

class [[nodiscard]] ScopedPixelMode {
public:
    ScopedPixelMode(TDIB& bitmap, TPixelMode mode) : bitmap_(bitmap), saved_(bitmap.PixelMode()) {
        bitmap.SetPixelMode(mode);
    }
    ScopedPixelMode(const ScopedPixelMode&) = delete;
    ScopedPixelMode& operator=(const ScopedPixelMode&) = delete;
    ~ScopedPixelMode() { bitmap_.SetPixelMode(saved_); }

private:
    TDIB& bitmap_;
    TPixelMode saved_;
};

}  // namespace zazodi
