#pragma once

#include "runtime/timing/anim_timer_client.h"

// The user-interface settings that the maker's products share in the registry. We never write them.
// SmoothingFactor lives with the animation clock's client.
namespace zazodi {

enum TInputDeviceMode : int { idMouse, idPen, idTouch };

inline TInputDeviceMode InputDeviceMode = idMouse;
inline int FancyAnimations = 2;  // 0 switches the optional animations off
inline bool MenuTransparency = true;
inline bool HighVisibilityOn = false;
inline int CursorsPPI = 0;  // below 96: automatic

// What the settings reach in units that are built on them. Each of those units fills in its entries
// when it starts, and clears them when it stops; a null entry is skipped.
struct TSettingsFollowers {
    void (*BuildCursors)() = nullptr;
    void (*UpdateMenuAnimLevel)() = nullptr;
    // These two concern the default look of the menus.
    void (*ResetMenuLook)() = nullptr;
    void (*SetMenuItemMargins)(int margin) = nullptr;
};

inline TSettingsFollowers SettingsFollowers;

// Sets up the metrics, the settings, the fonts and the cursors. Further calls do nothing.
void InitDispMetrics();
// Leaves the fonts and the cursors to their own units.
void StopDispMetrics();

// Sets the four changeable metrics. A density below 96 means automatic.
void ApplyDispMetrics(int main_ppi, int popups_ppi, int toolbars_ppi, int rounded_ppi, int true_ppi);

void LoadSharedUISettings();
void ReadHighVisibility();

void SetFancyAnimations(int level);
void SetSmoothingFactor(int factor);
void SetMenuTransparency(bool on);

// Resets the default menu look, and builds the cursors again when the mode changes.
void SetInputDeviceMode(TInputDeviceMode mode, bool keep_cursors = false);

}  // namespace zazodi
