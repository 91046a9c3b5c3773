#include "bench/speed_table.h"
#include "forms/layered/transition_effects.h"
#include "graphics/dib.h"

namespace zazodi::bench {
namespace {

// The phases at which the blur's box is 18 and 3 pixels wide.
constexpr float kWideBlurPhase = 1;
constexpr float kNarrowBlurPhase = 0.12F;

const Row kTransition("Transition frame 256 x 341, blur 18", "the same, blur 3", 0.5, [] {
    TDIB picture(256, 341);
    const auto frame = [&](float phase) {
        picture.FillRect(picture.GetBoundsRect(), TPixel(0x80402010));
        ApplyTransitionEffect(picture, TEffectStyle::Zoom, phase);
    };
    return Race([&] { frame(kWideBlurPhase); }, [&] { frame(kNarrowBlurPhase); });
});

}  // namespace
}  // namespace zazodi::bench
