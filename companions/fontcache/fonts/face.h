#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/handles.h"
#include "companions/fontcache/fonts/font_file.h"
#include "companions/fontcache/fonts/grid_fit.h"

namespace zazodi::fontcache {

// A typeface as Windows reads it, independent of any size. Its measures are in ems.
class Face {
public:
    // Each is null when no outline font comes of it. A file stays installed, for this process only, as long as its
    // face lives. For a family that it lacks, Windows picks another.
    static std::unique_ptr<Face> FromFile(const std::wstring& path);
    static std::unique_ptr<Face> FromFamily(const std::wstring& family);
    ~Face();

    // The glyph that every face shows for a character it does not have.
    static constexpr int kMissingGlyph = 0;

    // One of our own glyph fonts.
    bool IsPictorial() const { return pictorial_; }
    bool HasInstructions() const { return has_instructions_; }
    double Ascent() const { return ascent_; }
    double Descent() const { return descent_; }
    const LetterHeights& Heights() const { return heights_; }

    std::optional<int> GlyphOf(wchar_t c) const;
    double Advance(int glyph) const;
    double Kerning(wchar_t first, wchar_t second) const;

    // The glyph with an em of that many pixels: as designed, or as the font's instructions fit it.
    Outline DesignedOutline(int glyph, double em) const;
    Outline InstructedOutline(int glyph, int em) const;

private:
    Face() = default;
    bool Select(const FaceName& name);
    UniqueFont MakeFont(int em) const;
    void ReadHeights();
    void ReadKerning();

    struct KerningPair {
        std::uint32_t characters;
        int units;
    };

    std::wstring installed_file_;
    FaceName name_;
    UniqueFont font_;  // one pixel to a design unit
    UniqueMemoryDC dc_;
    int units_per_em_ = 0;
    bool pictorial_ = false;
    bool has_instructions_ = false;
    double ascent_ = 0;
    double descent_ = 0;
    LetterHeights heights_;
    std::vector<KerningPair> kerning_;  // sorted
};

}  // namespace zazodi::fontcache
