#include "forms/framed/work_area.h"

#include "framework/forms/screen.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {

void StartWorkArea() {
    TRect all = Screen->WorkAreaRect();
    for (const TMonitor& monitor : Screen->Monitors())
        all = UnitedRect(all, monitor.WorkareaRect);
    WorkAreaUnion = all;
}

}  // namespace zazodi
