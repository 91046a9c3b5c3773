// The non-client border of wallpaper panels and forms.
#include "base/scope_exit.h"
#include "controls/paint/regions.h"
#include "forms/dialogs/new_caption.h"
#include "forms/wallpaper/wp_form.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

// Makes GetDCEx clip as the window's styles say. The SDK's headers leave it out.
constexpr DWORD kDcxUseStyle = 0x10000;
constexpr float kBevelShadeAmount = 86;

// In window coordinates; null when none of the border needs painting.
UniqueRegion BorderRegion(const TWinControl& control, const TRect& window_on_screen, HRGN update) {
    // WM_NCPAINT passes 1 instead of a region when the whole window needs painting.
    const bool whole_window = !update || update == reinterpret_cast<HRGN>(1);
    // The region of the message belongs to the system, so the subtraction is done on a copy.
    UniqueRegion border = whole_window ? MakeRegion(window_on_screen) : CopyRegion(update);
    SubtractFromRegion(border.get(), control.GetClientRect().Moved(control.ClientOrigin()));
    // Up to here all is in screen coordinates. A window's DC starts at the window's own corner, so
    // for a window at (100, 50) the region moves by (-100, -50).
    MoveRegion(border.get(), -window_on_screen.TopLeft());
    return RegionBounds(border.get()).Empty() ? nullptr : std::move(border);
}

TColor BevelColor(const TWinControl& control) {
    const auto* const form = dynamic_cast<const TWPForm*>(&control);
    return ColorToRGB(form && form->CaptionBar ? form->CaptionBar->ActiveColor() : control.Color());
}

void PaintPlainBorder(HDC dc, TRect r, TColor color, int black_lines) {
    TCanvas canvas;
    canvas.SetHandle(dc);
    const auto fill = [&canvas](const TRect& area, TColor with) {
        canvas.Brush().SetColor(with);
        if (!area.Empty())
            canvas.FillRect(area);
    };

    canvas.Brush().SetColor(clBlack);
    // Each black line takes a pixel from all four sides, and the bevel gets what is left. A small
    // window may be used up before the lines are.
    for (int line = 0; line < black_lines && !r.Empty(); ++line, r = r.Grown(-1, -1))
        canvas.FrameRect(r);
    if (r.Empty())
        return;

    TColorShades shades;
    InitColorShades(shades, color, kBevelShadeAmount);
    // The light edges stop a pixel short, which leaves the top right and bottom left corners to
    // the dark ones. In a width of 100, the light top covers 0 to 98 and the dark right edge
    // covers 99.
    fill({r.Left, r.Top, r.Right - 1, r.Top + 1}, shades.Light);
    fill({r.Left, r.Top, r.Left + 1, r.Bottom - 1}, shades.Light);
    fill({r.Left, r.Bottom - 1, r.Right, r.Bottom}, shades.Dark);
    fill({r.Right - 1, r.Top, r.Right, r.Bottom}, shades.Dark);
    fill(r.Grown(-1, -1), color);
}

}  // namespace

void PaintWindowBorder(TWinControl* control, HRGN region, const TWallPaperLayout& layout, int black_lines) {
    const HWND window = control->WindowHandle();
    RECT on_screen;
    if (!GetWindowRect(window, &on_screen))
        return;
    const UniqueRegion border = BorderRegion(*control, ToRect(on_screen), region);
    const HDC dc = border ? GetDCEx(window, nullptr, DCX_WINDOW | kDcxUseStyle) : nullptr;
    if (!dc)
        return;
    // Declared before `saved`, and so run after it: the DC's state is restored before the DC is
    // released.
    const ScopeExit release([&] { ReleaseDC(window, dc); });
    const ScopedSaveDC saved(dc);
    // Both ways of painting below cover the whole window rectangle; this clip is what keeps them
    // off the client area.
    IntersectDCClip(dc, border.get());

    const auto [width, height] = ToRect(on_screen).Size();
    if (layout.HasWallPaper())
        DrawWallPaper({.Bmp = layout.Bmp, .Border = layout.Border}, dc, width, height);
    else
        PaintPlainBorder(dc, {0, 0, width, height}, BevelColor(*control), black_lines);
}

}  // namespace zazodi
