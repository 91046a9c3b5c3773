#pragma once

#include "controls/frames/frame_params.h"

namespace zazodi {

class TCustomQuickBtn;
class TDIB;

// The drop-down arrow of a button, laid out for one painting.
class TDropArrow {
public:
    TDropArrow(const TCustomQuickBtn& button, const TFrameRect& content);

    // What the arrow leaves of the content rectangle.
    const TFrameRect& CaptionRect() const { return caption_rect_; }
    // A caption that reaches into the arrow's place hides it while the FX is off.
    bool ShowsBeside(double text_right) const;
    // The arrow bounces once as `blink` falls from 1 to 0.
    void Paint(TDIB& target, TColor color, float blink) const;

private:
    void ChooseShape(const TFrameRect& content);
    void PlaceAlone(const TFrameRect& content);
    void PlaceBelowCaption(const TFrameRect& content);
    void PlaceBesideCaption(const TFrameRect& content);
    TPointF SnappedCenter() const;
    int Alpha() const;

    const TCustomQuickBtn& button_;
    const bool vector_;
    const bool captioned_;
    const float content_right_;
    TFrameRect caption_rect_;
    TPointF center_;
    double size_ = 0;
    double angle_ = 0;
    int gap_ = 0;
};

}  // namespace zazodi
