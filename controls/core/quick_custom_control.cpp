/*
 * Turns window messages into Paint calls, hit-test answers and a drop event. PaintWindow binds the
 * canvas to a device context just for the length of Paint, and the solid flag decides both whether
 * the mouse stops here and whether a finger can be attracted. The drop handler and the window can
 * come in either order, so accepting files is switched on from both sides.
 */
#include "controls/core/quick_custom_control.h"

#include <utility>

#include "base/handles.h"
#include "controls/core/control_tools.h"
#include "controls/paint/paint_engine.h"
#include "controls/touch/touch_hit_test.h"
#include "framework/controls/drop_file_target.h"

#include <shellapi.h>

namespace zazodi {

void TQuickCustomControl::PaintWindow(HDC dc) {
    if (QuickFlags().Has(qfNoSelfPaint))
        return;
    // Declared before the handle and so destroyed after it: the canvas must still be there to give
    // up the DC, even if Paint lets go of the control.
    const TKeepAlive keep(this);
    const ScopedCanvasHandle handle(QuickCanvas(), dc);
    Paint();
}

void TQuickCustomControl::WMPaint(TMessage& message) {
    QuickPaintHandler(this, message);
}

void TQuickCustomControl::WMNCHitTest(TMessage& message) {
    // HTTRANSPARENT makes Windows offer the mouse to the window below in the same thread.
    message.Result = QuickFlags().Has(qfSolid) ? HTCLIENT : HTTRANSPARENT;
}

TRect TQuickCustomControl::TouchTargetRect() const {
    return QuickFlags().HasAll({qfSolid, qfTouchTarget}) ? GetControlRect(this) : TRect{};
}

void TQuickCustomControl::WMTouchHitTesting(TMessage& message) {
    TTouchHitTest test(message);
    // Touch hit testing works in screen coordinates, hence the move by the client origin.
    test.Evaluate(TouchTargetRect().Moved(ClientOrigin()));
    test.EvaluateChildTouchProximity(this);
    message.Result = test.Result();
}

void TExtraQuickCustomControl::SetOnDropFiles(TOnDropFilesEvent handler) {
    on_drop_files_ = std::move(handler);
    if (HandleAllocated())
        DragAcceptFiles(WindowHandle(), on_drop_files_ != nullptr);
}

void TExtraQuickCustomControl::CreateWindowHandle(const TCreateParams& params) {
    TQuickCustomControl::CreateWindowHandle(params);
    // A handler set before there was a window could not be registered then, and a recreated window
    // has to be registered again.
    if (on_drop_files_)
        DragAcceptFiles(WindowHandle(), TRUE);
}

void TExtraQuickCustomControl::WMDropFiles(TMessage& message) {
    // Calls DragFinish on each way out, the early return included.
    const UniqueHandle<HDROP, DragFinish> drop(reinterpret_cast<HDROP>(message.WParam));
    message.Result = 0;
    const TStringList files = DroppedFiles(drop.get());
    // A copy, so that a handler that replaces or clears OnDropFiles does not destroy the function
    // that is running.
    const TOnDropFilesEvent handler = on_drop_files_;
    if (files.Count() == 0 || !handler)
        return;
    POINT point{};
    DragQueryPoint(drop.get(), &point);
    handler(files, ToPoint(point));
}

}  // namespace zazodi
