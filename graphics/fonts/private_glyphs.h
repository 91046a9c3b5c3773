#pragma once

#include <string>

#include "companions/abi/font_cache.h"

namespace zazodi {

enum TGlyphClass { gcOrdinary, gcPicture, gcMark };

constexpr TGlyphClass GlyphClass(wchar_t c) {
    return IsPictureGlyph(c) ? gcPicture : IsMarkGlyph(c) ? gcMark : gcOrdinary;
}

inline void StripPrivateGlyphs(std::wstring& text) {
    std::erase_if(text, IsPictureGlyph);
}

}  // namespace zazodi
