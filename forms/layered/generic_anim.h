#pragma once

#include "forms/layered/lightweight_control.h"
#include "runtime/containers/quick_list.h"

namespace zazodi {

class TGenericAnimForm;

// Shows the window as it is after ElapsedMs, and answers whether the animation goes on.
using TAnimFrameProc = bool (*)(TGenericAnimForm& form);

class TBaseAnimForm : public TLightweightLayeredControl {};

// A short-lived window whose frame routine runs on every tick of the clock. It frees itself when that is done.
class TGenericAnimForm : public TBaseAnimForm {
public:
    void FrameTick();
    void Finish() { Release(); }

    // Milliseconds since the start: of the next frame, and of the one being shown.
    int Elapsed = 0;
    double ElapsedMs = 0;
    TAnimFrameProc FrameProc = nullptr;
    TPoint StartPoint;
    TRect StartRect;
    // Pixels per millisecond.
    float DriftX = 0;
    float DriftY = 0;

protected:
    void TearDown() override;
};

// The running animations. The application owns them.
extern TQuickList<TGenericAnimForm> AnimForms;

// The window starts as a copy of `bitmap`, which becomes one of 32 bits. Null when the user has switched such
// animations off, or the window cannot be had.
TGenericAnimForm* CreateAnimForm(const TRect& rect, TDIB* bitmap, TAnimFrameProc frame_proc);
TGenericAnimForm* CreateAnimFormAt(TPoint point, TDIB& bitmap, TAnimFrameProc frame_proc);

// For the library's stop.
void FreeAnimForms();

}  // namespace zazodi
