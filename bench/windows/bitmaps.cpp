#include "base/handles.h"
#include "bench/speed_table.h"
#include "graphics/dib.h"

namespace zazodi::bench {
namespace {

const Row kPremultiplied("TDIB::DrawPremulTo 256 x 256", "GDI AlphaBlend", 1.0, [] {
    constexpr TRect kAll{0, 0, 256, 256};
    TDIB src(kAll.Right, kAll.Bottom, 32, TDIBStorage::Section);
    TDIB dst(kAll.Right, kAll.Bottom, 32, TDIBStorage::Section);
    src.FillRect(kAll, TPixel(0x80402010));
    return Race([&] { src.DrawPremulTo(dst, 0, 0, kAll); },
                [&] {
                    src.AlphaBlendToDC(dst.GetMemDC(), 0, 0, kAll);
                    GdiFlush();
                });
});

const Row kFill("TDIB::FillRect 256 x 256", "GDI PatBlt", 1.0, [] {
    constexpr TRect kAll{0, 0, 256, 256};
    TDIB dst(kAll.Right, kAll.Bottom, 32, TDIBStorage::Section);
    const UniqueBrush brush(CreateSolidBrush(0x336699));
    const ScopedSelect selected(dst.GetMemDC(), brush.get());
    return Race([&] { dst.FillRect(kAll, TPixel(0xFF996633)); },
                [&] {
                    PatBlt(dst.GetMemDC(), 0, 0, kAll.Right, kAll.Bottom, PATCOPY);
                    GdiFlush();
                });
});

}  // namespace
}  // namespace zazodi::bench
