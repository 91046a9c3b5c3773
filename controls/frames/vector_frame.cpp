/*
 * Looks a frame's style up in a table that names three functions: one chooses the look, one the
 * outline and one paints the body. PaintFrame calls them in that order, because the outline is
 * worked out from the look and the body is given the results of both. In between it places the
 * face inside outline and rim and puts the face's path into the bitmap's engine. The content
 * rectangle travels through the body painter, and what that leaves in it replaces the caller's
 * params.Rect.
 */
#include "controls/frames/vector_frame.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "controls/frames/frame_shape.h"
#include "controls/frames/vector/frame_body.h"
#include "controls/frames/vector/frame_outline.h"
#include "graphics/dib_scopes.h"

namespace zazodi {
namespace {

// Rows are found by their style, so their order is free except for the first, which also serves a
// style that has no row. The assertion below the table only compares the number of rows with the
// enum's range.
struct VectorStyle {
    TBtnFrameStyle style;
    TFrameLook (*look)(const TBtnFrameParams&);
    TFrameOutline (*outline)(const TBtnFrameParams&, const TFrameLook&);
    void (*paint_body)(TFrameBody&);
};

// clang-format off
constexpr VectorStyle kVectorStyles[] = {
    {FS_Sober,                   SoberLook,       ContrastOutline, PaintSoberBody},
    {FS_SoberCombo,              ComboLook,       ComboOutline,    PaintComboBody},
    {FS_SoberDarkBottom,         DarkBottomLook,  ContrastOutline, PaintSoberBody},
    {FS_SoberFlat,               FlatLook,        ContrastOutline, PaintFlatBody},
    {FS_SoberLight,              LightLook,       ContrastOutline, PaintFlatBody},
    {FS_SoberLightFill,          LightFillLook,   ContrastOutline, PaintPlainBody},
    {FS_SoberGlass,              GlassLook,       ContrastOutline, PaintGlassBody},
    {FS_SoberPlain,              PlainLook,       ContrastOutline, PaintPlainBody},
    {FS_Pad,                     PadLook,         PadOutline,      PaintPadBody},
    {FS_TitleBar,                RimlessLook,     NoOutline,       PaintTitleBarBody},
    {FS_DigiWheel,               SunkenLook,      ContrastOutline, PaintDigiWheelBody},
    {FS_SoberSunken,             SunkenLook,      ContrastOutline, PaintSunkenBody},
    {FS_SoberOutline,            FadeOutLineLook, NoOutline,       PaintLineBody},
    {FS_SoberOutlineColor,       LineLook,        NoOutline,       PaintLineBody},
    {FS_SoberOutlineTransparent, FadeInLineLook,  NoOutline,       PaintLineBody},
    {FS_SoberOutlineSwitch,      FadeInLineLook,  NoOutline,       PaintLineBody},
    {FS_SoberOutlineFill,        FadeInLineLook,  NoOutline,       PaintFilledLineBody},
    {FS_SoberPlainFadeIn,        FadeInLook,      ContrastOutline, PaintPlainBody},
    {FS_Channel,                 ChannelLook,     ContrastOutline, PaintChannelBody},
    {FS_PanelTab,                PanelTabLook,    ContrastOutline, PaintPlainBody},
    {FS_DistinctArrow,           ComboLook,       ComboOutline,    PaintDistinctArrowBody},
    {FS_ColorBtn,                ColorBtnLook,    ContrastOutline, PaintFlatBody},
    {FS_Pad2Color,               SplitPadLook,    FixedOutline,    PaintSplitPadBody},
};
// clang-format on
static_assert(std::size(kVectorStyles) == FS_Pad2Color - FS_VectorTransparent);

const VectorStyle& StyleOf(TBtnFrameStyle style) {
    const auto found = std::ranges::find(kVectorStyles, style, &VectorStyle::style);
    return found != std::end(kVectorStyles) ? *found : kVectorStyles[0];
}

// Content may lie on the rim, but keeps clear of the outline and the corners.
TFrameRect ContentOf(TBtnFrameParams params, float outline_room) {
    // The line width is taken off only while the corner inset is applied, and then given back.
    // With a line of 1 and an outline room of 2, the inset works on a rectangle shrunk by 3, and
    // the result ends up 2 inside the frame, plus the inset.
    const float line = params.Metrics->LineWidthF;
    params.Rect = params.Rect.Shrunk(line + outline_room);
    ApplyFrameContentInset(params);
    return params.Rect.Grown(line);
}

// Takes params by value, so that the face replaces the frame's rectangle in the copy alone.
void AddFacePath(TBtnFrameParams params, const TFrameRect& face, TDIB& dib) {
    params.Rect = face;
    AddFrameShapePath(params, dib);
}

// Answers the content rectangle.
TFrameRect PaintFrame(const TBtnFrameParams& params, TDIB& dib) {
    const VectorStyle& style = StyleOf(params.Style);
    const TFrameLook look = style.look(params);
    // An unpressed frame with a fully transparent base paints nothing and adds no path. Its
    // content gets the outline's room as well.
    const bool faded_away = params.Pressed == 0 && look.Base.A() == 0;
    if (faded_away)
        return ContentOf(params, 0);

    const TFrameOutline outline = style.outline(params, look);
    const TFrameRect face = params.Rect.Shrunk(look.RimWidth + outline.Room);
    // In a frame too small for its lines the face is inside out, and would push them beyond the frame.
    std::optional<ScopedClip> confined;
    // A frame 4 wide that loses 2.5 on each side has a face of width -1. The clip lasts until this
    // function returns, so it holds for outline and body alike.
    if (face.Width() <= 0 || face.Height() <= 0)
        confined.emplace(dib, params.Rect.Rounded());
    // With kCallerPathCorners the engine must already hold the path when this function is called.
    if (params.Corners != kCallerPathCorners)
        AddFacePath(params, face, dib);

    IAggEngine& engine = dib.GetVectorEngine();
    engine.SetLineJoin(TAggLineJoin::Round);
    PaintFrameOutline(dib, params, outline, look.RimWidth);
    if (look.RimWidth != 0)
        engine.SetStrokeBand(look.RimWidth, look.RimWidth + kSeamOverlap);
    TFrameBody body{dib, engine, params, look, outline.Room, face, ContentOf(params, outline.Room)};
    style.paint_body(body);
    // The outline or the body may have left mitred joins behind, and the engine outlives this
    // frame.
    engine.SetLineJoin(TAggLineJoin::Round);
    return body.Content;
}

}  // namespace

void PaintVectorFrame(TBtnFrameParams& params, TDIB& dib) {
    // An outline style with an empty BorderStyleEx is not painted, and params.Rect stays as it
    // was.
    if (!IsOutlineStyle(params.Style) || !params.BorderStyleEx.Empty())
        params.Rect = PaintFrame(params, dib);
}

}  // namespace zazodi
