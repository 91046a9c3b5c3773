/*
 * Draws text through TQuickFont with one setting after another and saves each test's cells as a
 * PNG sheet. Show does the common work: it adds a cell, draws with the fixture's font_, copies the
 * pixels and checks them against the paper and against the earlier cells in shown_. The font has
 * to be set up before each call. GoogleTest builds a new fixture for each test, so neither the
 * font nor the remembered cells pass from one test to another.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/system/text.h"
#include "graphics/fonts/font_presets.h"
#include "tests/support/graphics/contact_sheet.h"

// Sheets to look at. Each also checks that every one of its cells shows something of its own.
namespace zazodi::test {
namespace {

constexpr TPixel kPanel{0xFF31373B};
constexpr TPixel kPaper{0xFFF0F0F0};
constexpr TPixel kLightInk{0xFFC1C7CB};
constexpr TPixel kBlack{0xFF000000};
constexpr TPixel kWhite{0xFFFFFFFF};
constexpr const wchar_t* kSample = L"Mirror horizontally, Sync &Edges (Bq@ \u00E9\u00C5) 0123456789";

class TextPictures : public testing::Test {
protected:
    // Only cells on kPanel get the light ink; on another paper the text is black. A cell 160 wide
    // leaves 154 for the text, 3 pixels less on either side.
    void Show(ContactSheet& sheet, const std::string& label, TSize size, const std::wstring& text, TQFFlags flags,
              TPixel paper = kPanel) {
        TDIB& cell = sheet.Add(label, size.Width, size.Height, paper);
        cell.DrawText(font_, text, cell.GetBoundsRect().Grown(-3, 0), flags, paper == kPanel ? kLightInk : kBlack);
        // One copy takes all the rows, from the start of row 0 to just past the last one, which
        // needs rows that follow each other in memory without gaps.
        const std::vector<TPixel> pixels(cell.Pixels32(0, 0), cell.Pixels32(0, size.Height));
        EXPECT_NE(std::ranges::count(pixels, paper), std::ssize(pixels)) << label;
        // Whole vectors are compared, so cells with different pixel counts never match, and the
        // paper counts too: the same text on kPanel and on kPaper makes two pictures.
        EXPECT_EQ(std::ranges::count(shown_, pixels), 0) << label;
        shown_.push_back(pixels);
    }

    TQuickFont font_;
    std::vector<std::vector<TPixel>> shown_;
};

TEST_F(TextPictures, Sizes) {
    ContactSheet sheet(3);
    for (int height = 9; height <= 18; ++height) {
        const auto show = [&](const wchar_t* preset, TPixel paper) {
            font_.SetName(preset);
            font_.SetHeight(static_cast<float>(height));
            Show(sheet, std::to_string(height), {470, 26}, kSample, QFL_VCenter, paper);
        };
        show(L"P_Normal", kPanel);
        show(L"P_NormalBold", kPanel);
        show(L"P_Normal", kPaper);
    }
    sheet.Save("text_sizes.png");
}

TEST_F(TextPictures, Presets) {
    ContactSheet sheet(2, 2);
    for (const auto& preset : FontPresets) {
        font_.AssignStyle(*preset);
        const bool glyphs = font_.Name() == L"P_OVGlyphs";
        // With its own name in the text, a preset differs from the others even where the styles
        // look alike; the glyph font gets a row of letters instead.
        Show(sheet, ToUtf8(font_.Name()), {380, 26},
             glyphs ? L"abcdjlmnoqr" : font_.Name() + L" Sync &Edges (Bq@) 0123", QFL_VCenter);
    }
    sheet.Save("text_presets.png");
}

TEST_F(TextPictures, EveryParameterHasAnEffect) {
    ContactSheet sheet(4, 3);
    // The setter is a pointer to a member, so one generic lambda takes floats, enums and options
    // alike. The text is the same in all 20 cells, so Show passes only if each setting changes at
    // least one pixel against every cell before it.
    const auto show = [&](const std::string& label, auto setter, auto value) {
        font_.SetName(L"P_Large");
        (font_.*setter)(value);
        Show(sheet, label, {110, 22}, L"Reflect & Blend 38", QFL_VCenter | QFL_NoPrefix);
    };
    // Without stripes, greyscale is the default filter.
    for (const TQFFilter filter : {QFF_None, QFF_Default, QFF_Sharper, QFF_Smoother, QFF_Blur, QFF_LightShadow,
                                   QFF_StrongShadow, QFF_Glow, QFF_OutGlow})
        show("filter " + std::to_string(filter), &TQuickFont::SetFilter, filter);
    for (const TQFHinting hinting : {QFH_None, QFH_Light, QFH_Internal, QFH_LCD})
        show("hinting " + std::to_string(hinting), &TQuickFont::SetHinting, hinting);
    show("light", &TQuickFont::SetWeight, -0.4f);
    show("heavy", &TQuickFont::SetWeight, 1.0f);
    show("narrow", &TQuickFont::SetAspect, 0.8f);
    show("italic", &TQuickFont::SetItalic, 0.75f);
    show("soft", &TQuickFont::SetSharpness, 0.6f);
    show("sharp", &TQuickFont::SetSharpness, 2.0f);
    show("glyph font", &TQuickFont::SetOptions, QFO_GlyphFont);
    sheet.Save("text_parameters.png");
}

TEST_F(TextPictures, Layouts) {
    const std::wstring prose = L"The quick brown fox jumps over the well-known lazy dog, and then dances.\rNext\tone";
    const std::wstring path = L"C:\\Artwork\\Sprite sheets\\Summer\\Dance.png";
    ContactSheet sheet(4, 2);
    font_.SetName(L"P_Normal");
    Show(sheet, "words", {160, 66}, prose, QFL_WordBreak);
    Show(sheet, "characters", {160, 66}, prose, QFL_CharBreak | QFL_Bottom);
    Show(sheet, "justified", {160, 66}, prose, QFL_WordBreak | QFL_FillWidth | QFL_Justify);
    Show(sheet, "centred", {160, 66}, prose, QFL_WordBreak | QFL_HCenter | QFL_VCenter);
    // The path must be too long for the 154 pixels: if it fitted, nothing would be cut and the
    // three cells would come out alike, which Show rejects.
    Show(sheet, "end", {160, 21}, path, QFL_EndEllipsis | QFL_VCenter);
    Show(sheet, "start", {160, 21}, path, QFL_StartEllipsis | QFL_VCenter);
    Show(sheet, "middle", {160, 21}, path, QFL_MidEllipsis | QFL_VCenter);
    Show(sheet, "filled", {160, 21}, L"FILL THE WIDTH", QFL_FillWidth | QFL_VCenterUpper);
    sheet.Save("text_layouts.png");
}

TEST_F(TextPictures, GlyphFontsAndGlow) {
    ContactSheet sheet(1, 2);
    font_.SetName(L"P_OVGlyphs");
    font_.XSpacing = 4;
    Show(sheet, "icons", {700, 22}, L"abcdjlmnoqr\u00A3\uF05B\uF401\uF402\uF446", QFL_VCenter);

    const std::wstring cursors = L"ACDEFGHIJMNOPQRUVWZlmnqstuv";
    font_.SetName(L"VIZeduzev.ovfont");
    font_.SetSize(16);
    font_.SetWeightAspect(1);
    TDIB& cell = sheet.Add("cursors", 700, 100, TPixel(0xFF8090A0));
    for (int i = 0; i < std::ssize(cursors); ++i) {
        // Cursors stand 14 to a row, 48 pixels apart: number 15 goes to x = 20 + 48 and y = 20 +
        // 48. The rectangle has no size, so it serves as a point.
        const TRect hot_spot = Bounds(20 + i % 14 * 48, 20 + i / 14 * 48, 0, 0);
        font_.SetWeight(1.25f);
        // The heavy black pass has to come first, as the thinner white one is drawn on top of it
        // and leaves only its rim.
        cell.DrawText(font_, cursors.substr(i, 1), hot_spot, QFL_Baseline | QFL_GlowPass, kBlack);
        font_.SetWeight(0);
        cell.DrawText(font_, cursors.substr(i, 1), hot_spot, QFL_Baseline, kWhite);
    }

    font_.SetName(L"P_LargeBold");
    TDIB glow(1, 1);
    TRect r{0, 0, 10000, 10000};
    glow.DrawGlowText(font_, L"Hi ! Just a jiffy", r, 0, kWhite, kBlack, 256, 6);
    glow.DrawPremulTo(sheet.Add("glow", 140, 30, TPixel(0xFFC0D0E0)), 4, 4, glow.GetBoundsRect());
    sheet.Save("text_glyphs.png");
}

}  // namespace
}  // namespace zazodi::test
