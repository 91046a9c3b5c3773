/*
 * Tests the font library through its exported functions: which font answers for a bad file, how
 * many idle fonts and glyph bytes are kept, and what loading and unloading leave behind. The
 * library is bound for the whole process, so a test that unloads it loads it again before it ends.
 * LoneLibrary instead points the acquire function at a private copy, which can be unloaded while
 * the shared one stays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/scope_exit.h"
#include "runtime/shared_libraries.h"
#include "tests/companions/fonts/test_font.h"
#include "tests/support/framework/message_boxes.h"

namespace zazodi::test {
namespace {

namespace fs = std::filesystem;

TQFCacheStats Stats() {
    TQFCacheStats stats;
    FontCache_GetStats(&stats);
    return stats;
}

// GDI remembers its answer for each height.
bool WindowsKnowsFont(const wchar_t* family, int height) {
    // GDI picks a substitute for a family it lacks, so the face it chose is compared with the one
    // asked for.
    const UniqueFont font(CreateFontW(height, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, family));
    const UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    // Declared last so that it is undone first: the font has to leave the device context before
    // either is deleted.
    const ScopedSelect select(dc.get(), font.get());
    wchar_t chosen[LF_FACESIZE];
    GetTextFaceW(dc.get(), LF_FACESIZE, chosen);
    return std::wstring(chosen) == family;
}

// A copy of the library in a folder of its own, bound in place of the real one.
class LoneLibrary : public testing::Test {
protected:
    LoneLibrary() {
        fs::create_directories(folder_);
        // Under another name Windows loads the file as a separate module with its own data.
        fs::copy_file(ExeFolder + L"Zovedo_x64.dll", folder_ / L"Lone.dll");
        module_.reset(LoadLibraryW((folder_ / L"Lone.dll").c_str()));
        BindExport(FontCache_AcquireFont, module_.get(), "FontCache_AcquireFont");
    }
    ~LoneLibrary() override {
        // A loaded library's file cannot be deleted, so it is unloaded first.
        module_.reset();
        fs::remove_all(folder_);
    }

    const fs::path folder_ = fs::temp_directory_path() / (L"lone" + std::to_wstring(GetCurrentProcessId()));
    ScopedValue<TAcquireFontProc*> binding_{FontCache_AcquireFont, nullptr};
    UniqueModule module_;
};

TEST_F(LoneLibrary, TextShowsWithoutTheFontsFolder) {
    Surface surface;
    TestFont().Run(L"Dance", {0, 0, 90, 40}, 0, &surface);
    EXPECT_GT(surface.Ink().Width(), 30);
}

TEST_F(LoneLibrary, UnloadingRemovesEvenAFontThatWasNeverReleased) {
    // Goes to the shared library, as the fixture rebinds the acquire function alone, and drops
    // idle fonts there.
    FontCache_CleanUp();
    const std::string file = fs::path(ExeFolder + L"Artwork\\Fonts\\VIZeduzev.ovfont").string();
    TestFont font({}, file.c_str());
    // Gives the reference up without releasing it; otherwise the font's destructor would call into
    // code already unloaded.
    ASSERT_NE(font.object.release(), nullptr);
    EXPECT_TRUE(WindowsKnowsFont(L"VIZeduzev", 20));
    module_.reset();
    EXPECT_EQ(GetModuleHandleW(L"Lone.dll"), nullptr);
    EXPECT_FALSE(WindowsKnowsFont(L"VIZeduzev", 21));
}

TEST(FontCache, AMissingOrDamagedFileIsReplaced) {
    const double open_sans = TestFont().Width(L"Dance");
    // A known name still gets its own condensed face although the folder is wrong; an unknown name
    // or null gets Open Sans.
    EXPECT_LT(TestFont({}, "C:\\gone\\OpenSans-CondLight.ttf").Width(L"Dance"), 0.8 * open_sans);
    EXPECT_EQ(TestFont({}, "C:\\gone\\unknown.ttf").Width(L"Dance"), open_sans);
    EXPECT_EQ(TestFont({}, nullptr).Width(L"Dance"), open_sans);

    const fs::path cut = fs::temp_directory_path() / (L"cut" + std::to_wstring(GetCurrentProcessId()) + L".ttf");
    fs::copy_file(ExeFolder + L"Artwork\\Fonts\\OpenSans-CondLight.ttf", cut);
    const ScopeExit remove([&] { fs::remove(cut); });
    fs::resize_file(cut, 400);
    EXPECT_EQ(TestFont({}, cut.string().c_str()).Width(L"Dance"), open_sans);
}

TEST(FontCache, FontsAreSharedAndIdleOnesAreBounded) {
    const TestFont held;
    EXPECT_EQ(TestFont().object, held.object);
    // Sixty heights, 20 to 79, are acquired and let go at once, yet 16 stay idle.
    for (float height = 20; height < 80; ++height)
        TestFont({.Height = height}).Width(L"a");
    EXPECT_EQ(Stats().IdleFonts, 16);
    FontCache_CleanUp();
    EXPECT_EQ(Stats().Fonts, 1);
}

TEST(FontCache, GlyphsAreKeptWithinABudget) {
    FontCache_CleanUp();
    TestFont font({.Height = 300});
    const auto draw = [&](wchar_t c) {
        Surface surface;
        font.Run({c}, {0, 0, 96, 48}, QFL_HCenter | QFL_VCenterGlyph, &surface);
        return surface.pixels;
    };
    const auto first = draw(L'X');
    const std::int64_t bytes = Stats().GlyphBytes;
    EXPECT_GT(bytes, 20000);
    EXPECT_EQ(draw(L'X'), first);
    EXPECT_EQ(Stats().GlyphBytes, bytes);
    // Seventy-five characters, if each took as much as X, would pass the limit of 1 MiB, so older
    // glyphs have to go.
    for (wchar_t c = L'0'; c <= L'z'; ++c) {
        draw(c);
        ASSERT_LE(Stats().GlyphBytes, 1 << 20);
    }
    EXPECT_EQ(draw(L'X'), first);
}

TEST(FontCacheBinding, TheLastUnloadClearsTheEntryPoints) {
    // This load makes a second reference, so the first unload leaves the library bound and the
    // second frees it.
    LoadFontCacheLibrary();
    UnloadFontCacheLibrary();
    EXPECT_TRUE(FontCacheLibraryReady());
    UnloadFontCacheLibrary();
    EXPECT_FALSE(FontCacheLibraryReady());
    EXPECT_EQ(GetModuleHandleW(L"Zovedo_x64.dll"), nullptr);
    LoadFontCacheLibrary();
    EXPECT_TRUE(FontCacheLibraryReady());
}

TEST(FontCacheBinding, ALibraryThatCannotBeLoadedIsReported) {
    const fs::path folder = fs::temp_directory_path() / (L"broken" + std::to_wstring(GetCurrentProcessId()));
    fs::create_directories(folder);
    std::ofstream(folder / L"Zovedo_x64.dll") << "not a library";
    UnloadFontCacheLibrary();
    {
        const ScopedValue shared_folder(SharedDllFolder, folder.wstring() + L"\\");
        const TMessageBoxCatcher catcher;
        LoadFontCacheLibrary();
        EXPECT_EQ(catcher.Boxes.at(0).Caption, L"Failed to load Zovedo");
        EXPECT_EQ(catcher.Boxes.at(0).Text, L"Zovedo DLL not found!");
        EXPECT_FALSE(FontCacheLibraryReady());
        // Pairs with the load that failed, so loads and unloads balance before the real load
        // below.
        UnloadFontCacheLibrary();
    }
    LoadFontCacheLibrary();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zazodi::test
