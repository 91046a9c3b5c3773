#pragma once

#include <string>

#include "base/win32.h"
#include "runtime/containers/quick_list.h"

namespace zazodi {

class TNativeVidavPlug;

// What the instances share. It turns the events of the one application object into calls of the right host.
class TPlugHelper {
public:
    // As the newest instance was told.
    HWND HostMainWindow = nullptr;
    // Both oldest first.
    TQuickList<TNativeVidavPlug> Instances{true};
    TQuickList<TNativeVidavPlug> OpenEditors{true};

    void HookApplication(HWND app_window);
    // TrackHintControl runs while there is an open editor.
    void AddOpenEditor(TNativeVidavPlug* plug);
    void RemoveOpenEditor(TNativeVidavPlug* plug);

    void HostIdleHook();
    // The host runs the message loop, so the application cannot follow the mouse from there.
    void TrackHintControl();

private:
    void HostMainWindowHook(HWND& handle) const { handle = HostMainWindow; }
    void ForwardHint();
    TNativeVidavPlug* HintTarget() const;
};

// Both are set from StartPlugHelper to StopPlugHelper.
inline TPlugHelper* PlugHelper = nullptr;
// The folder of this library, with a trailing backslash.
inline std::wstring ModuleFolder;

void StartPlugHelper();
void StopPlugHelper();
// For a host that unloads the library under living instances.
void RetireAllInstances();

}  // namespace zazodi
