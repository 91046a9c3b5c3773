#include "base/scope_exit.h"
#include "bench/speed_table.h"
#include "graphics/dib.h"
#include "tests/support/controls/gauge_slider.h"

namespace zazodi::bench {
namespace {

// The peer is what a slider made of ready pictures would cost: one layer for the rail and one for the handle.
const Row kRepaint("TVectorSlider::Paint, the editor's 54 x 185", "GDI AlphaBlend of two layers", 0.5, [] {
    const auto slider = CreateUnique<TVectorSlider>();
    test::MakeGaugeSlider(*slider);
    slider->SetValue(64);
    const TRect all = slider->GetRect_Outside();
    TDIB target(all.Right, all.Bottom, 32, TDIBStorage::Section);
    TDIB layer(all.Right, all.Bottom, 32, TDIBStorage::Section);
    layer.FillRect(all, TPixel(0x80402010));
    const ScopedValue painting(slider->QuickCanvas().DIB, &target);
    return Race([&] { slider->Paint(); },
                [&] {
                    layer.AlphaBlendToDC(target.GetMemDC(), 0, 0, all);
                    layer.AlphaBlendToDC(target.GetMemDC(), 0, 0, slider->GetHandleBounds());
                    GdiFlush();
                });
});

}  // namespace
}  // namespace zazodi::bench
