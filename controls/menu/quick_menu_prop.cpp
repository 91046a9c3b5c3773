/*
 * Works out the fonts, sizes and colours of popup menus, and manages the shared look in
 * QuickMenuProp. StartMenuLook sets up metrics and animation level first, because SetDefaults
 * reads both, and then installs hooks through which changed settings reach the look. StopMenuLook
 * removes the hooks before it deletes the look that they use. Sizes all follow from one zoom
 * factor in SetZoom, and most colours from the few that are passed to SetColorsEx.
 */
#include "controls/menu/quick_menu_prop.h"

#include <algorithm>
#include <utility>

#include "base/numeric.h"
#include "controls/metrics/disp_metrics.h"
#include "controls/metrics/ui_settings.h"
#include "runtime/os_functions.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

constexpr TColor kDefaultColor{0xC7C2B9};
constexpr TColor kDefaultSelColor{0x756C5E};
constexpr int kTranslucentAlpha = 251;
constexpr int kSchemeAlpha = 236;
constexpr int kDefaultAlphaStep = 40;

constexpr float kLightFontFromScale = 2;
// Keeps the item font from going below a height of 9, which is 11 times this factor.
constexpr float kLowestZoom = 0.8181818f;
constexpr float kRowHeightFactor = 1.25f;

constexpr TRect AllSides(int margin) {
    return {margin, margin, margin, margin};
}

}  // namespace

void TQuickMenuProp::SetDefaults() {
    Fonts[mfItem].SetName(PopupMetrics.Scale >= kLightFontFromScale ? L"P_NormalLight" : L"P_Normal");
    // The copies come before the individual changes below, so each font starts from the item font
    // and differs only in what is set afterwards.
    for (const TMenuFont derived : {mfDefaultItem, mfHeader, mfShortCut})
        Fonts[derived].AssignFont(Fonts[mfItem]);
    Fonts[mfDefaultItem].SetWeight(0.5f);
    Fonts[mfHeader].SetWeight(0.2f);
    Fonts[mfHeader].XSpacing = 0.5;
    Fonts[mfShortCut].SetItalic(0.75f);
    Fonts[mfShortCut].SetAspect(0.97f);
    Fonts[mfShortCut].SetWeight(0.25f);
    for (const TMenuFont glyphs : {mfGlyph, mfSmallGlyph})
        Fonts[glyphs].SetName(L"P_OVGlyphs");

    SetColors(kDefaultColor, kDefaultSelColor, mcmFromSelection);
    Alpha = MenuAnimLevel > malOpaque ? kTranslucentAlpha : 255;
    AlphaStep = kDefaultAlphaStep;
    MinWidth = 0;
    TextMargin = 0;
    UpdateZoom();
}

// The fonts are not part of the TQuickMenuStyle assignment, so they are carried over one by one.
void TQuickMenuProp::CopyFrom(const TQuickMenuProp& source) {
    TQuickMenuStyle::operator=(source);
    for (int i = 0; i < kMenuFontCount; ++i)
        Fonts[i].AssignFont(source.Fonts[i]);
}

void TQuickMenuProp::SetZoom(float zoom) {
    Zoom = std::max(zoom, kLowestZoom);
    // Text may shrink a little; glyphs and spacing never do.
    const float spacing = std::max(Zoom, 1.0f);

    Fonts[mfItem].SetHeight(11 * Zoom);
    Fonts[mfDefaultItem].SetHeight(11 * Zoom);
    // Shortcuts are as high as the items up to 14, stay there for a while, and then grow at 80% of
    // the item height: zoom 1 gives 11, zoom 1.5 gives 14 and zoom 2 gives 17.6. This reads the
    // item font, whose height must be set first.
    Fonts[mfShortCut].SetHeight(std::max(std::min(Fonts[mfItem].Height(), 14.0f), 11 * Zoom * 0.8f));
    Fonts[mfHeader].SetHeight(9 * Zoom);
    Fonts[mfGlyph].SetHeight(16 * spacing);
    Fonts[mfSmallGlyph].SetHeight(9 * spacing);

    // The measures from here to HeaderHeight are taken from the fonts, so the heights above have
    // to be in place.
    GutterWidth = ArrowWidth = Round(Fonts[mfGlyph].Height());
    ItemHeight = Fonts[mfItem].GetControlHeight(kRowHeightFactor);
    HeaderHeight = Fonts[mfHeader].GetControlHeight(kRowHeightFactor);
    ItemMargins = AllSides(Round(2 * Zoom));
    // At a spacing of 1 the product rounds to 1, and the minimum makes it 2. LineWidth below would
    // even round to 0 and vanish.
    BorderWidth = std::max(2, Round(1.4 * spacing));
    ColumnGap = Round(0.6 * spacing);
    NarrowGutterWidth = HeaderIndent = LineSpacing = Round(3 * spacing);
    NarrowArrowWidth = SideGlyphGap = Round(8 * spacing);
    LineWidth = std::max(1, Round(0.45 * spacing));
    ShortCutGap = Round(22 * spacing);
}

void TQuickMenuProp::UpdateZoom() {
    SetZoom(PopupMetrics.Scale);
}

void TQuickMenuProp::SetColors(TColor color, TColor sel_color, TMenuColorMode mode) {
    SetColorsEx(color, sel_color, clBlack, ColorAdd(sel_color, 136), mode);
}

void TQuickMenuProp::SetColorsEx(TColor color, TColor sel_color, TColor text_color, TColor sel_text_color,
                                 TMenuColorMode mode) {
    BorderColor = ColorAdd(color, -168);
    Color = color;
    SelColor = sel_color;
    TextColor = text_color;
    SelTextColor = sel_text_color;
    // A mode other than these two leaves the disabled, line and header colours as they were.
    if (mode == mcmFromText) {
        DisabledColor = BlendColors(text_color, color, 58);
        LineColor = clBlack;
        HeaderTextColor = BlendColors(color, clBlack, 192);
    } else if (mode == mcmFromSelection) {
        DisabledColor = LineColor = BlendColors(sel_color, color, 110);
        HeaderTextColor = ColorAdd(LineColor, 68);
    }
}

void TQuickMenuProp::SetColorScheme(TColor base, TColor sel) {
    const int luma = GetLuma(base);
    // Shifts the base to a luma of about 32: 100 gives -68, and a dark base of 10 is raised by 22.
    // The shift stops at -164, so a base of 220 only comes down to about 56.
    const int to_background = std::max(32 - luma, -164);
    // Comes first because it sets every colour; the lines below then replace all but Color and
    // SelColor.
    SetColors(ColorAdd(base, to_background), sel, mcmFromSelection);
    BorderColor = ColorAdd(base, 16 - luma);
    LineColor = ColorAdd(base, to_background + 20);
    HeaderTextColor = ColorAdd(base, to_background + 112);
    TextColor = ColorAdd(base, 16);
    SelTextColor = ColorAdd(SelColor, 152);
    DisabledColor = ColorAdd(base, to_background + 24);
    // SetZoom sets the margins again, so they stay at zero only if the scheme is applied after it.
    ItemMargins = {};
    Alpha = kSchemeAlpha;
}

// Blends each text colour with what it is set against, for headers the line colour. The results
// overwrite their sources, so repeated calls add up.
void TQuickMenuProp::DimColors(int amount) {
    TextColor = BlendColors(TextColor, Color, amount);
    DisabledColor = BlendColors(DisabledColor, Color, amount);
    HeaderTextColor = BlendColors(HeaderTextColor, LineColor, amount);
    SelTextColor = BlendColors(SelTextColor, SelColor, amount);
}

void UpdateMenuAnimLevel() {
    if (!MenuTransparency || FancyAnimations < 1)
        MenuAnimLevel = malOpaque;
    else if (!IsDwmAvailable())
        MenuAnimLevel = malTranslucent;
    else
        MenuAnimLevel = IsCompositionEnabled() ? malFading : malOpaque;
}

void StartMenuLook() {
    InitDispMetrics();
    UpdateMenuAnimLevel();
    // The look is owned locally until its defaults are set, so QuickMenuProp never points to a
    // half-made one.
    auto look = std::make_unique<TQuickMenuProp>();
    look->SetDefaults();
    QuickMenuProp = look.release();
    // The hooks use QuickMenuProp without a check, so they are installed only once it is set.
    SettingsFollowers.UpdateMenuAnimLevel = UpdateMenuAnimLevel;
    SettingsFollowers.ResetMenuLook = [] { QuickMenuProp->SetDefaults(); };
    SettingsFollowers.SetMenuItemMargins = [](int margin) { QuickMenuProp->ItemMargins = AllSides(margin); };
}

void StopMenuLook() {
    SettingsFollowers.UpdateMenuAnimLevel = nullptr;
    SettingsFollowers.ResetMenuLook = nullptr;
    SettingsFollowers.SetMenuItemMargins = nullptr;
    delete std::exchange(QuickMenuProp, nullptr);
}

}  // namespace zazodi
