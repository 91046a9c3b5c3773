#include "forms/framed/work_area.h"

#include <algorithm>

#include "framework/forms/screen.h"

namespace zazodi {

void StartWorkArea() {
    TRect all = Screen->WorkAreaRect();
    for (const TMonitor& monitor : Screen->Monitors()) {
        const TRect& area = monitor.WorkareaRect;
        all = {std::min(all.Left, area.Left), std::min(all.Top, area.Top), std::max(all.Right, area.Right),
               std::max(all.Bottom, area.Bottom)};
    }
    WorkAreaUnion = all;
}

}  // namespace zazodi
