#pragma once

#include "framework/components/component.h"
#include "framework/controls/input.h"
#include "framework/system/string_list.h"

struct HDROP__;
struct IDropTarget;

namespace zazodi {

// Each is the position of its DROPEFFECT_ flag.
enum TDragType { dtCopy, dtMove, dtLink };
using TDragTypes = TFlags<TDragType>;

// `point` is in the window's client coordinates. `effect` is what the source of the drag will be told.
using TDropTargetEvent = std::function<void(TComponent* sender, TShiftState shift, TPoint point, DWORD& effect)>;

// The paths in a drop handle, however it arrived.
TStringList DroppedFiles(HDROP__* drop);

// Takes the files that the user drags onto a window.
class TDropFileTarget : public TComponent {
public:
    TDropFileTarget();

    TDragTypes DragTypes{dtCopy, dtMove, dtLink};
    // Fills Files as soon as the drag enters the window, not only at the drop.
    bool GetDataOnEnter = false;
    TDropTargetEvent OnDrop;

    // Full paths. The list is emptied when the drag ends.
    const TStringList& Files() const { return files_; }

    // One window at a time; unregister it before it is destroyed. A window that OLE refuses just gets no drops.
    void Register(HWND window);
    void Unregister();
    // What OLE calls; null while no window is registered.
    IDropTarget* DropTarget() const;

protected:
    ~TDropFileTarget() override;
    void TearDown() override;

private:
    class Receiver;
    struct Registration;

    std::unique_ptr<Registration> registration_;
    TStringList files_;
};

}  // namespace zazodi
