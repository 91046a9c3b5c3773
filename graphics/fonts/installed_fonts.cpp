#include "graphics/fonts/installed_fonts.h"

#include <cstdlib>
#include <utility>

#include "framework/system/paths.h"
#include "framework/system/registry.h"
#include "framework/system/text.h"

namespace zazodi {
namespace {

constexpr std::pair<const wchar_t*, TFaceStyle> kStyleWords[] = {
    {L" Bold", faceBold}, {L" Italic", faceItalic}, {L" Underline", faceUnderline}, {L" Strikeout", faceStrikeout}};

bool IsOutlineFontFile(const std::wstring& file) {
    const std::wstring extension = LowerCase(ExtractFileExt(file));
    return extension == L".ttf" || extension == L".ttc" || extension == L".otf";
}

void AddFace(std::wstring face, const std::wstring& file) {
    TFaceStyles style;
    for (const auto& [word, flag] : kStyleWords)
        style.Set(flag, RemoveSubstring(face, word));
    InstalledFonts.push_back({Trim(face), file, style});
}

// Underline and strikeout are drawn over any face, so they do not set two files apart.
int Emphasis(TFaceStyles style) {
    return style.Has(faceBold) + style.Has(faceItalic);
}

const TFontRecord* FindNearest(std::wstring_view face, TFaceStyles style) {
    const auto distance = [&](const TFontRecord& font) { return std::abs(Emphasis(font.Style) - Emphasis(style)); };
    const TFontRecord* nearest = nullptr;
    const TFontRecord* plain = nullptr;
    for (const TFontRecord& font : InstalledFonts) {
        if (font.Face != face)
            continue;
        if (font.Style == style)
            return &font;
        if (!nearest || distance(font) < distance(*nearest))
            nearest = &font;
        if (Emphasis(font.Style) == 0)
            plain = &font;
    }
    return plain && distance(*nearest) > 0 ? plain : nearest;
}

}  // namespace

void ScanInstalledFonts() {
    ClearInstalledFonts();
    const TRegistry key(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
    for (const std::wstring& description : key.GetValueNames())
        AddInstalledFont(description, key.ReadString(description));
}

void ClearInstalledFonts() {
    InstalledFonts.clear();
}

void AddInstalledFont(std::wstring description, const std::wstring& file) {
    const bool scalable = RemoveSubstring(description, L"(TrueType)") || RemoveSubstring(description, L"(OpenType)");
    if (!scalable || !IsOutlineFontFile(file))
        return;
    const std::vector<std::wstring> faces = SplitText(description, L'&');
    for (const std::wstring& face : faces) {
        if (!face.empty() || &face == &faces.back())
            AddFace(Trim(face), file);
    }
}

TFontMatch FindFontFile(std::wstring_view face, TFaceStyles style, std::wstring& file_name, TFaceStyles& found_style) {
    const TFontRecord* font = FindNearest(face, style);
    if (!font) {
        file_name.clear();
        return fmNone;
    }
    file_name = font->FileName;
    found_style = font->Style;
    return font->Style == style ? fmExact : fmNearest;
}

bool RemoveSubstring(std::wstring& text, std::wstring_view part) {
    const std::size_t at = text.find(part);
    if (at == std::wstring::npos)
        return false;
    text.erase(at, part.size());
    return true;
}

}  // namespace zazodi
