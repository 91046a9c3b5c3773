#pragma once

// The one place that includes <windows.h>. Other SDK headers are included after this one.
#include <windows.h>

#include "base/geometry.h"

// These macros would rename members of ours. We always call the ...W functions by their full names.
#undef CopyFile
#undef CreateFont
#undef DeleteFile
#undef DrawState
#undef DrawText
#undef DrawTextEx
#undef GetClassName
#undef GetObject
#undef LoadBitmap
#undef MessageBox
#undef RegisterClipboardFormat
#undef TextOut

namespace zazodi {

constexpr RECT ToRECT(const TRect& r) {
    return {r.Left, r.Top, r.Right, r.Bottom};
}

constexpr TRect ToRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

constexpr POINT ToPOINT(TPoint p) {
    return {p.X, p.Y};
}

constexpr TPoint ToPoint(POINT p) {
    return {p.x, p.y};
}

// Mouse messages carry two signed 16-bit coordinates.
constexpr TPoint LParamToPoint(LPARAM packed) {
    return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

constexpr LPARAM PointToLParam(TPoint p) {
    return MAKELPARAM(p.X, p.Y);
}

// Points `entry` at an export of `module`, or at nothing when either is missing.
template <typename Function>
bool BindExport(Function*& entry, HMODULE module, const char* name) {
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    entry = reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
    return entry != nullptr;
}

}  // namespace zazodi
