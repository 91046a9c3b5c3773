/*
 * Draws mouse cursors from font glyphs and installs them in Screen. For each cursor the glyph is
 * measured with its outline, laid out in a square, painted as shadow, black outline and coloured
 * face, and turned into an icon handle. The font and the side length are made on first use and
 * shared by later cursors until StopGlyphCursors resets them. BuildCursors is also handed to the
 * settings followers, so it can run again while cursors are installed.
 */
#include "controls/cursors/glyph_cursors.h"

#include <algorithm>
#include <vector>

#include "base/handles.h"
#include "controls/metrics/disp_metrics.h"
#include "controls/metrics/ui_settings.h"
#include "framework/forms/screen.h"
#include "graphics/dib.h"
#include "graphics/fonts/quick_font.h"
#include "graphics/scratch_pool.h"
#include "runtime/tools/number_tools.h"
#include "runtime/windows/file_tools.h"

namespace zazodi {
namespace {

struct TCursorGlyph {
    TCursor Index;
    wchar_t Glyph;
};

// An index that is not here keeps the system's cursor. crDefault follows the input device.
constexpr TCursorGlyph kCursorGlyphs[] = {
    {crZoneLeft, L'C'}, {crZoneRight, L'D'}, {crZoneUp, L'E'},    {crZoneDown, L'F'}, {205, L'V'},
    {206, L'm'},        {207, L'W'},         {208, L'Q'},         {209, L'R'},        {210, L'P'},
    {211, L't'},        {212, L'u'},         {213, L'v'},         {crSizeAll, L'M'},  {crHandPoint, L'U'},
    {crHelp, L'R'},     {crNo, L'l'},        {crMultiDrag, L's'}, {crVSplit, L'J'},   {crHSplit, L'I'},
    {crNoDrop, L'q'},   {crDrag, L'n'},      {crUpArrow, L'P'},   {crSizeWE, L'G'},   {crSizeNWSE, L'O'},
    {crSizeNS, L'H'},   {crSizeNESW, L'N'},  {crCross, L'A'},     {crArrow, L'Z'},
};
constexpr wchar_t kMouseArrow = L'Z';
constexpr wchar_t kPenArrow = L'u';

constexpr int kBaseCursorSide = 32;
constexpr int kBaseFontSize = 16;
constexpr int kLargestFontSize = 64;
// Sides are multiples of this. Rows of a one-bit mask are padded to 16 pixels, so such a side
// leaves no padding.
constexpr int kSideGranule = 16;

constexpr float kOutlineWeight = 1.25f;
constexpr int kShadowAlpha = 64;
constexpr TPoint kShadowOffset{2, 1};
// The room that a shadow needs before and after the glyph.
constexpr int kShadowLead = 1;
// Larger than the lead, because the second copy of the shadow is shifted right and down.
constexpr int kShadowTrail = 4;

constexpr TQFFlags kFaceFlags = QFL_Baseline | QFL_NoPrefix;
constexpr TQFFlags kSilhouetteFlags = kFaceFlags | QFL_GlowPass;

// Deleted by StopGlyphCursors.
TQuickFont* cursor_font = nullptr;
// The shorter side of a cursor, fixed by the first one made.
int cursor_side = 0;
bool built = false;

TQuickFont& CursorFont() {
    if (!cursor_font) {
        cursor_font = new TQuickFont;
        cursor_font->SetFileName(L"VIZeduzev.ovfont");
        cursor_font->SetOptions(cursor_font->Options() | QFO_GlyphFont);
        cursor_font->SetWeightAspect(1);
        cursor_font->SetSize(kBaseFontSize);
        cursor_font->SetHinting(QFH_Internal);
    }
    return *cursor_font;
}

int CursorFontSize() {
    if (cursor_side == 0) {
        // Below the base resolution, which includes an unset value of 0, the system's own cursor
        // size decides.
        cursor_side = CursorsPPI >= kBasePPI ? MulDiv64(CursorsPPI, kBaseCursorSide, kBasePPI)
                                             : std::min(GetSystemMetrics(SM_CXCURSOR), GetSystemMetrics(SM_CYCURSOR));
    }
    // The font size is half the side, within limits. At one and a half times kBasePPI the side is
    // 48 and the size 24; at five times it is 160, and the resulting 80 is cut to 64.
    return std::clamp(cursor_side / (kBaseCursorSide / kBaseFontSize), kBaseFontSize, kLargestFontSize);
}

bool SystemCursorsHaveShadows() {
    // Stays FALSE if the query fails, and the cursors then get no shadow.
    BOOL shadows = FALSE;
    SystemParametersInfoW(SPI_GETCURSORSHADOW, 0, &shadows, 0);
    return shadows;
}

struct TCursorLayout {
    // Where the glyph's baseline starts.
    TPoint Origin;
    int Side = 0;

    TRect Area() const { return {0, 0, Side, Side}; }
    TRect TextRect() const { return {Origin.X, Origin.Y, Side, Side}; }
    // The hot spot hangs on the baseline's start, not on the ink, so a glyph has to be designed
    // with its pointing spot there.
    TPoint HotSpot() const { return {Origin.X, Origin.Y + 1}; }
};

TCursorLayout LayOutCursor(const TRectF& ink, bool shadow) {
    // Adding just under a half before rounding rounds up: 3.2 gives 4, while a whole 3 stays 3.
    const auto whole = [](double x) { return Round(x + kJustBelowHalf); };
    const int lead = shadow ? kShadowLead : 0;
    const TPoint origin{whole(-ink.Left) + lead, whole(-ink.Top) + lead};
    // Ink of -3.2, -5.6, 14.1, 12.3 with a shadow puts the origin at 5, 7. Right and bottom both
    // come to 20, the trail makes it 24, and the side is rounded up to 32.
    const int extent =
        std::max(whole(ink.Right) + origin.X, whole(ink.Bottom) + origin.Y) + (shadow ? kShadowTrail : 0);
    return {origin, (extent + kSideGranule - 1) / kSideGranule * kSideGranule};
}

void PaintShadow(TDIB& dib, const TQuickFont& font, const std::wstring& glyph, const TCursorLayout& layout) {
    // One copy in place and one shifted; the blur then melts them into a single soft shadow.
    for (const TPoint offset : {TPoint{}, kShadowOffset})
        dib.DrawText(font, glyph, layout.TextRect().Moved(offset), kSilhouetteFlags, {}, kShadowAlpha);
    for (int pass = 0; pass < 2; ++pass)
        dib.BoxBlur(layout.Area(), {3, 3}, {1, 1});
}

HCURSOR CursorFromPixels(const TDIB& source, const TCursorLayout& layout) {
    TDIB pixels(layout.Side, layout.Side);
    // CreateBitmap reads the rows without gaps, so the pixels go into a bitmap of exactly the
    // cursor's size first.
    source.CopyRectTo(pixels, 0, 0, layout.Area());
    // One bit for each pixel: a side of 32 takes 128 bytes. All bits are zero, which leaves the
    // transparency to the alpha of the colour bitmap.
    const std::vector<std::uint8_t> clear_bits(static_cast<std::size_t>(layout.Side) * layout.Side / 8);
    const UniqueBitmap mask(CreateBitmap(layout.Side, layout.Side, 1, 1, clear_bits.data()));
    const UniqueBitmap colors(CreateBitmap(layout.Side, layout.Side, 1, 32, pixels.RawBits()));
    ICONINFO info{.fIcon = FALSE,
                  .xHotspot = static_cast<DWORD>(layout.HotSpot().X),
                  .yHotspot = static_cast<DWORD>(layout.HotSpot().Y),
                  .hbmMask = mask.get(),
                  .hbmColor = colors.get()};
    // CreateIconIndirect copies both bitmaps, so they can be freed on return.
    return mask && colors ? CreateIconIndirect(&info) : nullptr;
}

HCURSOR RenderCursor(TQuickFont& font, const std::wstring& glyph, TColor color) {
    // The font is left with the settings made in this function, and that goes for a caller's font
    // too. The outline weight is set before measuring, so that the outline fits into the square.
    font.SetWeight(kOutlineWeight);
    font.SetFilter(QFF_None);
    font.SetSize(static_cast<float>(CursorFontSize()));
    TRectF ink{0, 0, kUnboundedExtent, kUnboundedExtent};
    // Only measures, and narrows the unbounded rectangle to the ink. A glyph without ink gives no
    // cursor.
    if (font.LayOut(glyph, ink, kSilhouetteFlags | QFL_InkBounds | QFL_LayoutOnly) == 0 || ink.Width() <= 0)
        return nullptr;
    const bool shadow = SystemCursorsHaveShadows();
    const TCursorLayout layout = LayOutCursor(ink, shadow);

    CreateScratchDIBPool();
    const ScratchDIB dib = BorrowScratchDIB(layout.Side, layout.Side, /*allow_heap=*/true);
    // A borrowed bitmap may still hold the pixels of its last use.
    dib->FillRect(layout.Area(), {});
    if (shadow)
        PaintShadow(*dib, font, glyph, layout);
    dib->DrawText(font, glyph, layout.TextRect(), kSilhouetteFlags, ToPixel(clBlack).Opaque());
    // The face goes over the heavier black silhouette, which stays visible around it as the
    // outline.
    font.SetWeight(0);
    font.SetFilter(QFF_Sharper);
    dib->DrawText(font, glyph, layout.TextRect(), kFaceFlags, ToPixel(color).Opaque());
    // Drawing leaves the colours multiplied by alpha, but a cursor's bitmap takes them straight;
    // the soft edges would come out too dark.
    dib->UnpremultiplyAlpha(layout.Area());
    return CursorFromPixels(*dib, layout);
}

}  // namespace

HCURSOR MakeFontCursor(wchar_t glyph, TCursor index, TColor color, TQuickFont* font) {
    // For a missing file the font cache would take another font, and the cursors would be letters.
    if (!font && !SafeFileExists(CursorFont().FileName()))
        return nullptr;
    const HCURSOR cursor = RenderCursor(font ? *font : CursorFont(), {glyph}, color);
    // Installed only on success, so a failure leaves the present cursor in place.
    if (cursor && index != kNoCursorIndex)
        Screen->SetCursors(index, cursor);
    return cursor;
}

void BuildCursors() {
    built = true;
    for (const auto [index, glyph] : kCursorGlyphs)
        MakeFontCursor(glyph, index);
    // Chosen anew at each build, so that a rebuild after a change of input device switches the
    // default arrow.
    MakeFontCursor(InputDeviceMode == idMouse ? kMouseArrow : kPenArrow, crDefault);
}

void ReleaseCursors() {
    for (const TCursorGlyph& entry : kCursorGlyphs)
        Screen->SetCursors(entry.Index, nullptr);
}

void StartGlyphCursors() {
    SettingsFollowers.BuildCursors = BuildCursors;
    // The settings may already have triggered a build through the follower set above.
    if (!built)
        BuildCursors();
}

void StopGlyphCursors() {
    // Unhooked first, so that a settings change can no longer build cursors with a font about to
    // be deleted.
    SettingsFollowers.BuildCursors = nullptr;
    if (std::exchange(built, false))
        ReleaseCursors();
    delete std::exchange(cursor_font, nullptr);
    // Lets the next start measure again, perhaps at another resolution.
    cursor_side = 0;
}

}  // namespace zazodi
