#include "graphics/fonts/font_presets.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "base/win32.h"
#include "framework/system/module.h"
#include "framework/system/paths.h"
#include "runtime/font_cache_library.h"
#include "runtime/shared_libraries.h"
#include "runtime/tools/string_tools.h"
#include "runtime/windows/file_tools.h"

#include <shlobj.h>

namespace zazodi {
namespace {

bool initialized = false;

constexpr wchar_t FoldAscii(wchar_t c) {
    return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c;
}

bool WindowsHasFont(const wchar_t* file) {
    return SafeFileExists(WindowsFontsFolder() + file);
}

TQuickFont& NewPreset(const wchar_t* name, float height, const wchar_t* face) {
    TQuickFont& font = TQuickFont::RegisterPreset(std::make_unique<TQuickFont>(), name);
    font.SetHeight(height);
    font.SetFileName(face);
    return font;
}

TQuickFont& CopyPreset(const wchar_t* name, const wchar_t* source) {
    auto font = std::make_unique<TQuickFont>();
    font->SetName(source);
    return TQuickFont::RegisterPreset(std::move(font), name);
}

// Weight leaves the advances alone, so the letters need as much more room.
void SetWeightAndSpacing(TQuickFont& font, float weight) {
    font.SetWeight(weight);
    font.XSpacing = weight;
}

const wchar_t* InterfaceFace(bool segoe) {
    return segoe ? L"segoeui" : L"OpenSans-Regular";
}

// Open Sans is a little wider and darker than Segoe UI; the presets make up for that.
constexpr float kOpenSansAspect = 0.96f;

void AddSmallPresets(bool segoe) {
    SetWeightAndSpacing(NewPreset(L"P_SmallBold", 9, InterfaceFace(segoe)), 0.65f);

    TQuickFont& small = NewPreset(L"P_Small", 9, InterfaceFace(segoe));
    SetWeightAndSpacing(small, 0.1f);
    if (!segoe)
        small.XSpacing = 0.3;

    TQuickFont& tiny = NewPreset(L"P_Tiny", 7, segoe ? L"segoeui" : L"tahoma");
    tiny.SetSharpness(1.5f);
    tiny.SetAspect(0.8f);
    tiny.SetWeight(segoe ? 1.0f : 0.7f);
    tiny.XSpacing = segoe ? 2.0 : 1.7;

    CopyPreset(L"P_Tiny2", L"P_Tiny").SetAspect(0.9f);
}

void AddBoldPreset(const wchar_t* name, bool segoe) {
    TQuickFont& font = NewPreset(name, 11, InterfaceFace(segoe));
    SetWeightAndSpacing(font, 0.5f);
    if (!segoe)
        font.SetAspect(kOpenSansAspect);
}

void AddTextPresets(bool segoe) {
    TQuickFont& normal = NewPreset(L"P_Normal", 11, InterfaceFace(segoe));
    if (!segoe) {
        normal.SetWeight(-0.075f);
        normal.SetAspect(kOpenSansAspect);
    }

    TQuickFont& light = CopyPreset(L"P_NormalLight", L"P_Normal");
    if (WindowsHasFont(L"segoeuisl.ttf"))
        light.SetFileName(L"segoeuisl");
    else
        SetWeightAndSpacing(light, -0.2f);

    AddBoldPreset(L"P_NormalBold", segoe);
    CopyPreset(L"P_Large", L"P_Normal").SetHeight(13);
    CopyPreset(L"P_LargeBold", L"P_NormalBold").SetHeight(13);
    AddBoldPreset(L"P_TitleBar", segoe);
    CopyPreset(L"P_LargeTitleBar", L"P_TitleBar").SetHeight(13);
    SetWeightAndSpacing(NewPreset(L"P_DigitWheel", 18, L"OpenSans-CondLight"), 0.2f);
    NewPreset(L"P_Monospaced", 11, segoe ? L"consola" : L"lucon");
}

void AddGlyphPreset(const wchar_t* name, const wchar_t* file, std::uint32_t options) {
    TQuickFont& font = NewPreset(name, 16, file);
    font.SetOptions(options);
    font.SetFilter(QFF_Sharper);
    font.SetHinting(QFH_Internal);
}

}  // namespace

void AddFontFolder(const std::wstring& folder) {
    IncludeTrailingSlash(FontFolders.emplace_back(folder));
}

std::wstring WindowsFontsFolder() {
    return FontFolders.empty() ? std::wstring() : FontFolders.front();
}

std::wstring LocateFontFile(std::wstring file) {
    if (file.empty())
        return file;
    if (ExtractFileExt(file).empty())
        file += L".ttf";
    if (ExtractFilePath(file).empty())
        file = WindowsFontsFolder() + file;
    if (SafeFileExists(file))
        return file;
    const std::wstring name = ExtractFileName(file);
    for (const std::wstring& folder : FontFolders | std::views::reverse) {
        if (SafeFileExists(folder + name))
            return folder + name;
    }
    return WindowsFontsFolder() + name;
}

int FindFontPreset(std::wstring_view name) {
    const auto preset = std::ranges::find_if(FontPresets, [&](const std::unique_ptr<TQuickFont>& font) {
        return std::ranges::equal(font->Name(), name, {}, FoldAscii, FoldAscii);
    });
    return preset == FontPresets.end() ? -1 : static_cast<int>(preset - FontPresets.begin());
}

void InitFontPresets() {
    FontFolders.clear();
    AddFontFolder(GetSpecialFolder(CSIDL_FONTS));
    // Where no shared folder is recorded, the fonts are those beside us, not any in the working directory.
    const std::wstring shared = GetSharedDllDir();
    AddFontFolder((shared.empty() ? ExtractFilePath(GetModuleName(ModuleInstance())) : shared) + L"Artwork\\Fonts");
    BuildFontPresets();
}

void BuildFontPresets() {
    const bool segoe = WindowsHasFont(L"segoeui.ttf");
    AddSmallPresets(segoe);
    AddTextPresets(segoe);
    AddGlyphPreset(L"P_OVGlyphs", L"RUDaduvuZi.ovfont", QFO_GlyphFont);
    AddGlyphPreset(L"P_WebSymbols", L"WebSymbols-Regular.otf", QFO_GlyphFont | QFO_WebSymbols);
}

void FreeFontPresets() {
    FontPresets.clear();
}

void InitQuickFonts() {
    if (std::exchange(initialized, true))
        return;
    LoadFontCacheLibrary();
    InitFontPresets();
}

void DoneQuickFonts() {
    if (!std::exchange(initialized, false))
        return;
    FreeFontPresets();
    UnloadFontCacheLibrary();
    FontFolders.clear();
}

}  // namespace zazodi
