#include "plugin/startup.h"

#include "controls/cursors/glyph_cursors.h"
#include "controls/menu/quick_menu_prop.h"
#include "controls/metrics/ui_settings.h"
#include "controls/touch/touch_engine.h"
#include "controls/value/relative_drag.h"
#include "forms/framed/work_area.h"
#include "forms/layered/generic_anim.h"
#include "forms/menu/menu_loop.h"
#include "framework/forms/application.h"
#include "graphics/bitmap_unit.h"
#include "graphics/files/jpeg.h"
#include "graphics/fonts/font_presets.h"
#include "graphics/fonts/installed_fonts.h"
#include "graphics/rows/pixel_rows.h"
#include "plugin/character/sprite_sheet.h"
#include "plugin/editor/synth_res.h"
#include "plugin/favorites/fav_open_dialog.h"
#include "plugin/host_link/plug_helper.h"
#include "runtime/font_cache_library.h"
#include "runtime/os_functions.h"
#include "runtime/process_setup.h"
#include "runtime/shared_libraries.h"
#include "runtime/signal/ipp_binding.h"
#include "runtime/timing/anim_timer_client.h"
#include "runtime/timing/quick_timer.h"
#include "runtime/timing/repeat_timer.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

constexpr TStartupStep kSteps[] = {
    {StartFramework, StopFramework},

    // The process and the companion libraries. Nothing before the two preconditions calls into those.
    {StartProcessSetup},
    {InitSharedPaths, ClearSharedPaths},
    {[] { LoadIpp(); }, UnloadIpp},
    {BindOSFunctions, UnbindOSFunctions},
    {[] { BindAggEngine(); }},
    {ScanInstalledFonts, ClearInstalledFonts},
    {LoadFontCacheLibrary, UnloadFontCacheLibrary},
    {.Precondition = SignalLibraryReady},
    {.Precondition = FontCacheLibraryReady},

    // Graphics.
    {InitQuickFonts, DoneQuickFonts},
    {StartPixelRows},
    {StartBitmapUnit, StopBitmapUnit},

    // The timers and the clock are made on first use, and outlast all that may use them.
    {nullptr, DestroyTimerWindow},
    {nullptr, FreeRepeatTimer},
    {nullptr, ReleaseSharedAnimTimer},

    // Controls and forms.
    {InitDispMetrics, StopDispMetrics},
    {StartMenuLook, StopMenuLook},
    {StartGlyphCursors, StopGlyphCursors},
    {StartAnimTimerClient},
    {StartWheels, StopWheels},
    {StartTouchEngine, StopTouchEngine},
    {StartWorkArea},
    {nullptr, UnregisterLightweightClass},
    {nullptr, FreeAnimForms},
    {StartQuickMenus, StopQuickMenus},
    {StartWindowsTools},
    // Whatever is left goes while the services that it was built on still run.
    {nullptr, FreeApplicationComponents},

    // The plug-in.
    {StartPlugHelper, StopPlugHelper},
    {nullptr, FreeSynthResModule},
    {nullptr, FreeSpriteSheetCache},
    {RegisterJpegFormat, UnregisterJpegFormat},
    {StartFavOpenDialog},
    {nullptr, RetireAllInstances},
};

}  // namespace

std::span<const TStartupStep> LibraryStartupSteps() {
    return kSteps;
}

}  // namespace zazodi
