#include "runtime/tools/rect_tools.h"

#include <cstdint>
#include <cstdlib>

namespace zazodi {
namespace {

// Snapping in one direction: `Low` and `High` are a rectangle's two edges across it.
template <int TRect::*Low, int TRect::*High>
struct TSnapAxis {
    TRect& Moving;
    const TRect& Unmoved;
    const TRect& Target;
    int& Reach;

    bool Abut() {
        const bool behind = Snap(Low, High);
        const bool before = Snap(High, Low);
        return behind || before;
    }

    void LineUp() {
        Snap(Low, Low);
        Snap(High, High);
    }

    bool Snap(int TRect::*own_edge, int TRect::*target_edge) {
        const int distance = std::abs(Unmoved.*own_edge - Target.*target_edge);
        if (distance >= Reach)
            return false;
        const int shift = Target.*target_edge - Moving.*own_edge;
        Moving.*Low += shift;
        Moving.*High += shift;
        Reach = distance;
        return true;
    }
};

}  // namespace

void ScaleRect(TRect& r, int multiplier, int divisor) {
    for (int* coordinate : {&r.Left, &r.Top, &r.Right, &r.Bottom})
        *coordinate = static_cast<int>(std::int64_t{multiplier} * *coordinate / divisor);
}

void SnapToRect(TRect& moving, TRect unmoved, const TRect& target, int& dx, int& dy) {
    if (!RectsOverlap(unmoved, target.Grown(dx, dy)))
        return;
    TSnapAxis<&TRect::Left, &TRect::Right> horizontal{moving, unmoved, target, dx};
    TSnapAxis<&TRect::Top, &TRect::Bottom> vertical{moving, unmoved, target, dy};
    if (horizontal.Abut())
        vertical.LineUp();
    if (vertical.Abut())
        horizontal.LineUp();
}

}  // namespace zazodi
