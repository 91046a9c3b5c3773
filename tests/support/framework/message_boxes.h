#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/win32.h"

namespace zazodi::test {

struct TSeenBox {
    std::wstring Caption;
    std::wstring Text;
    // MB_ICONERROR, MB_ICONINFORMATION and so on, or 0.
    UINT Icon = 0;
};

// Records and closes the thread's message boxes, whichever module shows them. A box that appears
// while no catcher is alive is closed too, and fails the test.
class TMessageBoxCatcher {
public:
    TMessageBoxCatcher();
    TMessageBoxCatcher(const TMessageBoxCatcher&) = delete;
    TMessageBoxCatcher& operator=(const TMessageBoxCatcher&) = delete;
    ~TMessageBoxCatcher();

    std::vector<TSeenBox> Boxes;
    // Runs while each box is up.
    std::function<void()> OnBox;

private:
    TMessageBoxCatcher* outer_;
};

void StartWatchingMessageBoxes();
void StopWatchingMessageBoxes();

}  // namespace zazodi::test
