#pragma once

namespace zazodi {

// The pixels per inch of the physical monitor, which the display metrics above us know. They set this while they
// exist; without it, new vector engines keep their default density.
inline int (*QueryTruePPI)() = nullptr;

// The scratch pool, the vector engine's factory, TDIBmp as a picture format and the shared tables. Calls nest: the
// first start and its matching stop do the work.
void StartBitmapUnit();
void StopBitmapUnit();

}  // namespace zazodi
