#pragma once

#include <memory>

#include "controls/core/quick_custom_control.h"
#include "forms/framed/wp_options.h"
#include "forms/wallpaper/wallpaper.h"

namespace zazodi {

// A panel that shows a wallpaper, or its colour, and may have a border outside its client area.
class TWPControl : public TExtraQuickCustomControl {
public:
    TWPControl();

    TDIBmp& WallPaper() const { return *wallpaper_; }
    // Takes a copy; null removes the wallpaper.
    void SetWallPaper(const TDIBmp* value);
    // The part of the wallpaper that does not repeat.
    const TRect& Border() const { return layout_.Border; }
    void SetBorder(const TRect& value);
    // The thickness of the non-client area on each side.
    const TRect& WindowBorder() const { return window_border_; }
    void SetWindowBorder(const TRect& value);

    void Paint() override;
    void ChangeScale(int m, int d) override;

    TWPControlOptions Options;
    TNotifyEvent OnMove;
    // Takes the place of the wallpaper.
    TNotifyEvent OnPaint;

protected:
    ~TWPControl() override;
    void SetUp() override;
    void CreateParams(TCreateParams& params) override;
    TRect FrameInsets() const override { return window_border_; }

    void WMEraseBkgnd(TMessage& message) override { message.Result = 1; }
    void WMNCCalcSize(TMessage& message) override;
    void WMNCPaint(TMessage& message) override;
    void WMMove(TMessage& message) override;
    void WMWindowPosChanged(TMessage& message) override;

private:
    std::unique_ptr<TDIBmp> wallpaper_;
    TWallPaperLayout layout_;
    TRect window_border_;
};

}  // namespace zazodi
