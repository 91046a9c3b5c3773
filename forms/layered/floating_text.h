#pragma once

#include <string>

#include "base/color.h"
#include "base/geometry.h"

// A glowing text that comes up on the desktop, stays a moment, and fades as it drifts away. Speeds are in pixels per
// 24 milliseconds. The windows free themselves; each routine answers null where CreateAnimForm does.
namespace zazodi {

class TDIB;
class TGenericAnimForm;
class TQuickFont;

// `point` is the middle of the text's left end, on the screen. A null font means the interface font.
TGenericAnimForm* ShowFloatingText(TPoint point, const std::wstring& text, const TQuickFont* font, float speed_x,
                                   float speed_y, TPixel color);

// Floats `bitmap` with its corner at `point`. Those that started there before begin to drift at once.
TGenericAnimForm* PushOlderFloatingTexts(TPoint point, TDIB& bitmap, float speed_x, float speed_y);

bool FloatingTextFrame(TGenericAnimForm& form);

}  // namespace zazodi
