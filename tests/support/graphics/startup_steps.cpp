/*
 * Builds the start list for graphics tests: the runtime layer's steps come first, then Followed
 * appends the fonts, the pixel rows and the bitmap unit.
 */
#include "tests/support/startup_steps.h"

#include "graphics/bitmap_unit.h"
#include "graphics/fonts/font_presets.h"
#include "graphics/fonts/installed_fonts.h"
#include "graphics/rows/pixel_rows.h"

namespace zazodi::test {

std::vector<TStartupStep> graphics::StartupSteps() {
    // StartPixelRows is listed without a counterpart, so its entry has nothing to undo.
    return Followed(runtime::StartupSteps(), {
                                                 {ScanInstalledFonts, ClearInstalledFonts},
                                                 {InitQuickFonts, DoneQuickFonts},
                                                 {StartPixelRows},
                                                 {StartBitmapUnit, StopBitmapUnit},
                                             });
}

}  // namespace zazodi::test
