#pragma once

#include "graphics/dib.h"

namespace zazodi {

// Only dmAlphaBlend, and only at 32 bits, draws other than as a plain copy.
enum TDIBmpDrawMode { dmNormal, dmTransparent, dmBlend, dmAlphaBlend };

struct TFrameBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// A bitmap that may be a strip of equal frames side by side.
class TDIBmp : public TDIB {
public:
    using TDIB::TDIB;

    TDIBmpDrawMode DrawMode = dmNormal;

    // Positive: the number of frames. Negative: minus the width of a frame.
    int OVCount() const { return ov_count_; }
    // 0 counts as 1.
    void SetOVCount(int value);

    int GetFrameWidth() const;
    int GetFrameCount() const;
    // A negative index is minus the frame's left edge in pixels.
    TFrameBounds FrameBounds(int index) const;
    TRect GetFrameRect(int index) const;

    // Another TDIBmp also passes on its OVCount and DrawMode.
    void Assign(const TPersistent* source) override;

    void DrawTo(TDIB& dest, int x, int y, const TRect& source_rect);
    void DrawToDC(HDC dc, int x, int y, int left, int top, int width, int height);

protected:
    void FramesRescaled(int frame_width) override;

private:
    bool DrawsWithAlpha() const { return DrawMode == dmAlphaBlend && BitCount() == 32; }

    int ov_count_ = 1;
};

}  // namespace zazodi
