#pragma once

#include <memory>
#include <type_traits>

#include "base/win32.h"

namespace zazodi {

template <auto Close>
struct HandleCloser {
    template <typename Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

// Owns a handle whose empty value is null.
template <typename Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Close>>;

using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniquePalette = UniqueHandle<HPALETTE, DeleteObject>;
using UniquePen = UniqueHandle<HPEN, DeleteObject>;
using UniqueRegion = UniqueHandle<HRGN, DeleteObject>;
using UniqueMemoryDC = UniqueHandle<HDC, DeleteDC>;
using UniqueModule = UniqueHandle<HMODULE, FreeLibrary>;

struct ComReleaser {
    template <typename Interface>
    void operator()(Interface* object) const {
        object->Release();
    }
};

// Owns one reference to an object that is given up with Release().
template <typename Interface>
using UniqueInterface = std::unique_ptr<Interface, ComReleaser>;

// The device context of a window's client area, or of the screen.
class [[nodiscard]] ScopedWindowDC {
public:
    explicit ScopedWindowDC(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    ScopedWindowDC(const ScopedWindowDC&) = delete;
    ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
    ~ScopedWindowDC() { ReleaseDC(window_, dc_); }

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

class [[nodiscard]] ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

class [[nodiscard]] ScopedSaveDC {
public:
    explicit ScopedSaveDC(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    ScopedSaveDC(const ScopedSaveDC&) = delete;
    ScopedSaveDC& operator=(const ScopedSaveDC&) = delete;
    ~ScopedSaveDC() { RestoreDC(dc_, state_); }

private:
    HDC dc_;
    int state_;
};

}  // namespace zazodi
