/*
 * Sets up and tears down what the bitmap code shares, with a count that lets several users nest
 * their calls.
 */
#include "graphics/bitmap_unit.h"

#include "framework/drawing/picture.h"
#include "graphics/dib_image.h"
#include "graphics/dibmp.h"
#include "graphics/palette_manager.h"
#include "graphics/power_curves.h"
#include "graphics/scratch_pool.h"
#include "runtime/signal/ipp_binding.h"

namespace zazodi {
namespace {

int nesting = 0;

}  // namespace

void StartBitmapUnit() {
    if (nesting == 0) {
        CreateScratchDIBPool();
        BindAggEngine();
        TPicture::RegisterClipboardFormat(CF_DIB, GraphicClass<TDIBmp>);
        TPicture::RegisterFileFormat(L"dib", L"Device Independent Bitmap", GraphicClass<TDIBmp>);
        BuildPowerCurveTables();
    }
    // Counted only after the setup, so one that throws leaves 0 and the next start tries again.
    ++nesting;
}

void StopBitmapUnit() {
    // A stop without a start is ignored; after two starts, the first stop only lowers the count to
    // 1.
    if (nesting == 0 || --nesting > 0)
        return;
    TPicture::UnregisterGraphicClass(GraphicClass<TDIBmp>);
    DestroyScratchDIBPool();
    FreeEmptyDIBImage();
    FreePaletteManager();
}

}  // namespace zazodi
