/*
 * Checks how TQuickFont turns a name, a preset or a framework TFont into a font file and settings,
 * and how it measures text with them. FontFiles gives its tests fresh global lists of folders,
 * installed fonts and presets, and the files it creates are empty, because the lookup goes by
 * names and not by contents. Files and list entries have to be in place before the call that looks
 * for them.
 */
#include "graphics/fonts/quick_font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "framework/drawing/font.h"
#include "framework/system/paths.h"
#include "graphics/fonts/font_presets.h"
#include "graphics/fonts/installed_fonts.h"
#include "graphics/fonts/private_glyphs.h"
#include "runtime/font_cache_library.h"

namespace zazodi::test {
namespace {

namespace fs = std::filesystem;

// Two empty font folders, no installed fonts and no presets.
class FontFiles : public testing::Test {
protected:
    // The ScopedValue members are initialized before this body runs, so the folders go into the
    // fresh list. Their order counts: a bare name found in both is taken from the windows folder.
    FontFiles() {
        fs::create_directories(windows_);
        fs::create_directories(shared_);
        AddFontFolder(root_ / L"windows");
        AddFontFolder(shared_);
    }
    ~FontFiles() override { fs::remove_all(root_); }

    static void Touch(const std::wstring& file) { std::ofstream{fs::path(file)}; }

    // Declared before windows_ and shared_, which are built from it. The process id keeps
    // simultaneous runs apart.
    const fs::path root_ = fs::temp_directory_path() / (L"fonts" + std::to_wstring(GetCurrentProcessId()));
    const std::wstring windows_ = root_ / L"windows\\";
    const std::wstring shared_ = root_ / L"shared\\";
    ScopedValue<decltype(FontFolders)> folders_{FontFolders, decltype(FontFolders)()};
    ScopedValue<decltype(FontPresets)> presets_{FontPresets, decltype(FontPresets)()};
    ScopedValue<TFontArray> installed_{InstalledFonts, TFontArray()};
};

TEST_F(FontFiles, AreSoughtInTheFolders) {
    Touch(windows_ + L"both.ttf");
    Touch(shared_ + L"both.ttf");
    Touch(shared_ + L"ours.otf");
    EXPECT_EQ(LocateFontFile(L""), L"");
    EXPECT_EQ(LocateFontFile(L"both"), windows_ + L"both.ttf");
    EXPECT_EQ(LocateFontFile(shared_ + L"both"), shared_ + L"both.ttf");
    // When the path leads nowhere, the shared folder comes before the windows one, unlike for the
    // bare name.
    EXPECT_EQ(LocateFontFile(L"C:\\gone\\both.ttf"), shared_ + L"both.ttf");
    EXPECT_EQ(LocateFontFile(L"ours.otf"), shared_ + L"ours.otf");
    // A file found nowhere still gets a path, in the first folder and with .ttf added.
    EXPECT_EQ(LocateFontFile(L"C:\\gone\\nowhere"), windows_ + L"nowhere.ttf");
}

TEST_F(FontFiles, RegistryValuesBecomeFaces) {
    // One value can name several faces, split at the ampersand. They share the file, and style
    // words become flags of the face they stand with.
    AddInstalledFont(L"Cambria Bold Italic & Cambria Math (TrueType)", L"cambria.TTC");
    // Style words are taken out from the middle of a name too, but by exact case, so "bold" stays.
    AddInstalledFont(L"Marks Strikeout Underline bold (OpenType)", L"marks.otf");
    // Without a type in brackets, or with a .fon file as in the next call, a value adds no face.
    AddInstalledFont(L"Courier 10,12,15", L"courier.ttf");
    AddInstalledFont(L"Bitmap (TrueType)", L"bitmap.fon");
    EXPECT_EQ(InstalledFonts, (TFontArray{{L"Cambria", L"cambria.TTC", {faceBold, faceItalic}},
                                          {L"Cambria Math", L"cambria.TTC", {}},
                                          {L"Marks bold", L"marks.otf", {faceUnderline, faceStrikeout}}}));
    TQuickFont font;
    font.SetName(L"Cambria Math");
    EXPECT_EQ(font.Name(), L"Cambria Math");
    EXPECT_EQ(font.FileName(), windows_ + L"cambria.TTC");
}

TEST_F(FontFiles, TheNearestStyleIsFound) {
    InstalledFonts = {{L"A", L"a-bold", faceBold},
                      {L"A", L"a-italic", faceItalic},
                      {L"B", L"b", {}},
                      {L"B", L"b-bold", faceBold},
                      {L"B", L"b-line", faceUnderline}};
    // The results fit a distance between the style sets read as numbers, with bold 1, italic 2 and
    // underline 4: bold and italic make 3, which is nearer to underline than to bold. Faces are
    // matched by exact case, so "b" finds nothing, and the stale file name is cleared.
    const struct {
        const wchar_t* face;
        TFaceStyles style;
        TFontMatch match;
        const wchar_t* file;
    } cases[] = {{L"A", faceItalic, fmExact, L"a-italic"},
                 {L"A", {}, fmNearest, L"a-bold"},
                 {L"B", faceItalic, fmNearest, L"b-bold"},
                 {L"B", {faceBold, faceItalic}, fmNearest, L"b-line"},
                 {L"b", {}, fmNone, L""}};
    for (const auto& c : cases) {
        std::wstring file = L"stale";
        TFaceStyles found;
        EXPECT_EQ(FindFontFile(c.face, c.style, file, found), c.match) << c.file;
        EXPECT_EQ(file, c.file);
    }
}

// Compared exactly, so the suffix f in the tables matters: spacing is a double, and -0.2f widened
// to double differs from -0.2.
struct Preset {
    const wchar_t* name;
    const wchar_t* file;
    float height, weight, aspect;
    double spacing;
};

void ExpectPresets(std::initializer_list<Preset> presets) {
    // A second call replaces the list instead of adding to it, as the count stays 15.
    BuildFontPresets();
    ASSERT_EQ(FontPresets.size(), 15u);
    for (const Preset& expected : presets) {
        TQuickFont font;
        font.SetName(expected.name);
        EXPECT_EQ(ExtractFileName(font.FileName()), expected.file) << expected.name;
        EXPECT_EQ(std::tuple(font.Height(), font.Weight(), font.Aspect(), font.XSpacing),
                  std::tuple(expected.height, expected.weight, expected.aspect, expected.spacing))
            << expected.name;
    }
}

TEST_F(FontFiles, PresetsFollowWhatWindowsHas) {
    // The folders are still empty, which leads to Open Sans. With no light file at hand the light
    // preset gets a negative weight instead.
    ExpectPresets({{L"P_Small", L"OpenSans-Regular.ttf", 9, 0.1f, 1, 0.3},
                   {L"P_Tiny2", L"tahoma.ttf", 7, 0.7f, 0.9f, 1.7},
                   {L"P_NormalLight", L"OpenSans-Regular.ttf", 11, -0.2f, 0.96f, -0.2f},
                   {L"P_Large", L"OpenSans-Regular.ttf", 13, -0.075f, 0.96f, 0},
                   {L"P_LargeTitleBar", L"OpenSans-Regular.ttf", 13, 0.5f, 0.96f, 0.5},
                   {L"P_Monospaced", L"lucon.ttf", 11, 0, 1, 0}});
    Touch(windows_ + L"segoeui.ttf");
    Touch(windows_ + L"segoeuisl.ttf");
    // The two Segoe files are all that was added, and yet the monospaced preset moves to
    // consola.ttf: its choice hangs on them and not on its own file.
    ExpectPresets({{L"P_Small", L"segoeui.ttf", 9, 0.1f, 1, 0.1f},
                   {L"P_Tiny2", L"segoeui.ttf", 7, 1, 0.9f, 2},
                   {L"P_NormalLight", L"segoeuisl.ttf", 11, 0, 1, 0},
                   {L"P_LargeBold", L"segoeui.ttf", 13, 0.5f, 1, 0.5},
                   {L"P_DigitWheel", L"OpenSans-CondLight.ttf", 18, 0.2f, 1, 0.2f},
                   {L"P_Monospaced", L"consola.ttf", 11, 0, 1, 0}});
}

TEST(QuickFont, APresetsNameCopiesAllButTheColour) {
    TQuickFont font;
    font.SetColor(clRed);
    EXPECT_TRUE(font.IsParamStored());
    // The preset is found whatever the case, and the font then carries the preset's spelling. The
    // red set before remains, though IsParamStored no longer counts it.
    font.SetName(L"p_ovglyphs");
    EXPECT_EQ(font.Name(), L"P_OVGlyphs");
    EXPECT_EQ(font.Params(), (TQFontParams{.Filter = QFF_Sharper, .Hinting = QFH_Internal, .Options = 0x20}));
    EXPECT_EQ(font.GetARGB(), TPixel(0xFFFF0000));
    EXPECT_FALSE(font.IsParamStored());
}

TEST(QuickFont, SettersClampAndNotifyOfRealChanges) {
    TQuickFont font;
    int changes = 0;
    font.OnChange = [&](TQuickFont*) { ++changes; };
    font.Realize();
    // Of these three calls one notifies, and none makes the realized font stale.
    font.SetSize(12);
    font.SetWeightAspect(-1);
    font.SetColor(clBlue);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(font.Stale());
    EXPECT_EQ(font.Size(), 12);

    // The sign is dropped and the height kept within 1 to 1000. Three real changes on top of the
    // first make 4.
    for (const auto& [given, stored] : {std::pair{-20, 20}, {0, 1}, {5000, 1000}}) {
        font.SetHeight(static_cast<float>(given));
        EXPECT_EQ(font.Height(), stored);
    }
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(font.Stale());
}

TEST(QuickFont, FollowsAFrameworkFont) {
    // A preset brings its own height and weight: Tahoma at -10 in bold becomes P_Small with height
    // 9 and weight 0.1.
    const struct {
        const wchar_t* face;
        int height;
        TFontStyles style;
        const wchar_t* name;
        float expected_height, weight, italic;
    } cases[] = {{L"Tahoma", -9, fsBold, L"P_SmallBold", 9, 0.65f, 0},
                 {L"Tahoma", -10, fsBold, L"P_Small", 9, 0.1f, 0},
                 {L"Arial", -12, fsBold, L"P_NormalBold", 11, 0.5f, 0},
                 {L"Arial", -12, {}, L"Arial", 13, 0, 0},
                 {L"Tahoma", 14, fsItalic, L"Tahoma", 14, 0, 0.5f},
                 {L"Segoe UI", -10, fsBold, L"segoeui", 9, 0.33333334f, 0}};
    for (const auto& c : cases) {
        TFont source;
        source.SetName(c.face);
        source.SetHeight(c.height);
        source.SetStyle(c.style);
        source.SetColor(clLime);
        TQuickFont font(nullptr);
        font.SyncWithTFont(&source);
        EXPECT_EQ(font.Name(), c.name);
        EXPECT_EQ(std::tuple(font.Height(), font.Weight(), font.Italic(), font.Color().Value),
                  std::tuple(c.expected_height, c.weight, c.italic, clLime.Value))
            << c.name;
    }

    const TFont source;
    TQuickFont named;
    named.SyncWithTFont(&source);
    EXPECT_EQ(named.Name(), L"arial");
    // The default colour is a system colour, which has to be looked up and made opaque.
    EXPECT_EQ(named.GetARGB(), ToPixel(TColor(GetSysColor(COLOR_WINDOWTEXT))).Opaque());
}

// Open Sans has 2048 units to the em, an ascent of 2189, a descent of 600 and capitals of 1462; "H" advances 1511.
TEST(QuickFont, MeasuresComeFromTheFace) {
    TQuickFont font;
    font.SetName(L"OpenSans-Regular");
    font.SetHeight(11);
    font.YSpacing = 1.5;
    // (2189 + 600) * 11 / 2048 = 14.98 gives 15, and 1462 * 11 / 2048 = 7.85 gives a capital
    // height of 8. The pitch is 15 * 1.5 = 22.5, which comes out as 22.
    EXPECT_EQ(font.GetLineHeight(), 15);
    EXPECT_EQ(font.GetCapHeight(), 8);
    EXPECT_EQ(font.GetLinePitch(), 22);
    EXPECT_EQ(font.GetCapCenter2(), 13);
    EXPECT_EQ(font.GetControlHeight(1), 21);
    EXPECT_EQ(font.GetControlHeight(1.25f), 25);

    font.XSpacing = 2;
    font.SetAspect(0.5f);
    double width = 0, height = 0;
    font.TextExtentF(L"HHH\rH", width, height, QFL_HCenter | QFL_Bottom | QFL_FillWidth);
    // Three advances at half width plus two gaps of 2, which the aspect doesn't squeeze: 12.17 + 4
    // = 16.17, rounded up to 17 below. The height is one pitch plus the last line's own 15.
    EXPECT_NEAR(width, 3 * 1511 * 11 * 0.5 / 2048 + 2 * 2, 1e-6);
    EXPECT_EQ(height, 22 + 15);
    EXPECT_EQ(font.TextExtent(L"HHH"), (TSize{17, 15}));

    TQFCharPos too_few[3];
    TRectF r;
    EXPECT_THROW(font.GetCharPositions(L"HHH", too_few, r, 0), Exception);
}

TEST(QuickFont, MeasuresNothingWithoutTheLibrary) {
    // With the entry point null the measuring calls have to return zero sizes rather than call
    // through it.
    const ScopedValue unbound(FontCache_AcquireFont, nullptr);
    const TQuickFont font;
    EXPECT_EQ(font.TextExtent(L"Dance"), TSize());
    EXPECT_EQ(font.GetLineHeight(), 0);
}

TEST(PrivateGlyphs, OnlyPicturesAreStripped) {
    // E400 to E4FF is taken out, while the neighbours E3FF and E500 stay and mark the edges of the
    // range.
    std::wstring text = L"\uE400a\uE3FF\uE500\uE4FF";
    StripPrivateGlyphs(text);
    EXPECT_EQ(text, L"a\uE3FF\uE500");
    EXPECT_EQ(GlyphClass(0xE5FF), gcMark);
    EXPECT_EQ(GlyphClass(0xE600), gcOrdinary);
}

}  // namespace
}  // namespace zazodi::test
