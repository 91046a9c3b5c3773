/*
 * Compares whole-pixel frames, borders and GDI fills with small drawings in text. SketchOf
 * prepares a bitmap in a marker colour, lets the painter work on it and passes it to Sketch, which
 * turns each pixel's red into a character, row by row. An underscore in an expected drawing
 * therefore means that the painter left the pixel alone, and a changed shade shows up as another
 * letter. Glass has too many shades for the legend and is checked by number.
 */
#include "controls/frames/old_frames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "controls/frames/borders.h"
#include "controls/frames/gdi_fills.h"
#include "framework/drawing/canvas.h"
#include "graphics/dib.h"
#include "tests/controls/frames/style_names.h"

namespace zazodi::test {
namespace {

// Red is 128 + 40 k for the shade k; blue is different, to show up exchanged channels.
constexpr TColorShades kShades{TColor::FromRGB(128, 100, 90), TColor::FromRGB(88, 60, 50),
                               TColor::FromRGB(168, 140, 130), 40};
constexpr TPixel kUntouched{0x11223344};

// The red of each pixel as one character, with a space between rows.
std::string Sketch(const TDIB& dib) {
    // A full step is 40: D is one below the base of 128, L one above and P two above. Shades in
    // between have their own letters, such as M for 128 + 1.4 * 40 = 184.
    static const std::map<int, char> kLegend{{0, '#'},   {0x22, '_'}, {88, 'D'},  {99, 'd'},  {100, 'e'}, {108, 'f'},
                                             {116, 'h'}, {124, '-'},  {126, '='}, {128, '.'}, {132, '+'}, {133, '*'},
                                             {137, 'm'}, {138, 'q'},  {148, 'r'}, {150, 's'}, {156, 't'}, {168, 'L'},
                                             {184, 'M'}, {194, 'N'},  {198, 'O'}, {208, 'P'}};
    // GDI may still hold back drawing calls, and the bitmap's memory is read directly below.
    GdiFlush();
    std::string sketch;
    for (int y = 0; y < dib.Height(); ++y) {
        sketch += y > 0 ? " " : "";
        for (int x = 0; x < dib.Width(); ++x) {
            const auto known = kLegend.find(dib.GetPixel32(x, y).R());
            // A level outside the legend becomes a question mark, which a drawing can also expect.
            sketch += known != kLegend.end() ? known->second : '?';
        }
    }
    return sketch;
}

std::string SketchOf(int width, int height, auto paint) {
    TDIB dib(width, height);
    // Red 0x22 is the underscore of the legend.
    dib.FillRect(dib.GetBoundsRect(), kUntouched);
    paint(dib, dib.GetBoundsRect());
    return Sketch(dib);
}

std::string SketchFrame(TBtnFrameStyle style, bool down, int width = 6, int height = 7) {
    return SketchOf(width, height, [&](TDIB& dib, TRect rect) { PaintOldFrame(style, dib, rect, kShades, down); });
}

TEST(OldFrames, PixelByPixel) {
    const struct {
        TBtnFrameStyle style;
        const char* up;
        const char* down;
    } cases[] = {
        {FS_Tesk3D, "NLLLD# L**qD# L**qD# L==qD# LqqsD# DDDDD# ######",
         "###### #DDDD# #D++d# #D++d# #D==d# #Dddd# ######"},
        {FS_TeskFlat, "OLLLLD LhhhqD Lh..qD Lh..qD Lh..qD LqqqsD DDDDDD",
         "###### #DDDDD #D...D #D...D #D...D #D...D #DDDDD"},
        {FS_TeskFlat2, "NLLLLD L***qD L***qD L===qD L---qD LqqqsD DDDDDD",
         "DDDDDD D++++d D++++d D++++d D====d D----d Dddddd"},
        {FS_TeskGradient, "LLLLD# LhhqD# LhsqD# Lh-qD# LqqrD# DDDDD# ######",
         "###### #DDDD# #Drrr# #D???# #D???# #Dfff# ######"},
        {FS_Raised, "LLLLLD L....D L....D L....D L....D L....D DDDDDD",
         "DDDDDL D....L D....L D....L D....L D....L LLLLLL"},
        {FS_Engraved, "DDDDDL DLLLDL DL..DL DL..DL DL..DL DDDDDL LLLLLL",
         "DDDDDL D####L D#...L D#...L D#...L D#...L LLLLLL"},
        {FS_FlatBorder, "###### #MMMM# #M..M# #M..M# #M..M# #MMMM# ######",
         "###### #DDDD# #D...# #D...# #D...# #D...# ######"},
        {FS_Glass2, "Ptttt# t###e# t###e# t###e# t###e# teee.# ######",
         "Ptttt# t###e# t###e# t###e# t###e# teee.# ######"},
        {FS_TeskFlatOld, "OLLLLD LhhhqD Lh..qD Lh..qD Lh..qD LqqqsD DDDDDD",
         "DDDDDD D..... D..... D..... D..... D..... D....."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SketchFrame(c.style, false), c.up) << kFrameStyleNames[c.style];
        EXPECT_EQ(SketchFrame(c.style, true), c.down) << kFrameStyleNames[c.style];
    }
    // At 2 by 3 the edges take all the room and nothing of the face is left.
    EXPECT_EQ(SketchFrame(FS_TeskFlat2, false, 2, 3), "ND LD DD");
    EXPECT_EQ(SketchFrame(FS_Plain, true, 2, 1), "..");
    // Styles that this painter does not handle leave the bitmap untouched.
    for (const TBtnFrameStyle other : {FS_Bitmap, FS_Transparent, FS_VectorTransparent, FS_Pad2Color})
        EXPECT_EQ(SketchFrame(other, false, 2, 1), "__");
}

TEST(OldFrames, GlassDeepensTowardsTheBottom) {
    TDIB dib(3, 6);
    PaintOldFrame(FS_Glass, dib, dib.GetBoundsRect(), kShades, false);
    // Shades of the right column and of the middle one, from top to bottom. They darken at first
    // and get lighter again in the last rows.
    const int sides[] = {140, 125, 122, 119, 118, 128}, panes[] = {130, 103, 90, 85, 94, 116};
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(dib.GetPixel32(2, y).R(), sides[y]) << y;
        EXPECT_EQ(dib.GetPixel32(1, y).R(), panes[y]) << y;
    }
    // A frame of a single row: its middle pixel takes the edge's shade, 12 above the base in all
    // three channels.
    PaintOldFrame(FS_Glass, dib, {0, 0, 3, 1}, kShades, true);
    EXPECT_EQ(dib.GetPixel32(1, 0), TPixel::FromRGB(140, 112, 102, 255));
}

TEST(Borders, LookTheSameOnACanvasAndOnABitmap) {
    const std::pair<TQuickBorderStyle, const char*> cases[] = {
        {bsRaised, "OLLLD L___D L___D L___D DDDDD"},       {bsBlack, "##### #___# #___# #___# #####"},
        {bsSingle, "DDDDL D___L D___L D___L LLLLO"},       {bsDouble, "DDDDL D###L D#_#L D###L LLLLO"},
        {bsFlatSingle, "LLLLL L___L L___L L___L LLLLL"},   {bsFlatDouble, "LLLLL L###L L#_#L L###L LLLLL"},
        {bsOpaqueDouble, "_____ _____ _____ _____ _____"},
    };
    for (const auto& [style, sketch] : cases) {
        // The same drawing must come from the bitmap painter and from the canvas painter.
        // bsOpaqueDouble draws nothing in either.
        EXPECT_EQ(SketchOf(5, 5, [&](TDIB& dib, TRect r) { PaintQuickBorderDIB(style, dib, r, kShades); }), sketch);
        EXPECT_EQ(SketchOf(5, 5, [&](TDIB& dib, TRect r) { PaintQuickBorder(style, dib.GetCanvas(), r, kShades); }),
                  sketch);
    }
    TDIB dib(5, 5);
    PaintQuickBorderDIB(bsDouble, dib, dib.GetBoundsRect(), kShades);
    // The drawings compare red alone, so two whole pixels are checked for the other channels and
    // for alpha.
    EXPECT_EQ(dib.GetPixel32(0, 0), ToPixel(kShades.Dark));
    EXPECT_EQ(dib.GetPixel32(1, 1), TPixel(0xFF000000));
}

TEST(GdiFills, FramesGradientsAndUpsideDownRectangles) {
    const auto on_canvas = [](int width, int height, auto paint) {
        return SketchOf(width, height, [&](TDIB& dib, TRect rect) { paint(dib.GetCanvas(), rect); });
    };
    const auto gradient = [](TCanvas& c, TRect r) { VerticalGradientGDI(c, r, kShades.Dark, kShades.Light); };
    // A single row is too low for a gradient and stays unpainted.
    EXPECT_EQ(on_canvas(1, 1, gradient), "_");
    // The first colour passed ends up at the bottom and the second at the top. The middle is their
    // mean, (88 + 168) / 2 = 128.
    EXPECT_EQ(on_canvas(1, 3, gradient), "L . D");
    EXPECT_EQ(on_canvas(3, 3, [](TCanvas& c, TRect r) { FrameAndFillGDI(c, r, clBlack, kShades.Base); }),
              "### #.# ###");
    // The dark side wins both shared corners, and the inside is left alone.
    EXPECT_EQ(on_canvas(3, 3, [](TCanvas& c, TRect r) { Frame3DGDI(c.Handle(), r, kShades.Light, kShades.Dark); }),
              "LLD L_D DDD");
    EXPECT_EQ(on_canvas(2, 3,
                        [](TCanvas& c, TRect) {
                            // Top 2 and bottom 0 are exchanged, yet rows 0 and 1 of the first
                            // column are filled as if they were in order.
                            FillRectOpaqueColor(c.Handle(), {0, 2, 1, 0}, clBlack);
                        }),
              "#_ #_ __");
}

}  // namespace
}  // namespace zazodi::test
