#pragma once

#include <memory>

#include "forms/layered/layered_surface.h"
#include "framework/components/component.h"
#include "framework/components/message_window.h"
#include "graphics/dibmp.h"

namespace zazodi {

enum TLightweightOption { lwOwnedByApplication };

// A picture with per-pixel alpha that floats above all windows and takes neither the mouse nor the focus.
// To derive: override Paint and draw into Bitmap().
class TLightweightLayeredControl : public TComponent {
public:
    // Null until CreateHandle.
    HWND Handle() const { return handle_; }
    // Of the window's size; null until the first SetBounds.
    TDIBmp* Bitmap() const { return bitmap_.get(); }
    // True when the bitmap had to be made or resized.
    bool EnsureBitmap(int width, int height);

    // In screen coordinates; never smaller than one pixel. The window follows when it is next presented.
    const TRect& Bounds() const { return bounds_; }
    void SetBounds(const TRect& rect, bool repaint);
    void Present();

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool value);
    virtual void Show();
    virtual void Paint() {}
    virtual void Repaint();
    // Frees the object once the messages now in the queue are handled; at once when it has no window.
    virtual void Release();
    bool Releasing() const { return releasing_; }
    // Also shows the window. False when there is none afterwards.
    virtual bool CreateHandle();

    int Alpha = kOpaqueAlpha;
    // Scales Alpha; 256 leaves it as it is.
    int AlphaMultiplier = kFullAlpha;
    TFlags<TLightweightOption> Options;

protected:
    void SetUp() override;
    void TearDown() override;

private:
    static LRESULT CALLBACK StartupProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);
    LRESULT WndProc(const TMessage& message);

    HWND handle_ = nullptr;
    std::unique_ptr<TDIBmp> bitmap_;
    TRect bounds_{0, 0, 16, 16};
    bool visible_ = false;
    bool releasing_ = false;
};

// For the library's stop, after the last of these windows has gone.
void UnregisterLightweightClass();

}  // namespace zazodi
