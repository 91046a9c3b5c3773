#pragma once

#include <functional>

#include "controls/core/quick_win_control.h"

namespace zazodi {

class TStringList;

// The base of the windowed custom-drawn controls. To derive: override Paint and draw into PaintDIB(). Under a paint
// root the window only takes input, and the root does the painting.
class TQuickCustomControl : public TQuickCanvasOwner<TQuickWinControl> {
public:
    void PaintWindow(HDC dc) override;

protected:
    void WMPaint(TMessage& message) override;
    void WMNCHitTest(TMessage& message) override;
    void WMTouchHitTesting(TMessage& message) override;

    // The part, in own coordinates, that attracts a finger: all of a solid touch target, else nothing.
    virtual TRect TouchTargetRect() const;
};

// The point is in client coordinates.
using TOnDropFilesEvent = std::function<void(const TStringList& files, TPoint drop_point)>;

class TExtraQuickCustomControl : public TQuickCustomControl {
public:
    const TOnDropFilesEvent& OnDropFiles() const { return on_drop_files_; }
    // The window accepts dropped files while there is a handler.
    void SetOnDropFiles(TOnDropFilesEvent handler);

    // For descendants that fill their background.
    int FillAlpha = 256;

protected:
    void CreateWindowHandle(const TCreateParams& params) override;
    void WMDropFiles(TMessage& message) override;

private:
    TOnDropFilesEvent on_drop_files_;
};

}  // namespace zazodi
