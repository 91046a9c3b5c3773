#pragma once

#include <functional>
#include <span>
#include <vector>

namespace zazodi::test {

class TStage;

// A moment at which a host may put an end to an instance. `Reach` takes a new instance there and calls `end`, from
// inside the plug-in's own message loop where one is running.
struct TMoment {
    using TEnd = std::function<void()>;

    const char* Name;
    void (*Reach)(TStage& stage, const TEnd& end);
};

std::span<const TMoment> Moments();
// In random order, and none again before all have come.
std::vector<TMoment> DrawMoments(int count);
// Not among the others: the system's file dialog keeps some of what it allocates, so no leak can be counted around it.
extern const TMoment kDialogMoment;

// Destroys the stage's instance at that moment.
void DestroyAt(const TMoment& moment, TStage& stage);

}  // namespace zazodi::test
