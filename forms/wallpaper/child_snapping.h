#pragma once

#include "base/geometry.h"

namespace zazodi {

class TWinControl;

// Keeps the forms with ScreenSnap that lie on the panel's edges there, as the panel goes from one size to another.
void SnapChildForms(TWinControl& panel, TSize old_size, TSize new_size);

}  // namespace zazodi
