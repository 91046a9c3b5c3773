#pragma once

#include "companions/abi/font_cache.h"
#include "controls/button/button_options.h"
#include "controls/frames/frame_params.h"

// How a button shares its content rectangle between glyph and caption.
namespace zazodi {

// The glyph keeps to the side opposite the caption's.
TRect PlaceGlyph(const TRect& content, TSize glyph, TTextAlign align, int spacing);

TRectF CaptionRoom(const TRectF& content, const TRect& glyph, TTextAlign align, int spacing);
TQFFlags CaptionFlags(TTextAlign align, TTransBtnOptions options);

}  // namespace zazodi
