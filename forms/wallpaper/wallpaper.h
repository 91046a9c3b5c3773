#pragma once

#include "base/win32.h"

namespace zazodi {

class TDIB;
class TDIBmp;
class TWinControl;

// A bitmap cut in nine: its corners keep their size, and what lies between them repeats.
struct TWallPaperLayout {
    // Without a bitmap, or with an empty one, the colour of Control is used.
    TDIBmp* Bmp = nullptr;
    // The size of the corners, in pixels of the bitmap.
    TRect Border;
    // Where the bitmap's corner lies in the area that is covered; zero or negative.
    TPoint Origin;
    const TWinControl* Control = nullptr;

    bool HasWallPaper() const;
};

// Both cover (0, 0, width, height), as far as the clip reaches. `alpha` is that of the plain colour.
void DrawWallPaper(const TWallPaperLayout& layout, HDC dc, int width, int height);
void DrawWallPaperDIB(const TWallPaperLayout& layout, TDIB& target, int width, int height, int alpha);

// For WM_NCPAINT, with its region. Without a wallpaper the border is a bevel inside `black_lines` black lines.
void PaintWindowBorder(TWinControl* control, HRGN region, const TWallPaperLayout& layout, int black_lines);

}  // namespace zazodi
