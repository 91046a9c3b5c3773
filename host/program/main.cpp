/*
 * Starts OLE, loads the plug-in's library, opens the main window and runs the message loop until
 * it quits. A refused plug-in or an exception ends the program with code 1.
 */
#include "base/scope_exit.h"
#include "host/program/main_window.h"

#include <ole2.h>

using namespace zazodi;
using namespace zazodi::host;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    SetProcessDPIAware();
    OleInitialize(nullptr);
    const ScopeExit uninitialize([] { OleUninitialize(); });
    try {
        // Declared before the window, so it is unloaded only after the window has destroyed its
        // instance.
        const TPlugLibrary library;
        TMainWindow window;
        if (!window.Open(library))
            return 1;

        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // Shortcuts are taken before dispatch, so they work whichever control has the focus.
            if (window.HandleKey(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return 0;
    } catch (const std::exception& error) {
        ShowError(nullptr, error);
        return 1;
    }
}
