/*
 * Paints the menu bar into its buffer, from back to front: the bar's face and frame, the mark of
 * the hot item, then the captions and dividing lines. The transparent style leaves out the face
 * and marks the hot item with two fading lines instead of a tab. The horizontal positions come
 * ready from the items, and the height is the bar's own. Without a buffer nothing is painted.
 */
#include "controls/menu/quick_menu_prop.h"
#include "forms/menu/new_menu.h"
#include "framework/drawing/colors.h"
#include "graphics/dib_scopes.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

// How much darker than the bar, in 256ths of its luma.
constexpr int kFrameShade = -72;
constexpr int kHotShade = -88;

constexpr int kCaptionAlpha = 272;

// The hot item as a tab that widens downwards, towards whichever neighbours it has.
struct TTab {
    TRectF Rect;
    double LeftSlant = 0;
    double RightSlant = 0;

    // Each slanted side crosses the item's edge at half height. For an item from 100 to 200 with
    // slants of 15, the top runs from 107.5 to 192.5 and the bottom from 92.5 to 207.5. The inset
    // moves the sides alone, not the top and bottom.
    void Trace(IAggEngine& engine, double inset = 0) const {
        engine.ResetPath();
        engine.MoveTo(Rect.Left + inset + LeftSlant / 2, Rect.Top);
        engine.LineTo(Rect.Right - inset - RightSlant / 2, Rect.Top);
        engine.LineTo(Rect.Right - inset + RightSlant / 2, Rect.Bottom);
        engine.LineTo(Rect.Left + inset - LeftSlant / 2, Rect.Bottom);
        engine.ClosePolygon();
    }

    void Fill(IAggEngine& engine, TColor color, double inset = 0) const {
        Trace(engine, inset);
        engine.SetFillColor(color.Opaque());
        engine.DrawPath(TAggDrawMode::Fill);
    }
};

void PaintTab(TDIB& target, const TTab& tab, const TRect& bar, int line_width, TColor face, TColor border) {
    IAggEngine& engine = target.GetVectorEngine();
    // The border comes from painting over: the whole tab is filled with a mix of both colours,
    // then the face covers all but the sides and the top and bottom bands. The last fill gives the
    // bottom band the full border colour.
    tab.Fill(engine, BlendColors(face, border, 128));
    {
        const ScopedClip between_bands(target, bar.Grown(0, -line_width));
        tab.Fill(engine, face, line_width);
    }
    const ScopedClip bottom_band(target, {bar.Left, bar.Bottom - line_width, bar.Right, bar.Bottom});
    tab.Fill(engine, border);
}

// Two lines that grow out of the background towards the open menu.
void PaintFadingEdges(TDIB& target, const TRectF& item, int line_width, TColor border) {
    IAggEngine& engine = target.GetVectorEngine();
    engine.NoLine();
    target.SetGradientColors(border.WithAlpha(0), border.Opaque());
    // The gradient spans the item's height and serves both rectangles, which lie just inside its
    // left and right edges.
    engine.LinearGradient(0, item.Top, 0, item.Bottom, TAggTarget::Fill);
    engine.Rectangle(item.Left, item.Top, item.Left + line_width, item.Bottom);
    engine.Rectangle(item.Right - line_width, item.Top, item.Right, item.Bottom);
}

}  // namespace

void TNewMenu::Paint() {
    if (!PaintDIB())
        return;
    TDIB& target = *PaintDIB();
    const TRect bar = ClientRect();
    const int line_width = Metrics().LineWidth;
    const TColor color = ColorToRGB(Color());
    const TPixel frame = ToPixel(ShadeByLuma(color, kFrameShade)).Opaque();
    const auto rect_of = [&](const TNewMenuItem& item) { return TRect{item.Left, 0, item.Right, bar.Bottom}; };

    if (style_ != CS_Transparent)
        target.FrameAndFill(bar, frame, ToPixel(color).Opaque(), kFullAlpha, line_width);

    // The pointer goes into items_ itself, so the comparisons below by address tell whether the
    // hot item is first, last or the one being drawn.
    const TNewMenuItem* const hot = hot_index_ >= 0 ? &items_[hot_index_] : nullptr;
    if (hot && style_ == CS_Transparent) {
        PaintFadingEdges(target, ToRectF(rect_of(*hot)), line_width, QuickMenuProp->BorderColor);
    } else if (hot) {
        const double slant = bar.Height() / 2.0;
        // A side at the end of the bar stays upright, and a lone item has two such sides. The
        // other sides reach into the neighbours by half a slant, which is why the captions are
        // painted after the tab.
        const TTab tab{ToRectF(rect_of(*hot)), hot == &items_.front() ? 0 : slant, hot == &items_.back() ? 0 : slant};
        PaintTab(target, tab, bar, line_width, ShadeByLuma(color, kHotShade), QuickMenuProp->BorderColor);
    }

    for (const TNewMenuItem& item : items_) {
        if (item.IsLine()) {
            // A line is one pixel wide and covers the middle third: an item from 100 to 110 in a
            // bar 30 high gets x = 105 from y = 10 to 20.
            const int middle = (item.Left + item.Right) / 2;
            target.FillRect({middle, bar.Height() / 3, middle + 1, bar.Bottom - bar.Height() / 3}, frame);
        } else {
            const TPixel ink = &item == hot ? ToPixel(ColorToRGB(extra_color_)).Opaque() : QuickFont()->GetARGB();
            target.DrawText(*QuickFont(), item.Caption, rect_of(item), QFL_HCenter | QFL_VCenterUpper, ink,
                            kCaptionAlpha);
        }
    }
}

}  // namespace zazodi
